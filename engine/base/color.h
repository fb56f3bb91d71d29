/*
 * Plain colour values compared member by member; the byte channels run from 0 to 255, and Color3B
 * defaults to white where the others start all zero.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
};

struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace engine
