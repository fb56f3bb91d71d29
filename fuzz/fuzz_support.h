#pragma once

#include <cstdio>
#include <cstdlib>

// A property a harness checks did not hold: say which and stop, so libFuzzer
// keeps the input that broke it.
#define FUZZ_CHECK(condition, what)                                                 \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition); \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

// A running engine with the default host services, in memory, whose event log
// keeps nothing, so diagnostics neither go to stderr nor pile up over millions
// of inputs. Made once per process.
void startQuietEngine();
