package org.tarvel.zem;

import org.tarvel.zemtest.Calls;

/** Test host: the bitmap class. */
public final class ZemBitmap {
    private ZemBitmap() {}

    public static native void nativeGenerateTexture(int texWidth, int texHeight, int width, int height, int texId);
    public static native void nativeInitTextBitmap(int width, int height, byte[] rgba, int textWidth, int textHeight);

    public static int getScale() {
        Calls.record("ZemBitmap", "getScale");
        return 2;
    }

    public static void createNPOTBitmapImage(String name) { Calls.record("ZemBitmap", "createNPOTBitmapImage", name); }

    public static void createTextBitmapAddColor(String text, String font, int size, int red, int green, int blue,
                                                int alignment, int width, int height, int flag) {
        Calls.record("ZemBitmap", "createTextBitmapAddColor", text, font, size, red, green, blue, alignment, width,
                     height, flag);
        // Two pixels, red then blue, premultiplied; the text covers both.
        nativeInitTextBitmap(2, 1, new byte[] {(byte) 255, 0, 0, (byte) 255, 0, 0, (byte) 255, (byte) 255}, 2, 1);
    }
}
