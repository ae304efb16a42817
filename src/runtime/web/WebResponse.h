#pragma once

#include <cstddef>
#include <string>

namespace Runtime {

struct WebLimits {
  /// Real time for the whole request; 0 sets none. A server that falls silent is given up anyway.
  float timeoutSeconds = 0;
  /// Counted after decompression.
  std::size_t maxBodyBytes = 8 << 20;
  /// A small body can unpack into a huge picture.
  int maxPictureSidePixels = 2048;
};

enum class WebResult {
  Success,
  ConnectionError,     ///< No whole answer: a refused address, no server, no trust, a time-out.
  ProtocolError,       ///< The server answered with a status other than 2xx.
  DataProcessingError  ///< The body is too large or cannot be decoded.
};

struct WebResponse {
  bool IsSuccess() const { return result == WebResult::Success; }

  WebResult result = WebResult::Success;
  std::string error{};  ///< Empty on success.
  std::string body{};   ///< Empty on failure.
};

}  // namespace Runtime
