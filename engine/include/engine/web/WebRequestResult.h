#pragma once

#include <string>

namespace engine {

// How a web request ended. ConnectionError: the link could not be reached or read;
// ProtocolError: the server answered with an error status; DataProcessingError: the content
// arrived but could not be turned into what the request asked for.
enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// The member's name ("ConnectionError"); a value without a member prints as its number.
std::string WebRequestResultName(WebRequestResult result);

}  // namespace engine
