/*
 * Work from other threads gathers in one mutex-guarded queue, which the engine's thread empties in
 * a single swap before running any of it.
 */
#include "engine/director/main_thread_queue.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
struct HandedOverWork {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

HandedOverWork& handedOverWork() {
    static HandedOverWork work;
    return work;
}
}  // namespace

void performFunctionInMainThread(std::function<void()> work) {
    auto& handed = handedOverWork();
    std::lock_guard<std::mutex> lock(handed.mutex);
    handed.queue.push_back(std::move(work));
}

void runFunctionsHandedToMainThread() {
    std::deque<std::function<void()>> batch;
    {
        auto& handed = handedOverWork();
        std::lock_guard<std::mutex> lock(handed.mutex);
        // Only the swap happens under the lock. The work runs after it is released, so an item may
        // itself call performFunctionInMainThread without deadlocking.
        batch.swap(handed.queue);
    }
    for (auto& work : batch) work();
}

void discardFunctionsHandedToMainThread() {
    auto& handed = handedOverWork();
    std::lock_guard<std::mutex> lock(handed.mutex);
    handed.queue.clear();
}

}  // namespace engine
