/*
 * Derives the layout factors by dividing the window's sides by the design sides of the same
 * orientation.
 */
#include "frame/DesignSpace.h"

#include "engine/director/director.h"

// 768 x 1024 and 1024 x 768 both give 1; a square window takes the 1024 branch here and in
// designFactorY.
float designFactorX(engine::Size window) {
    return window.width < window.height ? window.width / 768.0f : window.width / 1024.0f;
}

float designFactorY(engine::Size window) {
    return window.width > window.height ? window.height / 768.0f : window.height / 1024.0f;
}

float POSX() {
    return designFactorX(engine::Director::getInstance()->getWinSize());
}

float POSY() {
    return designFactorY(engine::Director::getInstance()->getWinSize());
}

float averageDesignFactor() {
    return (POSX() + POSY()) / 2;
}

engine::Vec2 designPoint(float x, float y) {
    return {x * POSX(), y * POSY()};
}
