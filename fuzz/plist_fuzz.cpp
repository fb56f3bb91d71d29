// The property-list reader: any input parses or is refused without a fault,
// and what it reads, written back, reads back equal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/storage/plist.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startQuietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Value> read = engine::parsePlist(text);
    if (!read) return 0;
    const std::optional<engine::Value> back = engine::parsePlist(engine::writePlist(*read));
    FUZZ_CHECK(back.has_value(), "a written property list reads back");
    FUZZ_CHECK(*back == *read, "a written property list reads back equal");
    return 0;
}
