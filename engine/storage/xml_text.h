#pragma once

#include <string>

namespace engine {

// `text` as XML 1.0 can hold it: every byte sequence it cannot (malformed
// UTF-8, control characters other than tab, line feed and carriage return,
// surrogates, U+FFFE and U+FFFF) becomes U+FFFD, so a document written with
// it always parses again. `clean` tells whether anything was replaced.
std::string xmlSafeText(const std::string& text, bool& clean);

}  // namespace engine
