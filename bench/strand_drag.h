#pragma once

namespace engine {
class Layer;
}

// A hair-salon-sized scene built from engine nodes: 300 front and 300 back
// strand sprites, each with a running action, and a finger dragging over
// them; every move turns the strands towards the finger and re-orders all
// 600. Used to time one frame of update work (input, timers, actions) with
// no drawing.
class StrandDrag {
public:
    // Starts a fresh engine with the default host services and the scene running.
    StrandDrag();
    ~StrandDrag();
    StrandDrag(const StrandDrag&) = delete;
    StrandDrag& operator=(const StrandDrag&) = delete;

    // One move of the finger followed by one frame.
    void frame();

    static constexpr int kStrandsPerSide = 300;

private:
    engine::Layer* layer_ = nullptr;  // owned by the running scene
    long moves_ = 0;
};
