#pragma once

#include <curl/curl.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/web/WebResponse.h"

namespace Runtime {

/// Runs every transfer on one thread of its own, since name lookups, certificate checks and
/// decompression all take longer than a frame can spare.
class WebClient {
 public:
  /// A request under way. Dropping it abandons the transfer.
  struct Request {
    bool IsDone() const {
      return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::future<WebResponse> response;
    std::shared_ptr<const void> interest;
  };

  WebClient();
  ~WebClient();

  Request Get(const std::string& url, WebLimits limits);

 private:
  class Transfer;

  void Run(const std::stop_token& stop);

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Transfer>> _waiting;  ///< Guarded by `_mutex`.
  std::jthread _worker;
};

}  // namespace Runtime
