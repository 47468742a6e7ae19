package org.tarvel.spyglade;

import org.tarvel.zemtest.Calls;

/** Test host: analytics events and online parameters. */
public final class AnalyticKit {
    private AnalyticKit() {}

    public static void logEvent(String name) { Calls.record("AnalyticKit", "logEvent", name); }

    public static void logEventWithLabelAndAcc(String name, String label, int count) {
        Calls.record("AnalyticKit", "logEventWithLabelAndAcc", name, label, count);
    }

    public static void addParam(String key, String value) { Calls.record("AnalyticKit", "addParam", key, value); }
    public static void logParam(String name) { Calls.record("AnalyticKit", "logParam", name); }

    /** Online parameters: empty, so that start-up keeps every default. */
    public static String getConfigString(String key) {
        Calls.record("AnalyticKit", "getConfigString", key);
        return key.equals("SPLevel") ? "5" : "";
    }
}
