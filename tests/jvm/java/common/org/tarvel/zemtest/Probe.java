package org.tarvel.zemtest;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** The test helper library (libzemjvmprobe.so), linked against the game library. */
public final class Probe {
    private Probe() {}

    /** Loads the game library, then the probe, from the paths in zem.lib and zem.probe. */
    public static void load() {
        System.load(System.getProperty("zem.lib"));
        System.load(System.getProperty("zem.probe"));
    }

    public static native boolean createGL(int width, int height);
    public static native void destroyGL();
    public static native void clearGL(float r, float g, float b, float a);
    public static native int pixel(int x, int y);
    public static native boolean exports(String library, String symbol);
    public static native void captureLog();
    private static native byte[][] takeLog();
    public static native byte[] callHost(String name);
    public static native String[] hostCaseNames();
    public static native byte[] configRoundTrip(byte[] key, byte[] value);
    public static native int callLoop(int count);
    public static native byte[] callFromNativeThread(int count);
    public static native void showAlert();
    public static native int alertAnswer();
    private static native byte[] match(String action);

    /** The match kit as the game uses it (see the probe). */
    public static String matchKit(String action) { return utf8(match(action)); }

    public static String utf8(byte[] b) {
        return b == null ? null : new String(b, StandardCharsets.UTF_8);
    }

    /** The library's log lines since the last call, as "tag|text". */
    public static List<String> log() {
        List<String> out = new ArrayList<>();
        for (byte[] line : takeLog()) out.add(utf8(line));
        return out;
    }
}
