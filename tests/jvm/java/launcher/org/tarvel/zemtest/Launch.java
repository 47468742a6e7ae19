package org.tarvel.zemtest;

import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Paths;

/**
 * Starts a test class from a folder that is not on the class path, the way an application's
 * classes are loaded on a device: the system class loader cannot see them, so a natively
 * attached thread finds them only through the classes the library cached when it loaded.
 *
 * Arguments: the classes folder, the test class, the case name.
 */
public final class Launch {
    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: Launch CLASSES_DIR TEST_CLASS CASE");
            System.exit(2);
        }
        URL classes = Paths.get(args[0]).toUri().toURL();
        try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader())) {
            Class<?> test = Class.forName(args[1], true, loader);
            try {
                test.getMethod("main", String[].class).invoke(null, (Object) new String[] {args[2]});
            } catch (InvocationTargetException e) {
                throw (e.getCause() instanceof Exception) ? (Exception) e.getCause() : e;
            }
        }
    }
}
