package org.tarvel.spyglade;

import org.tarvel.zemtest.Calls;

/** An incomplete host: one flag that throws an Error, a flag with the wrong parameters, nothing else. */
public final class GameLogicJNI {
    private GameLogicJNI() {}

    public static boolean isWideScreen() {
        Calls.record("GameLogicJNI", "isWideScreen");
        throw new AssertionError("not ready");
    }

    public static boolean isDoneSomething(long what) {
        Calls.record("GameLogicJNI", "isDoneSomething", what);
        return true;
    }
}
