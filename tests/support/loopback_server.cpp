/*
 * Runs an HTTP or HTTPS server on a thread of its own, at a free port of 127.0.0.1. Serve fills a
 * table of replies by path, handlers look them up and record what was asked, and Requests hands
 * out that record. The test's thread and the handlers share these under one mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "support/engine_test.h"

namespace Pellmar::Testing {

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(Mutex);
    Requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
    // The lookup leaves out the query, so "/a?x=1" gets the reply for "/a", while the record keeps
    // the full target. The reply is copied because a hanging one gives up the lock while it waits,
    // and Serve may replace the entry meanwhile.
    const Reply reply = Replies.contains(request.path) ? Replies[request.path] : Reply{.Status = 404};
    if (reply.Hangs) Stopped.wait(lock, [this] { return Stopping; });
    response.status = reply.Status;
    // Holds its own copy of the body, as it runs after Answer has returned. For "abcd" 8 bytes are
    // announced and 4 sent; returning false then ends the connection.
    const auto send_half = [body = reply.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size());
      return false;
    };
    reply.CutShort ? response.set_content_provider(reply.Body.size() * 2, "text/plain", send_half)
                   : response.set_content(reply.Body, "text/plain");
    if (!reply.RedirectTo.empty()) response.set_redirect(reply.RedirectTo);
  }

  std::unique_ptr<httplib::Server> Server;
  bool Secure = false;
  int Port = 0;
  std::thread Thread;
  std::mutex Mutex;
  std::condition_variable Stopped;
  bool Stopping = false;
  std::map<std::string, Reply> Replies;
  std::vector<Request> Requests;
};

LoopbackServer::LoopbackServer(bool secure) : state_(std::make_unique<State>()) {
  // A proxy from the environment could not reach us.
  setenv("no_proxy", "127.0.0.1", 1);
  state_->Secure = secure;
  state_->Server = secure ? std::make_unique<httplib::SSLServer>(CertificateAuthority().c_str(),
                                                                 FixturePath("tls/loopback.key").c_str())
                          : std::make_unique<httplib::Server>();
  if (!state_->Server->is_valid()) throw std::runtime_error("Cannot set up the loopback server.");
  const auto answer = [this](const auto& request, auto& response) { state_->Answer(request, response); };
  state_->Server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  state_->Port = state_->Server->bind_to_any_port("127.0.0.1");
  if (state_->Port < 0) throw std::runtime_error("Cannot listen on the loopback interface.");
  // The port is bound before the thread starts, so Url is right as soon as the constructor
  // returns.
  state_->Thread = std::thread([this] { state_->Server->listen_after_bind(); });
  while (!state_->Server->is_running()) std::this_thread::yield();
}

std::string LoopbackServer::CertificateAuthority() {
  return FixturePath("tls/loopback.pem");
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->Mutex);
    // Hanging handlers must be woken before the join: the listening thread waits for its handlers,
    // so one still asleep would block the destructor forever.
    state_->Stopping = true;
  }
  state_->Stopped.notify_all();
  state_->Server->stop();
  state_->Thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->Mutex);
  state_->Replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return (state_->Secure ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(state_->Port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->Mutex);
  // Returns a copy made under the lock, so a test can go through it while further requests arrive.
  return state_->Requests;
}

}  // namespace Pellmar::Testing
