/*
 * Carries out web requests with one curl multi handle, driven by a single worker thread. Get
 * prepares a Transfer on the caller's thread and queues it under the mutex; Run takes the queue
 * over, starts each transfer and passes curl's verdict to Finish, which fulfils the caller's
 * future. The caller's `interest` is watched through a weak pointer, so a dropped request is
 * noticed between polls. After construction the worker alone drives the transfers, and other
 * threads touch the multi handle only to wake it.
 */
#include "runtime/web/WebClient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "runtime/core/Error.h"
#include "runtime/core/Math.h"

namespace Runtime {
namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr long MaxSilenceSeconds = 30;
constexpr int BusyPollMilliseconds = 100;
constexpr int IdlePollMilliseconds = 60'000;

CURLM* StartCurl() {
  CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw Error("Cannot start the web client");
  return multi;
}

}  // namespace

// Curl keeps pointers to this object and its error buffer, so it must stay at one address; the
// vectors hold it by unique_ptr and can grow freely.
class WebClient::Transfer {
 public:
  Transfer(const std::string& url, WebLimits limits, Request& request)
      : _maxBodyBytes(limits.maxBodyBytes), _interest(request.interest) {
    if (!_easy) throw Error("Cannot make a request for {}", url);
    request.response = _response.get_future();

    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_ACCEPT_ENCODING, "");

    // Rounding up keeps a tiny limit from turning into 0, which curl takes as no limit: 0.0005
    // seconds gives 1 ms. Negative limits become 0.
    Set(CURLOPT_TIMEOUT_MS,
        long{std::max(0, SaturateToInt(std::ceil(limits.timeoutSeconds * 1000)))});
    Set(CURLOPT_CONNECTTIMEOUT, MaxSilenceSeconds);
    // With the next option, this gives up a transfer that stays below 1 byte a second for 30
    // seconds, even when no time-out is set.
    Set(CURLOPT_LOW_SPEED_TIME, MaxSilenceSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Keeps curl from using signals for time-outs, which do not suit a process with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup to end.

    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, _errorText.data());
  }

  ~Transfer() {
    // Runs before `_easy` is cleaned up, as curl wants the handle out of the multi first. A
    // transfer that never started has no `_multi`.
    if (_multi) curl_multi_remove_handle(_multi, _easy.get());
  }

  void Start(CURLM* multi) {
    _multi = multi;
    if (curl_multi_add_handle(multi, _easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  // Must run once at most, since a promise throws on a second value. A transfer that fails in
  // Start was not added, so curl sends no message for it.
  void Finish(CURLcode code) {
    _response.set_value(Judge(code));
    _isFinished = true;
  }

  bool Uses(const CURL* easy) const { return _easy.get() == easy; }
  bool IsOver() const { return _isFinished || _interest.expired(); }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // The call is variadic and converts nothing: numeric options must arrive as long, hence the L
    // suffixes and `long{}` above.
    const CURLcode code = curl_easy_setopt(_easy.get(), option, value);
    if (code != CURLE_OK) throw Error("Cannot make a request: {}", curl_easy_strerror(code));
  }

  /// Taking less than was offered ends the transfer with a write error.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused.
    if (count > self._maxBodyBytes - self._body.size()) return 0;
    self._body.append(bytes, count);
    return count;
  }

  WebResponse Judge(CURLcode code) {
    // Receive causes this code by refusing bytes. Error pages count too: a 404 whose body is over
    // the limit ends here, before its status is read.
    if (code == CURLE_WRITE_ERROR) {
      return {WebResult::DataProcessingError,
              fmt::format("The body is larger than {} bytes", _maxBodyBytes)};
    }
    if (code != CURLE_OK) {
      return {code == CURLE_BAD_CONTENT_ENCODING ? WebResult::DataProcessingError
                                                 : WebResult::ConnectionError,
              _errorText[0] ? _errorText.data() : curl_easy_strerror(code)};
    }
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the first digit: 204 gives 2 and passes, 404 gives 4. The body of a
    // refused answer is not handed on.
    if (status / 100 != 2) return {WebResult::ProtocolError, fmt::format("HTTP status {}", status)};
    return {.body = std::move(_body)};
  }

  std::size_t _maxBodyBytes;
  std::weak_ptr<const void> _interest;
  std::promise<WebResponse> _response;
  std::string _body;
  std::array<char, CURL_ERROR_SIZE> _errorText{};
  bool _isFinished = false;
  CURLM* _multi = nullptr;
  // Declared last and so destroyed first, while the buffers curl points to still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
};

// The worker is the last member, so the handle, mutex and queue exist before Run starts, and the
// thread is joined before they go.
WebClient::WebClient()
    : _multi(StartCurl(), &curl_multi_cleanup),
      _worker([this](const std::stop_token& stop) { Run(stop); }) {}

WebClient::~WebClient() {
  _worker.request_stop();
  // The wake-up follows the stop request, so the poll returns and the loop sees it at once instead
  // of up to 60 seconds later.
  curl_multi_wakeup(_multi.get());
}

WebClient::Request WebClient::Get(const std::string& url, WebLimits limits) {
  // `interest` must exist before the Transfer takes its weak pointer, or the transfer would count
  // as abandoned from the start.
  Request request{.interest = std::make_shared<char>()};
  auto transfer = std::make_unique<Transfer>(url, limits, request);
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(std::move(transfer));
  // Curl remembers a wake-up sent while nobody polls, so a request queued just before the worker's
  // poll does not wait.
  curl_multi_wakeup(_multi.get());
  return request;
}

void WebClient::Run(const std::stop_token& stop) {
  // Swaps the queue out under the lock, so that starting transfers does not hold up callers of
  // Get.
  const auto takeWaiting = [this] {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_waiting, {});
  };

  std::vector<std::unique_ptr<Transfer>> running;
  while (!stop.stop_requested()) {
    for (auto& transfer : takeWaiting()) {
      running.emplace_back(std::move(transfer))->Start(_multi.get());
    }

    int remaining = 0;
    curl_multi_perform(_multi.get(), &remaining);
    while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &remaining)) {
      for (const auto& transfer : running) {
        if (transfer->Uses(done->easy_handle)) transfer->Finish(done->data.result);
      }
    }
    // Erasing removes handles from the multi, which invalidates curl's messages, so it waits until
    // they have all been read.
    std::erase_if(running, [](const auto& transfer) { return transfer->IsOver(); });

    // Dropping a request wakes nobody; the short time-out bounds how long that goes unnoticed
    // while transfers run.
    curl_multi_poll(_multi.get(), nullptr, 0,
                    running.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
  }
}

}  // namespace Runtime
