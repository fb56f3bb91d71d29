#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 end_, start_;
};

// Moves by `delta`; changes of position made by others while it runs are kept
// (it applies only its own displacement).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_, start_, previous_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1;
};

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float byX_ = 1, byY_ = 1, startX_ = 1, startY_ = 1;
};

// Rotates to an absolute angle by the shorter way round (as the platform's
// rotate-to did); the result is stored as reached, not normalised.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0, start_ = 0;
};

// Opacity from its start value to `to`, as exact bytes.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t to_ = 255, from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_, from_;
};

// Parabolic jumps: the node ends displaced by `delta`. Like MoveBy it adds to
// moves made by others meanwhile (it applies its own displacement only).
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_, start_, previous_;
    float height_ = 0;
    int jumps_ = 1;
};

// Toggles visibility `blinks` times over the duration; restores the original
// visibility when stopped or done.
// (Removing it early through stopAction/stopAllActions leaves the visibility
// as it is.)
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

// A frame animation made of whole pictures.
struct Animation {
    std::vector<std::string> frames;
    float delayPerUnit = 0.1f;
    unsigned loops = 1;
    bool restoreOriginalFrame = false;
};

// Shows the animation's pictures on a sprite in turn; the last one stays
// unless restoreOriginalFrame is set.
class Animate : public ActionInterval {
public:
    static Animate* create(const Animation& animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    void showFrame(const std::string& picture);

    Animation animation_;
    int shownFrame_ = -1;
    unsigned shownLoop_ = 0;
    std::string originalPicture_;
    Rect originalRect_;
};

// Eases the inner action's progress, overshooting slightly then settling.
// It drives the inner action through update(t), so the inner action should be
// a plain interval (a move, scale, rotation, fade or tint); sequences, spawns
// and repeats advance by step() and are not eased.
class EaseBackOut : public ActionInterval {
public:
    static EaseBackOut* create(ActionInterval* inner);
    ~EaseBackOut() override;
    EaseBackOut* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void detachFromTarget() override;

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace engine
