#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A host's --seed value: a whole decimal number of 64 bits at most. Anything
// else (a sign, a fraction, a real, a number beyond 64 bits) is refused, so a
// seed is never quietly read as another one.
bool parseSeed(const std::string& text, uint64_t& seed);

// Why a seed was refused: the hosts print it after the refused value.
inline constexpr const char* kSeedRule = "a seed is a whole number from 0 to 18446744073709551615";

}  // namespace engine
