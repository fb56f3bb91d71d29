#pragma once

namespace engine {
class Node;
}

// The title and level scenes' button pulse: from the button's scale (sx, sy)
// at the tap to (sx + 0.1 POSX, sy + 0.1 POSY) and back, each half lasting
// halfSeconds.
void pulseFromCurrentScale(engine::Node* button, float halfSeconds);

// A fraction in [0, 1] from one draw of the uniform 32-bit random source,
// computed in double precision.
double randomFraction();
