package org.tarvel.spyglade;

import org.tarvel.zemtest.Calls;

/** Test host: sharing. */
public final class SNSService {
    private SNSService() {}

    public static void share(String message, String imagePath, int kind) {
        Calls.record("SNSService", "share", message, imagePath, kind);
    }

    public static native int onShareAppOK();
    public static native void onShareScoreOK();
}
