#pragma once

#include <string>

namespace engine {

// Hands a link to the desktop's opener (xdg-open) as one argument, with no shell in between, and does
// not wait for it. Returns false, with a warning logged, when the opener cannot be started.
bool LaunchBrowser(const std::string& url);

}  // namespace engine
