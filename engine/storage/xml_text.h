#pragma once

#include <string>

namespace engine {

// Appends `text` to `out` as XML character data: markup characters escaped,
// a carriage return as a character reference (a raw one would read back as a
// line feed), and every byte sequence XML 1.0 cannot hold (malformed UTF-8,
// control characters, surrogates, U+FFFE and U+FFFF) as U+FFFD, so the
// written document always parses again. Returns false when something had to
// be replaced.
bool appendXmlText(std::string& out, const std::string& text);

}  // namespace engine
