package org.tarvel.spyglade;

import org.tarvel.zemtest.Calls;

/**
 * An incomplete, faulty host: settings that throw, getConfigInt with the wrong return type,
 * no getDeviceId and none of the service methods.
 */
public final class GameHelper {
    private GameHelper() {}

    public static String getConfigString(String key) {
        Calls.record("GameHelper", "getConfigString", key);
        throw new IllegalStateException("storage unavailable");
    }

    public static void saveConfigString(String key, String value) {
        Calls.record("GameHelper", "saveConfigString", key, value);
        throw new IllegalStateException("storage unavailable");
    }

    public static long getConfigInt(String key) {
        Calls.record("GameHelper", "getConfigInt", key);
        return 99;
    }
}
