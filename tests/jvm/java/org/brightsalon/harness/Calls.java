package org.brightsalon.harness;

import java.util.ArrayList;
import java.util.List;

/** The static calls that arrived from the native side, in order. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    private Calls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized List<String> all() {
        return new ArrayList<>(calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
