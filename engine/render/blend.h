#pragma once

namespace engine {

// Blend factors named as GL names them. Colours are premultiplied, so the
// normal blend is ONE / ONE_MINUS_SRC_ALPHA.
enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc normal() {
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    // Erases the destination by the source's alpha: dst * (1 - srcAlpha).
    static constexpr BlendFunc erase() {
        return {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
    }
};

// GL enum values of the factors, as particle descriptions store them.
BlendFactor blendFactorFromGL(int glValue);
int blendFactorToGL(BlendFactor factor);

}  // namespace engine
