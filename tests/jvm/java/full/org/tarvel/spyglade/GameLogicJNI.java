package org.tarvel.spyglade;

import org.tarvel.zemtest.Calls;

/**
 * Test host: game logic flags and screens. Every flag answers true except isWideScreen and
 * isCMCC (so that start-up takes the ordinary path) and enableMultiplayer (whose default is true).
 */
public final class GameLogicJNI {
    private GameLogicJNI() {}

    public static boolean isWideScreen() {
        Calls.record("GameLogicJNI", "isWideScreen");
        return false;
    }

    public static boolean shouldHaveWeibo() {
        Calls.record("GameLogicJNI", "shouldHaveWeibo");
        return true;
    }

    public static boolean shouldHaveWeiboInGame() {
        Calls.record("GameLogicJNI", "shouldHaveWeiboInGame");
        return true;
    }

    public static boolean is91Market() {
        Calls.record("GameLogicJNI", "is91Market");
        return true;
    }

    public static boolean isTemp91() {
        Calls.record("GameLogicJNI", "isTemp91");
        return true;
    }

    public static boolean isQQ() {
        Calls.record("GameLogicJNI", "isQQ");
        return true;
    }

    public static boolean isCMCC() {
        Calls.record("GameLogicJNI", "isCMCC");
        return false;
    }

    public static boolean isCMCCEnableMusic() {
        Calls.record("GameLogicJNI", "isCMCCEnableMusic");
        return true;
    }

    public static boolean enableVTimeAds() {
        Calls.record("GameLogicJNI", "enableVTimeAds");
        return true;
    }

    public static boolean isCoverWithWall() {
        Calls.record("GameLogicJNI", "isCoverWithWall");
        return true;
    }

    public static boolean enableMultiplayer() {
        Calls.record("GameLogicJNI", "enableMultiplayer");
        return false;
    }

    public static boolean enableOnlineVS() {
        Calls.record("GameLogicJNI", "enableOnlineVS");
        return true;
    }

    public static boolean isRewardAvaliable() {
        Calls.record("GameLogicJNI", "isRewardAvaliable");
        return true;
    }

    public static boolean isSPAds() {
        Calls.record("GameLogicJNI", "isSPAds");
        return true;
    }

    /** The follow-up tasks the host reports, one bit per task (2: the trailer video). */
    public static int done = 1 << 2;

    public static boolean isDoneSomething(int what) {
        Calls.record("GameLogicJNI", "isDoneSomething", what);
        return (done >> what & 1) != 0;
    }

    public static native int obic(int item);
    public static native int oupc(int item);
    public static native int osubc(int skillType);
    public static native int ofcbc(int characterId);

    public static void startFirstView() { Calls.record("GameLogicJNI", "startFirstView"); }
    public static void showExitAlert() { Calls.record("GameLogicJNI", "showExitAlert"); }
    public static void exitGame() { Calls.record("GameLogicJNI", "exitGame"); }
    public static void getRemoteCoin() { Calls.record("GameLogicJNI", "getRemoteCoin"); }
    public static void qqInvite() { Calls.record("GameLogicJNI", "qqInvite"); }
    public static void omWeixin() { Calls.record("GameLogicJNI", "omWeixin"); }
    public static void getWXReward() { Calls.record("GameLogicJNI", "getWXReward"); }
    public static void onCMCCMoreGame() { Calls.record("GameLogicJNI", "onCMCCMoreGame"); }
    public static void enter91BBS() { Calls.record("GameLogicJNI", "enter91BBS"); }
    public static void feedback91() { Calls.record("GameLogicJNI", "feedback91"); }
    public static void show91ToolBar() { Calls.record("GameLogicJNI", "show91ToolBar"); }
    public static void hide91ToolBar() { Calls.record("GameLogicJNI", "hide91ToolBar"); }
    public static void show91Pause() { Calls.record("GameLogicJNI", "show91Pause"); }
    public static void initPelo() { Calls.record("GameLogicJNI", "initPelo"); }
    public static void cancelPelo() { Calls.record("GameLogicJNI", "cancelPelo"); }
    public static void leavePelo() { Calls.record("GameLogicJNI", "leavePelo"); }
    public static void startStoreView(int v) { Calls.record("GameLogicJNI", "startStoreView", v); }
    public static void startStoreViewWithItemId(int v) { Calls.record("GameLogicJNI", "startStoreViewWithItemId", v); }
    public static void startPlayerView(int v) { Calls.record("GameLogicJNI", "startPlayerView", v); }
    public static void onRecordChange(int v) { Calls.record("GameLogicJNI", "onRecordChange", v); }
    public static void sendProtocol(byte[] message) { Calls.record("GameLogicJNI", "sendProtocol", (Object) message); }

    public static void submit(int myValue, float myTime, boolean myWon, int otherValue, float otherTime, boolean otherWon) {
        Calls.record("GameLogicJNI", "submit", myValue, myTime, myWon, otherValue, otherTime, otherWon);
    }
}
