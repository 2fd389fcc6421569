/*
 * Runs web requests on one shared curl multi handle, without blocking the frame. Constructing a
 * transfer configures an easy handle and adds it; `PollAll` drives the added handles, and curl
 * passes the body to `Receive` piece by piece. A completed handle leads back to its object through
 * `CURLOPT_PRIVATE`, and `Finish` settles the response. The multi handle and `pending_count` are
 * shared without a lock, so all calls belong on one thread.
 */
#include "engine/net/http_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Pellmar::Engine {
namespace {

constexpr long MostRedirects = 5;
constexpr const char* AllowedProtocols = "http,https";
constexpr const char* SecureProtocols = "https";

std::string certificate_authorities;

bool IsSecure(std::string_view url) {
  constexpr std::string_view Scheme = "https://";
  return url.size() >= Scheme.size() && std::ranges::equal(url.substr(0, Scheme.size()), Scheme, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

int pending_count = 0;

/// Made on first use and kept to the end of the process, because routines may hold transfers until then.
CURLM* Multi() {
  // The comma operator puts curl's global setup before the first handle, and the static runs both
  // just once.
  static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return multi;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : request_(std::move(request)) {
  CURLM* multi = Multi();
  handle_.reset(curl_easy_init());
  Configure();
  if (curl_multi_add_handle(multi, handle_.get()) != CURLM_OK) throw std::runtime_error("Cannot start a web request.");
  ++pending_count;
}

HttpTransfer::~HttpTransfer() {
  // A finished transfer has already been withdrawn; doing it again would lower `pending_count`
  // twice.
  if (!done_) Withdraw();
}

void HttpTransfer::Configure() {
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); };
  set(CURLOPT_URL, request_.Url.c_str());
  set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
  // A secure request must not be led to a plain one, where the reply could be anyone's.
  set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request_.Url) ? SecureProtocols : AllowedProtocols);
  if (!certificate_authorities.empty()) set(CURLOPT_CAINFO, certificate_authorities.c_str());
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MostRedirects);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.Limits.TimeoutSeconds * 1000)));
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PRIVATE, this);
  if (!request_.PostBody) return;

  // Curl copies neither the header list nor the body set below, so both live in members for as
  // long as the handle.
  headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.ContentType).c_str()));
  set(CURLOPT_HTTPHEADER, headers_.get());
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.PostBody->size()));
  set(CURLOPT_POSTFIELDS, request_.PostBody->data());
}

size_t HttpTransfer::Receive(const char* bytes, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  const size_t length = size * count;
  // Taking fewer bytes than offered makes curl stop with `CURLE_WRITE_ERROR`, which `Finish` turns
  // into the message about length. A body of exactly `MaxBytes` still passes.
  if (self.response_.Body.size() + length > self.request_.Limits.MaxBytes) return 0;
  self.response_.Body.append(bytes, length);
  return length;
}

void HttpTransfer::Finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  response_.Status = static_cast<int>(status);
  if (result != CURLE_OK) {
    // A partial body is dropped, whereas a complete reply with a status such as 404 keeps its body
    // beside the error.
    response_.Body.clear();
    response_.Error = result == CURLE_WRITE_ERROR
                          ? fmt::format("The reply is longer than {} bytes", request_.Limits.MaxBytes)
                          : curl_easy_strerror(result);
  } else if (status / 100 != 2) {
    response_.Error = fmt::format("HTTP status {}", status);
  }
  Withdraw();
}

void HttpTransfer::Withdraw() {
  curl_multi_remove_handle(Multi(), handle_.get());
  done_ = true;
  --pending_count;
}

void HttpTransfer::PollAll() {
  if (pending_count == 0) return;
  int remaining = 0;
  curl_multi_perform(Multi(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, because `Finish` removes the handle and curl's message does
    // not survive that.
    static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
  }
}

void HttpTransfer::SetCertificateAuthorities(std::string pem_file) {
  certificate_authorities = std::move(pem_file);
}

int HttpTransfer::PendingCount() {
  return pending_count;
}

}  // namespace Pellmar::Engine
