package org.tarvel.spyglade;

/** Test host: the new-player view's entries. */
public final class StartViewActivity {
    private StartViewActivity() {}

    public static native void nativeStartChoosePlayer(int characterId, String name);
    public static native String getPlayerInfoById(int characterId);
}
