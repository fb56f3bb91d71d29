// The headless host's script parser: any text is parsed or refused with a
// line number inside the text, and what it accepts is within the limits the
// runner relies on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "hosts/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const ParsedScript parsed = parseScript(in);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (parsed.error) {
        FUZZ_CHECK(parsed.error->line >= 1 && parsed.error->line <= lines,
                   "an error names a line of the script");
        FUZZ_CHECK(!parsed.error->message.empty(), "an error says what is wrong");
        return 0;
    }
    for (const ScriptCommand& c : parsed.commands) {
        FUZZ_CHECK(c.line >= 1 && c.line <= lines, "a command comes from a line of the script");
        const bool timed =
            c.kind == ScriptCommand::Kind::Wait || c.kind == ScriptCommand::Kind::Drag;
        if (timed) {
            FUZZ_CHECK(!c.numbers.empty(), "a timed command has its seconds");
            const double seconds = c.numbers.back();
            FUZZ_CHECK(seconds >= 0 && seconds <= kMaxScriptSeconds, "seconds within the limit");
        }
    }
    return 0;
}
