#pragma once

#include <functional>

namespace engine {

// Work handed to the engine's thread from other threads (the Java side's
// callbacks). The director runs it at the start of its next frame, in the
// order it was handed over. Safe to call from any thread.
void performFunctionInMainThread(std::function<void()> work);

// Runs and removes the work handed over so far; called on the engine's thread
// (the director's mainLoop). Work handed over while it runs waits for the
// next call.
void runFunctionsHandedToMainThread();

// Drops work still waiting (the director's teardown between runs).
void discardFunctionsHandedToMainThread();

}  // namespace engine
