#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "engine/net/http.h"

namespace Pellmar::Engine {

struct HttpRequest {
  std::string Url;
  HttpLimits Limits;
  /// A request without one is a GET.
  std::optional<std::string> PostBody{};
  std::string ContentType{};
};

/// One request on the wire. It is under way from construction, and destroying it cancels it.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  /// Moves every transfer on as far as it goes without blocking.
  static void PollAll();
  static int PendingCount();
  static void SetCertificateAuthorities(std::string pem_file);

  bool IsDone() const { return done_; }
  const HttpResponse& Response() const { return response_; }

 private:
  static size_t Receive(const char* bytes, size_t size, size_t count, void* transfer);

  void Configure();
  void Finish(CURLcode result);
  void Withdraw();

  HttpRequest request_;
  HttpResponse response_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, curl_easy_cleanup};
  bool done_ = false;
};

}  // namespace Pellmar::Engine
