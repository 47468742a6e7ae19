package org.tarvel.zemtest;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Every host method call, as "Class.method(arg, arg, ...)", in call order. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    private Calls() {}

    public static synchronized void record(String cls, String method, Object... args) {
        StringBuilder sb = new StringBuilder(cls).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) sb.append(", ");
            Object a = args[i];
            if (a instanceof byte[]) sb.append(Arrays.toString((byte[]) a));
            else if (a instanceof String) sb.append('"').append(a).append('"');
            else sb.append(a);
        }
        calls.add(sb.append(')').toString());
    }

    public static synchronized List<String> take() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    public static synchronized int count(String prefix) {
        int n = 0;
        for (String c : calls) if (c.startsWith(prefix)) ++n;
        return n;
    }
}
