// The stored-defaults load path: the file holds the input. A readable
// dictionary is kept (every key there, the file in place); anything else is
// moved aside and the store starts empty. Either way a flush and a reload keep
// every key.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/plist.h"
#include "engine/storage/user_defaults.h"
#include "fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-defaults-XXXXXX");
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startQuietEngine();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ec))
        std::filesystem::remove(entry.path(), ec);
    const std::string path = (folder() / "UserDefault.plist").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::optional<engine::Value> expected = engine::readPlistFile(path);
    const bool readable = expected && expected->type() == engine::Value::Type::Map;

    engine::UserDefaults defaults(path);
    defaults.hasKey("");  // the file is read on first use
    FUZZ_CHECK(std::filesystem::exists(path) == readable, "a readable store stays in place");
    FUZZ_CHECK(std::filesystem::exists(path + ".corrupt") == !readable,
               "an unreadable store is kept aside");
    if (readable) {
        for (const auto& [key, value] : expected->asValueMap())
            FUZZ_CHECK(defaults.hasKey(key), "every stored key is read");
    }

    defaults.setIntegerForKey("fuzz", 7);
    FUZZ_CHECK(defaults.flush(), "the store is written");
    engine::UserDefaults reloaded(path);
    FUZZ_CHECK(reloaded.getIntegerForKey("fuzz") == 7, "a written key reads back");
    if (readable) {
        for (const auto& [key, value] : expected->asValueMap())
            FUZZ_CHECK(reloaded.hasKey(key), "every key survives a flush and a reload");
    }
    return 0;
}
