package org.tarvel.zemtest;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.tarvel.zem.ZemBitmap;
import org.tarvel.zem.ZemGameActivity;
import org.tarvel.zem.ZemGameRenderer;

/** The game library driven by a host that has every class and method. */
public final class FullHostTests {
    private FullHostTests() {}

    public static void main(String[] args) {
        Probe.load();
        Probe.captureLog();
        Check check = new Check();
        switch (args[0]) {
            case "exports": exports(check); break;
            case "hostMethods": hostMethods(check); break;
            case "lifecycle": lifecycle(check); break;
            case "unicode": unicode(check); break;
            case "localRefs": localRefs(check); break;
            case "nativeThread": nativeThread(check); break;
            default: check.that("unknown case " + args[0], false);
        }
        check.finish(args[0]);
    }

    /** The JNI short name of a native method: Java_, the mangled class, _, the mangled method. */
    static String jniName(Class<?> cls, String method) {
        return "Java_" + mangle(cls.getName()) + "_" + mangle(method);
    }

    static String mangle(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c == '.' || c == '/') sb.append('_');
            else if (c == '_') sb.append("_1");
            else if (c == ';') sb.append("_2");
            else if (c == '[') sb.append("_3");
            else if (c < 128 && Character.isLetterOrDigit(c)) sb.append(c);
            else sb.append(String.format("_0%04x", (int) c));
        }
        return sb.toString();
    }

    /** Every native method the host classes declare is exported by the library under its JNI name. */
    static void exports(Check check) {
        String lib = System.getProperty("zem.lib");
        int natives = 0;
        for (Class<?> cls : new Class<?>[] {ZemGameRenderer.class, ZemGameActivity.class, ZemBitmap.class}) {
            for (Method m : cls.getDeclaredMethods()) {
                if (!Modifier.isNative(m.getModifiers())) continue;
                ++natives;
                String name = jniName(cls, m.getName());
                check.that("exported: " + name, Probe.exports(lib, name));
            }
        }
        check.equal("native methods declared", 17, natives);
        check.that("JNI_OnLoad exported", Probe.exports(lib, "JNI_OnLoad"));
    }

    /** Expected recorded call and result of each of the probe's host cases. */
    static Map<String, String[]> expectations() {
        Map<String, String[]> e = new LinkedHashMap<>();
        e.put("getConfigString", new String[] {"GameHelper.getConfigString(\"music\")", "value of music"});
        e.put("saveConfigString", new String[] {"GameHelper.saveConfigString(\"music\", \"off\")", ""});
        e.put("getConfigInt", new String[] {"GameHelper.getConfigInt(\"coins\")", "1234"});
        e.put("saveConfigInt", new String[] {"GameHelper.saveConfigInt(\"coins\", -75)", ""});
        e.put("getDeviceId", new String[] {"GameHelper.getDeviceId()", "desk-0001"});
        for (String m : new String[] {"showGameCenterDashBoard", "showLeaderBoard", "showRewardWall", "customRate"})
            e.put(m, new String[] {"GameHelper." + m + "()", ""});
        e.put("summitScore", new String[] {"GameHelper.summitScore(\"endless\", 98765)", ""});
        e.put("unlockAchievement", new String[] {"GameHelper.unlockAchievement(\"12\")", ""});
        e.put("sendMail", new String[] {"GameHelper.sendMail(\"to@example.org\", \"subject\", \"body\")", ""});
        e.put("serviceGotoURL", new String[] {"GameHelper.serviceGotoURL(\"http://example.org/a?b=c\")", ""});
        e.put("showAds", new String[] {"GameHelper.showAds(7)", "true"});
        e.put("showVTimeAds", new String[] {"GameHelper.showVTimeAds(8)", "true"});
        for (String m : new String[] {"shouldHaveWeibo", "shouldHaveWeiboInGame", "is91Market", "isTemp91", "isQQ",
                                      "isCMCCEnableMusic", "enableVTimeAds", "isCoverWithWall", "isRewardAvaliable",
                                      "isSPAds"})
            e.put(m, new String[] {"GameLogicJNI." + m + "()", "true"});
        for (String m : new String[] {"isWideScreen", "isCMCC", "enableMultiplayer"})
            e.put(m, new String[] {"GameLogicJNI." + m + "()", "false"});
        e.put("isDoneSomething", new String[] {"GameLogicJNI.isDoneSomething(2)", "true"});
        e.put("startStoreView", new String[] {"GameLogicJNI.startStoreView(3)", ""});
        e.put("startStoreViewWithItemId", new String[] {"GameLogicJNI.startStoreViewWithItemId(17)", ""});
        e.put("startPlayerView", new String[] {"GameLogicJNI.startPlayerView(1)", ""});
        for (String m : new String[] {"startFirstView", "showExitAlert", "exitGame", "getRemoteCoin", "qqInvite",
                                      "omWeixin", "getWXReward", "onCMCCMoreGame", "enter91BBS", "feedback91",
                                      "show91ToolBar", "hide91ToolBar", "show91Pause", "initPelo"})
            e.put(m, new String[] {"GameLogicJNI." + m + "()", ""});
        e.put("onRecordChange", new String[] {"GameLogicJNI.onRecordChange(9)", ""});
        e.put("sendProtocol", new String[] {"GameLogicJNI.sendProtocol([0, 1, -2, 127, -128])", ""});
        e.put("submit", new String[] {"GameLogicJNI.submit(3, 1.5, true, -4, 2.25, false)", ""});
        e.put("logEvent", new String[] {"AnalyticKit.logEvent(\"NewPlayer\")", ""});
        e.put("logEventWithLabelAndAcc",
              new String[] {"AnalyticKit.logEventWithLabelAndAcc(\"Buy_item_eye\", \"store\", 2)", ""});
        e.put("addParam", new String[] {"AnalyticKit.addParam(\"skillId\", \"5\")", ""});
        e.put("logParam", new String[] {"AnalyticKit.logParam(\"update_skill\")", ""});
        e.put("analyticGetConfigString", new String[] {"AnalyticKit.getConfigString(\"SPLevel\")", "5"});
        e.put("share", new String[] {"SNSService.share(\"\u6211\u7684\u5206\u6570\", \"/data/shot.png\", 1)", ""});
        e.put("getIsSupportNPOT", new String[] {"ZemGameRenderer.getIsSupportNPOT()", "true"});
        e.put("showCustomMessageBox",
              new String[] {"ZemGameActivity.showCustomMessageBox(\"Title\", \"Message\", \"OK\", \"Cancel\", 1)", ""});
        e.put("getScale", new String[] {"ZemBitmap.getScale()", "2"});
        e.put("createNPOTBitmapImage", new String[] {"ZemBitmap.createNPOTBitmapImage(\"ui/menu.png\")", ""});
        e.put("createTextBitmapAddColor", new String[] {
            "ZemBitmap.createTextBitmapAddColor(\"Hi\", \"custom\", 12, 255, 128, 0, 1, 100, 20, 0)", ""});
        e.put("rasteriseText", new String[] {
            "ZemBitmap.createTextBitmapAddColor(\"\u6587\u5b57\", \"custom\", 12, 255, 0, 0, 17, 0, 0, 0)",
            "2x1 text 2x1 first 255,0,0,255"});
        e.put("showSimpleAlertView", new String[] {"ZemGameActivity.showMessageBox(\"\", \"\u7b80\u5355\")", ""});
        return e;
    }

    /** Each host method reaches the host once, with its signature's arguments, and its answer comes back. */
    static void hostMethods(Check check) {
        Map<String, String[]> expected = expectations();
        Set<String> names = new HashSet<>(Arrays.asList(Probe.hostCaseNames()));
        check.equal("probe cases without an expectation", Set.of(), minus(names, expected.keySet()));
        check.equal("expectations without a probe case", Set.of(), minus(expected.keySet(), names));
        Calls.take();
        for (Map.Entry<String, String[]> c : expected.entrySet()) {
            String result = Probe.utf8(Probe.callHost(c.getKey()));
            check.equal(c.getKey() + " calls", List.of(c.getValue()[0]), Calls.take());
            check.equal(c.getKey() + " answers", c.getValue()[1], result);
        }
    }

    static Set<String> minus(Set<String> a, Set<String> b) {
        Set<String> out = new HashSet<>(a);
        out.removeAll(b);
        return out;
    }

    static boolean logged(List<String> log, String line) { return log.contains(line); }

    /** Start-up, frames, touches, keys, pause and resume, alert answers and a lost GL context. */
    static void lifecycle(Check check) {
        check.that("offscreen GL context", Probe.createGL(960, 640));
        Probe.clearGL(1, 0, 0, 1);
        check.equal("red before the first frame", 0xff0000ff, Probe.pixel(480, 320));
        Probe.log();
        ZemGameRenderer.nativeOnResume();
        check.equal("resume before init does nothing", List.of(), Probe.log());

        ZemGameRenderer.nativeInit(960, 640);
        List<String> calls = Calls.take();
        List<String> log = Probe.log();
        check.that("init logs Create", logged(log, "main|Create"));
        check.that("init logs load OK Final", logged(log, "App|load OK Final"));
        check.that("init asks for a wide screen", calls.contains("GameLogicJNI.isWideScreen()"));
        check.that("init passes the frame pace on: " + calls,
                   calls.contains("ZemGameRenderer.setAnimationInterval(" + (double) (1.0f / 30.0f) + ")"));
        int ads = calls.indexOf("AnalyticKit.getConfigString(\"AdsWinNum\")");
        int spLevel = calls.indexOf("AnalyticKit.getConfigString(\"SPLevel\")");
        check.that("online parameters read in order: " + calls, ads >= 0 && spLevel > ads);

        for (int i = 0; i < 3; ++i) ZemGameRenderer.nativeRender();
        check.that("a frame is drawn into the context current on this thread", Probe.pixel(480, 320) != 0xff0000ff);

        ZemGameRenderer.nativeTouchesBegin(0, 100, 40);
        ZemGameRenderer.nativeTouchesBegin(0, 100, 40);
        ZemGameRenderer.nativeTouchesMove(new int[] {0, 3, 0}, new float[] {110, 5, 7}, new float[] {50, 5, 7});
        ZemGameRenderer.nativeTouchesCancel(new int[] {0}, new float[] {1}, new float[] {1});
        ZemGameRenderer.nativeTouchesEnd(0, 120, 60);
        ZemGameRenderer.nativeTouchesEnd(0, 120, 60);
        ZemGameRenderer.nativeTouchesBegin(7, 1, 1);
        log = Probe.log();
        check.that("touch begin logged", logged(log, "main|Beginning touches with id: 0, x=100.000000, y=40.000000"));
        check.that("second begin is an error", logged(log, "main|Beginnig touches with id: 0 error"));
        check.that("move logged", logged(log, "main|Moving touches with id: 0, x=110.000000, y=50.000000"));
        check.that("move with an unknown id", logged(log, "main|Moving touches with id: 3 error"));
        check.that("the rest of the move is dropped",
                   !logged(log, "main|Moving touches with id: 0, x=7.000000, y=7.000000"));
        check.that("touch end logged", logged(log, "main|Ending touches with id: 0, x=120.000000, y=60.000000"));
        check.that("second end is an error", logged(log, "main|Ending touches with id: 0 error"));
        check.that("id outside 0-4", logged(log, "main|Beginnig touches with id: 7 error"));

        check.equal("back key answers false", false, ZemGameRenderer.nativeKeyDown(4));
        check.equal("back key asks the host to confirm leaving", List.of("GameLogicJNI.showExitAlert()"), Calls.take());
        check.equal("other keys answer false", false, ZemGameRenderer.nativeKeyDown(82));
        check.equal("other keys call nothing", List.of(), Calls.take());

        ZemGameRenderer.nativeOnPause();
        ZemGameRenderer.nativeOnResume();
        log = Probe.log();
        check.that("pause logged", logged(log, "main|Start Pause") && logged(log, "main|enter background"));

        Probe.showAlert();
        check.equal("alert box", List.of("ZemGameActivity.showCustomMessageBox(\"\u6807\u9898\", \"\u6d88\u606f\", "
                                         + "\"\u786e\u5b9a\", \"\", 1)"), Calls.take());
        ZemGameActivity.nativeOnCustomDialogBtnOK();
        check.equal("OK answers 1", 1, Probe.alertAnswer());
        ZemGameActivity.nativeOnCustomDialogBtnCancel();
        check.equal("Cancel answers 0", 0, Probe.alertAnswer());
        log = Probe.log();
        check.that("answers logged",
                   logged(log, "main|nativeOnCustomDialogBtnOK") && logged(log, "main|nativeOnCustomDialogBtnCancel"));

        check.equal("no text input", null, ZemGameRenderer.nativeGetContentText());
        ZemGameRenderer.nativeInsertText("\u4e2d\u6587");
        ZemGameRenderer.nativeDeleteBackward();
        ZemGameRenderer.swapBuffers();

        // The host lost its context and made a new one: the second init only resets GL state.
        Probe.destroyGL();
        check.that("new GL context", Probe.createGL(960, 640));
        Probe.clearGL(1, 0, 0, 1);
        ZemGameRenderer.nativeInit(960, 640);
        log = Probe.log();
        check.that("re-creation logs Reset", logged(log, "main|Reset"));
        check.that("no second start-up", !logged(log, "main|Create") && !logged(log, "App|load OK"));
        ZemGameRenderer.nativeRender();
        check.that("frames go on in the new context", Probe.pixel(10, 10) != 0xff0000ff);
    }

    /** Chinese text reaches the host intact, and comes back intact. */
    static void unicode(Check check) {
        String key = "\u540d\u5b57";                                  // 名字
        String value = "\u4f60\u597d\uff0c\u4e16\u754c \u2713 \ud83c\udf0f";  // 你好，世界 ✓ 🌏
        Calls.take();
        byte[] answer = Probe.configRoundTrip(key.getBytes(StandardCharsets.UTF_8), value.getBytes(StandardCharsets.UTF_8));
        check.equal("to the host", List.of("GameHelper.saveConfigString(\"" + key + "\", \"" + value + "\")",
                                           "GameHelper.getConfigString(\"" + key + "\")"), Calls.take());
        // Strings from the host are read as modified UTF-8: text of the basic plane arrives as UTF-8.
        String bmp = "\u4e2d\u6587\u56de\u7b54\uff1a\u6d4b\u8bd5";  // 中文回答：测试
        answer = Probe.configRoundTrip(key.getBytes(StandardCharsets.UTF_8), bmp.getBytes(StandardCharsets.UTF_8));
        check.equal("from the host", bmp, Probe.utf8(answer));
        check.equal("byte count", bmp.getBytes(StandardCharsets.UTF_8).length, answer.length);
        // Outside the basic plane and U+0000, modified UTF-8 keeps every character: a surrogate
        // pair as two 3-byte sequences, NUL as C0 80; nothing is cut at the NUL.
        String odd = "a\u0000b\ud83c\udf0f";
        answer = Probe.configRoundTrip(key.getBytes(StandardCharsets.UTF_8), odd.getBytes(StandardCharsets.UTF_8));
        check.equal("modified UTF-8 from the host", "61 c0 80 62 ed a0 bc ed bc 8f", hex(answer));
        // A host answering null gives the empty string.
        answer = Probe.configRoundTrip("absent".getBytes(StandardCharsets.UTF_8), new byte[] {'x'});
        check.equal("null from the host", 0, answer.length);
    }

    static String hex(byte[] bytes) {
        StringBuilder sb = new StringBuilder();
        for (byte b : bytes) sb.append(sb.length() > 0 ? " " : "").append(String.format("%02x", b & 0xff));
        return sb.toString();
    }

    /** Thousands of host calls inside one native call: each call releases its local references. */
    static void localRefs(Check check) {
        Calls.take();
        int rounds = 4000;
        check.equal("right answers", rounds, Probe.callLoop(rounds));
        check.equal("calls reached the host", rounds * 5, Calls.take().size());
    }

    /** Host calls from a native thread the VM has not seen reach the classes cached at load time. */
    static void nativeThread(Check check) {
        Calls.take();
        String answer = Probe.utf8(Probe.callFromNativeThread(50));
        check.equal("answers", "desk-0001/value of \u7ebf\u7a0b", answer);
        check.equal("calls", 100, Calls.take().size());
    }
}
