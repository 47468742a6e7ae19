package org.tarvel.zem;

import org.tarvel.zemtest.Calls;

/** Test host: the activity's alert boxes and the natives that answer them. */
public final class ZemGameActivity {
    private ZemGameActivity() {}

    public static native void nativeOnCustomDialogBtnOK();
    public static native void nativeOnCustomDialogBtnCancel();

    public static void showCustomMessageBox(String title, String message, String button1, String button2, int type) {
        Calls.record("ZemGameActivity", "showCustomMessageBox", title, message, button1, button2, type);
    }

    public static void showMessageBox(String title, String message) {
        Calls.record("ZemGameActivity", "showMessageBox", title, message);
    }
}
