/*
 * Gives routines awaitable GET and POST requests. Each call wraps a shared transfer that is under
 * way from the start, the frame hook moves transfers on, and the awaiting routine takes a copy of
 * the response.
 */
#include "engine/net/http.h"

#include "engine/core/frame.h"
#include "engine/core/routine.h"
#include "engine/net/http_transfer.h"

namespace Pellmar::Engine {
namespace {

const FrameHook Hook(Phase::Services, &HttpTransfer::PollAll);

}  // namespace

bool HttpCall::IsDone() const {
  return transfer_->IsDone();
}

// The condition captures `this`, so the call must outlive the wait; in `co_await Http::Get(url)`
// the coroutine frame keeps it.
void HttpCall::await_suspend(std::coroutine_handle<> waiting) const {
  Until([this] { return IsDone(); }).await_suspend(waiting);
}

HttpResponse HttpCall::await_resume() const {
  return transfer_->Response();
}

HttpCall Http::Get(std::string url, HttpLimits limits) {
  return HttpCall(std::make_shared<HttpTransfer>(HttpRequest{std::move(url), limits}));
}

HttpCall Http::Post(std::string url, std::string body, std::string content_type, HttpLimits limits) {
  return HttpCall(
      std::make_shared<HttpTransfer>(HttpRequest{std::move(url), limits, std::move(body), std::move(content_type)}));
}

int Http::PendingCount() {
  return HttpTransfer::PendingCount();
}

void Http::SetCertificateAuthorities(std::string pem_file) {
  HttpTransfer::SetCertificateAuthorities(std::move(pem_file));
}

std::string Http::Escape(std::string_view text) {
  // To curl a length of 0 means "measure with strlen", which a view without a terminator does not
  // allow.
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace Pellmar::Engine
