// The banner report's text from the Java side: a number is accepted only as
// blanks, a sign and digits that fit an int, and reads back the same when
// printed; its ratio is a finite number.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/JavaCallbacks.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);  // ends in '\0'
    const std::optional<int> n = parseBannerReport(text.c_str());
    if (!n) return 0;
    for (char c : std::string(text.c_str())) {
        FUZZ_CHECK(std::isspace(static_cast<unsigned char>(c)) ||
                       std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-',
                   "only blanks, a sign and digits make a number");
    }
    FUZZ_CHECK(parseBannerReport(std::to_string(*n).c_str()) == n, "a printed number reads back");
    FUZZ_CHECK(std::isfinite(bannerRatioFor(*n, true)) && std::isfinite(bannerRatioFor(*n, false)),
               "the ratio is a number");
    return 0;
}
