#pragma once

#include <climits>
#include <cmath>

namespace engine {

// A real turned into an int the way static_cast does (towards zero), except
// that values beyond int's range stop at its ends and NaN reads as 0. Outside
// input (touch points, numbers in files) goes through this: a plain cast of an
// out-of-range value is undefined behaviour.
inline int saturatingInt(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace engine
