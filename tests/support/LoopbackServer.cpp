/*
 * Runs an HTTP or HTTPS server on a thread of its own, for tests whose application makes real
 * requests. Handlers record each request and look up its reply under the mutex that the test's
 * calls take too. Meanwhile `AwaitNetwork` keeps the application stepping on the test's thread
 * until the outcome shows. A reply is chosen when its request arrives, so `Serve` has to come
 * first.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/TestApp.h"

namespace Testing {
namespace {

constexpr const char* Address = "127.0.0.1";
constexpr std::chrono::seconds Patience(20);
constexpr long CertificateSeconds = 3600;

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
  // An issuer equal to the subject, and a signature by the certificate's own key, make it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CertificateSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

bool AwaitNetwork(TestApp& app, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (!condition()) {
    // Checked after the condition, so one that already holds returns true without a step.
    if (std::chrono::steady_clock::now() > deadline) return false;
    app.GetApplication().Step(0);
    std::this_thread::yield();
  }
  return true;
}

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before any wait, so a test can see that a held request has arrived. The target
    // keeps the query and the path does not: "/a?x=1" is recorded whole and gets the reply for
    // "/a".
    requests.push_back(request.target);
    const auto found = replies.find(request.path);
    // A copy, because the wait below gives up the mutex and `Serve` may then replace the entry.
    const Reply reply = found != replies.end() ? found->second : Reply{.status = 404};
    if (reply.manner == Manner::Held) released.wait(lock, [this] { return isReleased; });

    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.manner != Manner::CutOff) {
      response.set_content(reply.body, "application/octet-stream");
      return;
    }
    // Announces the whole length but sends half: of 10 bytes the client gets 5, then returning
    // false ends the connection. The body is captured by value because this runs after `Answer`
    // has returned.
    response.set_content_provider(
        reply.body.size(), "application/octet-stream",
        [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write(body.data(), body.size() / 2);
          return false;
        });
  }

  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable released;
  bool isReleased = false;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
  setenv("no_proxy", Address, 1);
  std::signal(SIGPIPE, SIG_IGN);  // Clients that give up leave the server writing to nobody.

  const bool isSecure = security == Security::SelfSigned;
  _state->server = isSecure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *_state->server;
  server.set_keep_alive_max_count(1);  // An idle connection would delay the server's end.
  server.Get(".*",
             [this](const auto& request, auto& response) { _state->Answer(request, response); });

  const int port = server.bind_to_any_port(Address);
  if (port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
  _state->origin =
      std::string(isSecure ? "https://" : "http://") + Address + ":" + std::to_string(port);
  // The constructor returns only once the server runs, so its URL works at once and the
  // destructor's `stop` finds a running server.
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Comes first, since a handler still waiting on a held reply would keep the thread from ending
  // and the join would hang.
  Release();
  _state->server->stop();
  _state->thread.join();
}

std::string LoopbackServer::GetUrl(const std::string& path) const { return _state->origin + path; }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(_state->mutex);
  _state->replies[path] = std::move(reply);
}

void LoopbackServer::Release() {
  const std::scoped_lock lock(_state->mutex);
  // Stays set, so later held replies pass their wait at once.
  _state->isReleased = true;
  _state->released.notify_all();
}

std::vector<std::string> LoopbackServer::GetRequests() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->requests;
}

}  // namespace Testing
