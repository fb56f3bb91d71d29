#pragma once

namespace engine {

class Texture2D;

// The picture of particles whose description names none: a white dot of the
// given diameter whose alpha falls off smoothly to the rim. The caller owns
// the returned texture (reference count 1).
Texture2D* makeSoftDotTexture(int diameter);

}  // namespace engine
