#pragma once

namespace asset_gen {

// A repeatable pseudo-random sequence, so pictures are the same on every build.
struct Sequence {
    unsigned state;
    // The next number, from 0 to 1.
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
};

}  // namespace asset_gen
