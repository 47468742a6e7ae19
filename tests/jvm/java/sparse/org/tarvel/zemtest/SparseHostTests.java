package org.tarvel.zemtest;

import java.util.List;

/**
 * The game library with a host that lacks classes and methods, declares some with other
 * signatures and throws from others: every host method yields its default and no Java
 * exception is left pending (-Xcheck:jni reports any JNI call made with one pending).
 */
public final class SparseHostTests {
    private SparseHostTests() {}

    public static void main(String[] args) {
        Probe.load();
        Check check = new Check();
        if (args[0].equals("defaults")) defaults(check);
        else check.that("unknown case " + args[0], false);
        check.finish(args[0]);
    }

    static String defaultOf(String name) {
        switch (name) {
            case "getConfigInt": return "0";
            case "getDeviceId": return "NULLAndroidDevice";
            case "enableMultiplayer": return "true";
            case "getScale": return "1";
            default: return null;
        }
    }

    static void defaults(Check check) {
        String[] names = Probe.hostCaseNames();
        check.that("probe has cases", names.length > 50);
        for (String name : names) {
            Calls.take();
            String result = Probe.utf8(Probe.callHost(name));
            String expected = defaultOf(name);
            if (expected == null) {
                // Void methods answer "", boolean ones false, string ones "".
                check.that(name + " answers its default, not " + result, result.equals("") || result.equals("false"));
            } else {
                check.equal(name + " default", expected, result);
            }
            List<String> calls = Calls.take();
            switch (name) {
                case "getConfigString":
                    check.equal("a throwing host method is still called", List.of("GameHelper.getConfigString(\"music\")"), calls);
                    break;
                case "saveConfigString":
                    check.equal("a throwing host method is still called",
                                List.of("GameHelper.saveConfigString(\"music\", \"off\")"), calls);
                    break;
                case "isWideScreen":
                    check.equal("a host method throwing an Error is still called", List.of("GameLogicJNI.isWideScreen()"), calls);
                    break;
                default:
                    check.equal(name + " reaches no method of another signature", List.of(), calls);
            }
        }
    }
}
