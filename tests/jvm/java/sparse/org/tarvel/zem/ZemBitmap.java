package org.tarvel.zem;

import org.tarvel.zemtest.Calls;

/** An incomplete bitmap class: getScale is an instance method, so the static lookup fails. */
public final class ZemBitmap {
    public int getScale() {
        Calls.record("ZemBitmap", "getScale");
        return 3;
    }
}
