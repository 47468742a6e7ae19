package org.tarvel.spyglade;

import java.util.HashMap;
import java.util.Map;
import org.tarvel.zemtest.Calls;

/** Test host: settings storage and services, every call recorded. */
public final class GameHelper {
    private static final Map<String, String> strings = new HashMap<>();
    private static final Map<String, Integer> ints = new HashMap<>();

    private GameHelper() {}

    public static String getConfigString(String key) {
        Calls.record("GameHelper", "getConfigString", key);
        if (key.equals("absent")) return null;  // a host whose storage answers null
        String v = strings.get(key);
        return v != null ? v : "value of " + key;
    }

    public static void saveConfigString(String key, String value) {
        Calls.record("GameHelper", "saveConfigString", key, value);
        if (!key.startsWith("k")) strings.put(key, value);
    }

    public static int getConfigInt(String key) {
        Calls.record("GameHelper", "getConfigInt", key);
        return ints.getOrDefault(key, 1234);
    }

    public static void saveConfigInt(String key, int value) {
        Calls.record("GameHelper", "saveConfigInt", key, value);
        ints.put(key, value);
    }

    public static String getDeviceId() {
        Calls.record("GameHelper", "getDeviceId");
        return "desk-0001";
    }

    public static void showGameCenterDashBoard() { Calls.record("GameHelper", "showGameCenterDashBoard"); }
    public static void showLeaderBoard() { Calls.record("GameHelper", "showLeaderBoard"); }
    public static void showRewardWall() { Calls.record("GameHelper", "showRewardWall"); }
    public static void customRate() { Calls.record("GameHelper", "customRate"); }
    public static void summitScore(String board, int score) { Calls.record("GameHelper", "summitScore", board, score); }
    public static void unlockAchievement(String id) { Calls.record("GameHelper", "unlockAchievement", id); }
    public static void sendMail(String a, String b, String c) { Calls.record("GameHelper", "sendMail", a, b, c); }
    public static void serviceGotoURL(String url) { Calls.record("GameHelper", "serviceGotoURL", url); }

    public static boolean showAds(int v) {
        Calls.record("GameHelper", "showAds", v);
        return v == 7;
    }

    public static boolean showVTimeAds(int v) {
        Calls.record("GameHelper", "showVTimeAds", v);
        return v == 8;
    }

    public static native String getLocaleString(String key);
    public static native String getLocaleResPath(String file);
    public static native void playSoundEffectId(int soundId);
}
