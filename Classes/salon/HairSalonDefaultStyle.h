#pragma once

#include <span>

// One row of the default hairstyle: strands first..last of one side share a
// rotation (degrees, single precision), a length (fraction of full length) and
// a HairStyle.
struct DefaultHairRow {
    int first;
    int last;
    float rotation;
    double length;
    int style;
};

std::span<const DefaultHairRow> defaultFrontHairRows();
std::span<const DefaultHairRow> defaultBackHairRows();

// The golden tint every strand starts the visit with.
inline constexpr unsigned char kDefaultHairTint[3] = {255, 208, 26};
