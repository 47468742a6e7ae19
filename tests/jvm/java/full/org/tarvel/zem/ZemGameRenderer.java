package org.tarvel.zem;

import org.tarvel.zemtest.Calls;

/** Test host: the renderer view's natives and its host methods. */
public final class ZemGameRenderer {
    private ZemGameRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native String nativeGetContentText();
    public static native void swapBuffers();

    public static boolean getIsSupportNPOT() {
        Calls.record("ZemGameRenderer", "getIsSupportNPOT");
        return true;
    }

    public static void setAnimationInterval(double seconds) {
        Calls.record("ZemGameRenderer", "setAnimationInterval", seconds);
    }
}
