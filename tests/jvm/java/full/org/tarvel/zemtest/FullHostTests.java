package org.tarvel.zemtest;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import org.tarvel.spyglade.GameHelper;
import org.tarvel.spyglade.GameLogicJNI;
import org.tarvel.spyglade.NativeInfo;
import org.tarvel.spyglade.SNSService;
import org.tarvel.spyglade.StartViewActivity;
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
            case "screenEntries": screenEntries(check); break;
            case "match": match(check); break;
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
        for (Class<?> cls : new Class<?>[] {ZemGameRenderer.class, ZemGameActivity.class, ZemBitmap.class,
                                            NativeInfo.class, GameLogicJNI.class, GameHelper.class,
                                            StartViewActivity.class, SNSService.class}) {
            for (Method m : cls.getDeclaredMethods()) {
                if (!Modifier.isNative(m.getModifiers())) continue;
                ++natives;
                String name = jniName(cls, m.getName());
                check.that("exported: " + name, Probe.exports(lib, name));
            }
        }
        check.equal("native methods declared", 74, natives);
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
                                      "isSPAds", "enableOnlineVS"})
            e.put(m, new String[] {"GameLogicJNI." + m + "()", "true"});
        for (String m : new String[] {"isWideScreen", "isCMCC", "enableMultiplayer"})
            e.put(m, new String[] {"GameLogicJNI." + m + "()", "false"});
        e.put("isDoneSomething", new String[] {"GameLogicJNI.isDoneSomething(2)", "true"});
        e.put("startStoreView", new String[] {"GameLogicJNI.startStoreView(3)", ""});
        e.put("startStoreViewWithItemId", new String[] {"GameLogicJNI.startStoreViewWithItemId(17)", ""});
        e.put("startPlayerView", new String[] {"GameLogicJNI.startPlayerView(1)", ""});
        for (String m : new String[] {"startFirstView", "showExitAlert", "exitGame", "getRemoteCoin", "qqInvite",
                                      "omWeixin", "getWXReward", "onCMCCMoreGame", "enter91BBS", "feedback91",
                                      "show91ToolBar", "hide91ToolBar", "show91Pause", "initPelo", "cancelPelo",
                                      "leavePelo"})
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

    /**
     * Every entry of the host's own screens, in a Chinese-speaking process: a new player named in
     * Chinese, purchases, a skill, a character, rewards, the store list's texts and maintenance.
     */
    static void screenEntries(Check check) {
        Locale.setDefault(Locale.SIMPLIFIED_CHINESE);
        check.that("offscreen GL context", Probe.createGL(480, 320));
        ZemGameRenderer.nativeInit(480, 320);
        check.equal("language", 1, NativeInfo.getLanguage());
        check.equal("a fresh record", true, NativeInfo.isNew());

        String name = "\u5c0f\u660e\ud83c\udf0f";  // 小明🌏
        Calls.take();
        StartViewActivity.nativeStartChoosePlayer(3, name);
        check.that("NewPlayer event", Calls.take().contains("AnalyticKit.logEvent(\"NewPlayer\")"));
        check.equal("name both ways", name, NativeInfo.getName());
        check.equal("character", 3, NativeInfo.getIconId());
        check.equal("unlocked", List.of(1, 3, 0), List.of(NativeInfo.getUnlockSize(), NativeInfo.getUnlockId(0),
                                                           NativeInfo.getUnlockId(1)));
        String info = StartViewActivity.getPlayerInfoById(3);
        check.that("character text in Chinese: " + info, info.startsWith("\u5495\u5495\u6559\u6388") && info.contains("\n("));
        check.equal("description", info.substring(0, info.indexOf('\n')), NativeInfo.getPlayerDescription(3));
        check.equal("skill text", "(" + NativeInfo.getSkillDescriptionByPlayer(3) + ")",
                    info.substring(info.indexOf('\n') + 1));
        StartViewActivity.nativeStartChoosePlayer(5, "x");
        check.equal("a second new-player answer is refused", name, NativeInfo.getName());

        check.equal("Chinese text to the table and back", "\u8d2d\u4e70", GameHelper.getLocaleString("Buy"));
        check.equal("untranslated Chinese key", "\u6ca1\u6709", GameHelper.getLocaleString("\u6ca1\u6709"));
        check.equal("an unpaired surrogate", "a\ufffdb\u0000c", GameHelper.getLocaleString("a\ud800b\u0000c"));
        check.equal("locale path", "localeRes/cn/\u56fe.png", GameHelper.getLocaleResPath("\u56fe.png"));
        GameHelper.playSoundEffectId(200);

        Calls.take();
        check.equal("coins from the host", 5000, NativeInfo.getMyID(5000));
        check.equal("announced", List.of("GameLogicJNI.onRecordChange(1)"), Calls.take());
        check.equal("an eye item", 0, GameLogicJNI.obic(0));
        check.equal("its calls", List.of("AnalyticKit.logEventWithLabelAndAcc(\"Buy_item_eye\", \"store\", 1)",
                                         "GameLogicJNI.onRecordChange(3)", "GameLogicJNI.onRecordChange(1)"),
                    Calls.take());
        check.equal("balance and items", List.of(4800, 6), List.of(NativeInfo.getCoin(), NativeInfo.getEyeItem()));
        check.equal("a character entry is no consumable", 3, GameLogicJNI.obic(10));
        check.equal("character 1 for 4999 of 4800", 1, GameLogicJNI.oupc(10));
        NativeInfo.setMyID(10000);
        check.equal("character 1", 0, GameLogicJNI.oupc(10));
        check.equal("unlocked twice", 2, GameLogicJNI.oupc(10));
        check.equal("choose it", 1, GameLogicJNI.ofcbc(1));
        check.equal("chosen", 1, NativeInfo.getIconId());
        check.equal("a locked character is refused", 0, GameLogicJNI.ofcbc(9));
        check.equal("choose by entry", 0, NativeInfo.getMyIconIdByItemIndex(12));
        check.equal("skill 0", 0, GameLogicJNI.osubc(0));
        check.equal("skill 0 level", 1, NativeInfo.getSkillLevel(0));
        check.equal("next cost", "1600", NativeInfo.getSkillCostCoin(0));
        check.equal("no skill 12", 3, GameLogicJNI.osubc(12));
        check.that("skill name and text", !NativeInfo.getSkillName(0).isEmpty()
                   && !NativeInfo.getSkillDescription(0).isEmpty());
        check.equal("coins left", 10000 - 4999 - 800, NativeInfo.getCoin());

        check.equal("item picture", "store/item1.png", NativeInfo.getItemFileName(0));
        check.equal("item board", "store/board.png", NativeInfo.getItemBgFileName(0));
        check.equal("character board", "store/player_borad.png", NativeInfo.getItemBgFileName(10));
        check.equal("done picture", "localeRes/cn/face_unlock.png", NativeInfo.getItemAlreadyDoneFileName(10));
        check.equal("character 1 is done", true, NativeInfo.getItemIsAlreadyDone(10));
        check.equal("price", "200", NativeInfo.getItemCoinString(0));
        check.equal("count", "X1", NativeInfo.getItemNumString(0));
        check.equal("action", "\u8d2d\u4e70", NativeInfo.getItemOperString(0));
        check.equal("character title", NativeInfo.getPlayerDescription(1), NativeInfo.getSkillDescriptionByItem(10));
        check.equal("character subtitle", NativeInfo.getSkillDescriptionByPlayer(1), NativeInfo.getItemDescription(10));
        check.equal("coins or not", List.of(true, false), List.of(NativeInfo.isItemNeedCoin(0), NativeInfo.isItemNeedCoin(33)));
        check.equal("a character or not", List.of(true, false),
                    List.of(NativeInfo.isItemUnlockPlayer(10), NativeInfo.isItemUnlockPlayer(0)));
        check.equal("past the list", List.of("", "", false), List.of(NativeInfo.getItemFileName(500),
                    NativeInfo.getItemOperString(-1), NativeInfo.isItemNeedCoin(500)));

        Calls.take();
        NativeInfo.getWX(0, 3);
        check.equal("friend help, told in Chinese", List.of("GameLogicJNI.onRecordChange(1)",
            "ZemGameActivity.showMessageBox(\"\", \"\u606d\u559c\u4f60\uff0c\u6709\u670b\u53cb\u76f8\u52a9\uff0c"
            + "\u5e2e\u52a9\u4f60\u83b7\u5f973\u4e2a\u91d1\u5e01\u5956\u52b1\uff01\u8d76\u5feb\u8c22\u8c22\u4ed6\u5427\uff01\")"),
            Calls.take());
        check.equal("mission progress", "", NativeInfo.isMissionFinish(1));
        check.that("missions text", NativeInfo.getMissions() != null);
        NativeInfo.setLevelNum(3);
        NativeInfo.setExp(9);
        check.equal("level and experience", List.of(3, 9), List.of(NativeInfo.getLevelNum(), NativeInfo.getExp()));
        check.that("level title in Chinese: " + NativeInfo.getLevel(), NativeInfo.getLevel().codePointAt(0) > 0x2e80);
        check.equal("other counts", List.of(5, 5, 5, 3, 0), List.of(NativeInfo.getTimeItem(), NativeInfo.getCleanItem(),
                    NativeInfo.getBombItem(), NativeInfo.getRestartItem(), NativeInfo.getEndlessNum()));

        GameHelper.saveConfigInt("ShareAppRewardPaid", 0);
        GameLogicJNI.done = 1 << 3;
        int before = NativeInfo.getCoin();
        check.equal("share reward", 50, SNSService.onShareAppOK());
        check.equal("paid once", 0, SNSService.onShareAppOK());
        check.equal("coins", before + 50, NativeInfo.getCoin());
        SNSService.onShareScoreOK();

        Probe.log();
        NativeInfo.pauseGame();
        check.that("pause logged", Probe.log().contains("App|======pause Game========"));
        NativeInfo.reset();
        check.equal("reset", List.of("Nameless", 0), List.of(NativeInfo.getName(), NativeInfo.getCoin()));
    }

    /**
     * The match transport's entries: a match start is taken only after the game asked for one,
     * received arrays are read within their own length whatever count the host passes, and bad
     * bytes are dropped without a Java exception or a JNI warning.
     */
    static void match(Check check) {
        check.that("offscreen GL context", Probe.createGL(480, 320));
        ZemGameRenderer.nativeInit(480, 320);
        Calls.take();
        Probe.log();

        NativeInfo.onStartMatch();
        check.that("a start nobody asked for is ignored",
                   logged(Probe.log(), "App|onStartMatch without a match request: ignored"));
        Probe.matchKit("host");
        check.equal("match-making starts on the host", List.of("GameLogicJNI.initPelo()"), Calls.take());
        byte[] find = {0x64, 0x00, 0x05, 0x00, 0x00, 0x00};
        NativeInfo.receiveData(find, 6, 2);
        check.equal("a message before the playfield waits", "1", Probe.matchKit("pending"));
        NativeInfo.onStartMatch();
        check.that("the delegate opens the online game", logged(Probe.log(), "App|=======delegate onStartMatch====="));
        check.equal("what waited belonged to no match of this one", "0", Probe.matchKit("pending"));
        Calls.take();  // the loading picture's and the playfield's host calls

        Probe.matchKit("world");
        NativeInfo.receiveData(find, 6, 1);
        NativeInfo.receiveData(find, 1 << 30, 1);
        check.equal("lengths past the array read the array", "find 1 5;find 1 5", Probe.matchKit("calls"));
        NativeInfo.receiveData(find, 3, 1);
        NativeInfo.receiveData(find, 0, 1);
        NativeInfo.receiveData(find, -1, 1);
        NativeInfo.receiveData(null, 6, 1);
        NativeInfo.receiveData(new byte[] {0x70, 0x00, 0x01}, 3, 1);
        NativeInfo.receiveData(new byte[] {0x64, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07}, 7, 1);
        NativeInfo.receiveData(find, 6, 0);
        NativeInfo.receiveData(find, 6, 9);
        check.equal("short, empty, unknown, overlong arrays and unknown senders change nothing", "",
                    Probe.matchKit("calls"));
        NativeInfo.onPlayerDisconnect(2);
        check.equal("a peer leaving reaches the playfield", "left 2", Probe.matchKit("calls"));
        Probe.matchKit("endWorld");

        Probe.matchKit("send");
        check.equal("a message goes to the host as bytes",
                    List.of("GameLogicJNI.sendProtocol([100, 0, 4, 0, 0, 0])"), Calls.take());
        Probe.matchKit("cancel");
        Probe.matchKit("leave");
        check.equal("cancelling and leaving reach the host",
                    List.of("GameLogicJNI.cancelPelo()", "GameLogicJNI.leavePelo()"), Calls.take());
    }
}
