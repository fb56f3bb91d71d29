#pragma once

#include <functional>

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Touch;
struct Event;
}  // namespace engine

// The input plumbing every scene shares: one single-touch listener and one
// key-release listener, both at the node's scene-graph priority, and the
// engine's whole event dispatcher switched on or off. The touch listener
// lets touches through to the nodes below; it is returned for a layer that
// must swallow them instead. A scene that gives no `cancelled` is not told
// of a cancelled touch at all (nor of one lifted while input is off).
engine::EventListenerTouchOneByOne* addTouchListener(
    engine::Node* node, std::function<bool(engine::Touch*)> began,
    std::function<void(engine::Touch*)> moved, std::function<void(engine::Touch*)> ended,
    std::function<void(engine::Touch*)> cancelled = nullptr);
void addKeyReleaseListener(engine::Node* node, std::function<void(int keyCode)> released);
void setInputEnabled(bool enabled);

// The Android back key's code in the engine's keyboard events.
inline constexpr int kBackKey = 6;
