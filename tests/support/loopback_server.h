#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Pellmar::Testing {

/// A web server on this machine that answers with canned replies, and 404 where it has none.
class LoopbackServer {
 public:
  struct Reply {
    std::string Body{};
    int Status = 200;
    std::string RedirectTo{};
    /// Never answers, so that the client times out.
    bool Hangs = false;
    /// Announces twice the body, and then drops the connection.
    bool CutShort = false;
  };

  struct Request {
    std::string Method;
    /// The path and query as they were sent, not decoded.
    std::string Target;
    std::string ContentType;
    std::string Body;
  };

  /// A secure server answers https with the certificate of `CertificateAuthority()`, which a client must be told to
  /// trust.
  explicit LoopbackServer(bool secure = false);
  ~LoopbackServer();

  static std::string CertificateAuthority();

  void Serve(const std::string& path, Reply reply);
  /// The address of a path that begins with "/"; with none, the server's base address.
  std::string Url(const std::string& path = {}) const;
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Pellmar::Testing
