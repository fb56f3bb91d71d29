#include "engine/host/seed_text.h"

#include <cerrno>
#include <cstdlib>

namespace engine {

bool parseSeed(const std::string& text, uint64_t& seed) {
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // Beyond 64 bits strtoull answers its largest value: not the seed asked for.
    if (*end != '\0' || errno == ERANGE) return false;
    seed = v;
    return true;
}

}  // namespace engine
