/*
 * Translates blend factors to and from GL numbers by scanning one shared table in both directions.
 * A new factor therefore needs just one row here to work both ways.
 */
#include "engine/render/blend.h"

namespace engine {

namespace {

struct GLFactor {
    BlendFactor factor;
    int glValue;
};

constexpr GLFactor kGLFactors[] = {
    {BlendFactor::Zero, 0},          {BlendFactor::One, 1},
    {BlendFactor::SrcColor, 0x0300}, {BlendFactor::OneMinusSrcColor, 0x0301},
    {BlendFactor::SrcAlpha, 0x0302}, {BlendFactor::OneMinusSrcAlpha, 0x0303},
    {BlendFactor::DstAlpha, 0x0304}, {BlendFactor::OneMinusDstAlpha, 0x0305},
    {BlendFactor::DstColor, 0x0306}, {BlendFactor::OneMinusDstColor, 0x0307},
};

}  // namespace

// Unknown values fall back to ONE so a bad description still draws something.
BlendFactor blendFactorFromGL(int glValue) {
    // For example, 0x0302 gives SrcAlpha, while 0x0308 has no row and ends at One.
    for (const GLFactor& f : kGLFactors) {
        if (f.glValue == glValue) return f.factor;
    }
    return BlendFactor::One;
}

int blendFactorToGL(BlendFactor factor) {
    for (const GLFactor& f : kGLFactors) {
        if (f.factor == factor) return f.glValue;
    }
    // The GL value of One, matching the other direction's fallback; reached only by a factor
    // without a row.
    return 1;
}

}  // namespace engine
