package org.tarvel.zemtest;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** Collects failures of one test case; the case fails when any was collected. */
public final class Check {
    private final List<String> failures = new ArrayList<>();

    public void equal(String what, Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) failures.add(what + ": expected <" + expected + "> but was <" + actual + ">");
    }

    public void that(String what, boolean ok) {
        if (!ok) failures.add(what);
    }

    /** Exits the VM: 0 when nothing failed, 1 after listing the failures. */
    public void finish(String name) {
        if (failures.isEmpty()) {
            System.out.println("PASS " + name);
            System.exit(0);
        }
        for (String f : failures) System.out.println("FAIL " + name + ": " + f);
        System.exit(1);
    }
}
