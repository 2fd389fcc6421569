#pragma once

#include <coroutine>
#include <memory>
#include <string>
#include <string_view>

namespace Pellmar::Engine {

class HttpTransfer;

struct HttpLimits {
  /// For the whole request, in real time.
  float TimeoutSeconds = 30;
  std::size_t MaxBytes = std::size_t{16} << 20;
};

struct HttpResponse {
  /// 0 when no server answered.
  int Status = 0;
  std::string Body;
  /// Empty when the whole body came with a status of the 200s.
  std::string Error;

  bool Ok() const { return Error.empty(); }
};

/// A request under way; dropping it, as a stopped routine does, cancels it.
///   const HttpResponse response = co_await Http::Get(url);
class [[nodiscard]] HttpCall {
 public:
  explicit HttpCall(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

  bool IsDone() const;

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  HttpResponse await_resume() const;

 private:
  std::shared_ptr<HttpTransfer> transfer_;
};

/// Web requests over http and https, with certificates checked. A failure is an answer, never an exception or a fault,
/// and every answer comes on a later frame.
namespace Http {

HttpCall Get(std::string url, HttpLimits limits = {});
HttpCall Post(std::string url, std::string body, std::string content_type, HttpLimits limits = {});
int PendingCount();
/// Trusts only the authorities of a PEM file, as for a server with an authority of its own; empty returns to the
/// system's.
void SetCertificateAuthorities(std::string pem_file);
/// Percent-encodes a text for use in a path or query.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace Pellmar::Engine
