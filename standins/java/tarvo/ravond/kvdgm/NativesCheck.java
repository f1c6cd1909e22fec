package tarvo.ravond.kvdgm;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.stream.Stream;
import tarvo.checks.Tally;

/**
 * Calls every native of kvdgm_javaJNI in a real virtual machine. The GCG
 * sample grids come from the installation that TARVO_GLOBAL_DIR names; the
 * PGM geoid is written here. Prints each case, one line per failed check and
 * a closing "N passed, N failed"; exits non-zero on any failure.
 */
public final class NativesCheck extends Tally {
    // The sample GCG2016 grid at (50.4321, 8.3456): the analytic field
    // 400000 + 2 fc^2 + 6 fr (0.1 mm) and its slopes, as the C exports give them.
    private static final double GCG_HEIGHT = 40.0586649952;
    private static final double GCG_NORTH = -3.2363221453e-07;
    private static final double GCG_EAST = 3.1130265552e-06;

    public static void main(String[] args) throws IOException {
        final NativesCheck c = new NativesCheck();
        final Path dir = Files.createTempDirectory("kvdgm-java");
        try {
            writePgm(dir.resolve("egm96-5.pgm"));
            c.section("GCG geoid", () -> c.gcgGeoid());
            c.section("PGM geoid", () -> c.pgmGeoid(dir.toString()));
            c.section("array checks", () -> c.arrayChecks());
            c.section("rotation", () -> c.rotation(dir.toString()));
            c.section("terrain models", () -> c.terrain());
        } finally {
            try (Stream<Path> files = Files.walk(dir)) {
                files.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        c.finish();
    }

    /** The synthetic 5' geoid: raw 30000 + 10 ix + 20 iy, offset -108, scale 0.003. */
    private static void writePgm(Path file) throws IOException {
        final byte[] header = "P5\n# Offset -108\n# Scale 0.003\n72 37\n65535\n".getBytes();
        final byte[] bytes = new byte[header.length + 72 * 37 * 2];
        System.arraycopy(header, 0, bytes, 0, header.length);
        int k = header.length;
        for (int iy = 0; iy < 37; ++iy) {
            for (int ix = 0; ix < 72; ++ix) {
                final int raw = 30000 + 10 * ix + 20 * iy;
                bytes[k++] = (byte) (raw >> 8);
                bytes[k++] = (byte) raw;
            }
        }
        Files.write(file, bytes);
    }

    private static double pgmHeight(double lat, double lon) {
        return -108 + 0.003 * (30000 + 10 * lon / 5 + 20 * (90 - lat) / 5);
    }

    // ---- cases ------------------------------------------------------------

    private void gcgGeoid() {
        final Object owner = new Object();
        for (String path : new String[] {null, ""}) {
            final long h = kvdgm_javaJNI.kvdgm_GetGeoid(3, path);
            check("GCG2016 from the default directory (path " + path + ")", h != 0, "no handle");
            final int[] status = {0};
            final double[] north = {1}, east = {1};
            final double height = kvdgm_javaJNI.TRVGeoid_Height(h, owner, 50.4321, 8.3456, status,
                    north, east);
            near("GCG2016 height", GCG_HEIGHT, height, 1e-10);
            near("GCG2016 slope north", GCG_NORTH, north[0], 1e-15);
            near("GCG2016 slope east", GCG_EAST, east[0], 1e-15);
            equal("GCG2016 status", 0, status[0]);
            kvdgm_javaJNI.TRVGeoid_Height(h, owner, 52.0, 8.5, status, north, east);
            equal("GCG2016 outside: status", 0x02, status[0]);
            check("GCG2016 outside: slopes 0", north[0] == 0 && east[0] == 0,
                    north[0] + ", " + east[0]);
            kvdgm_javaJNI.delete_TRVGeoid(h);
        }
        final long older = kvdgm_javaJNI.kvdgm_GetGeoid(4, null);
        final int[] status = {0};
        near("GCG2011 height", GCG_HEIGHT - 1, kvdgm_javaJNI.TRVGeoid_Height(older, null, 50.4321,
                8.3456, status, new double[1], new double[1]), 1e-10);
        kvdgm_javaJNI.delete_TRVGeoid(older);
    }

    private void pgmGeoid(String dir) {
        final long egm96 = kvdgm_javaJNI.kvdgm_GetGeoid(1, dir);
        final long model0 = kvdgm_javaJNI.kvdgm_GetGeoid(0, dir);
        check("egm96-5 handles", egm96 != 0 && model0 != 0, egm96 + ", " + model0);
        final double[][] points = {{50, 30}, {50.123, 31.77}, {-33.3, 151.2}};
        for (double[] p : points) {
            final int[] status = {0};
            final double h = kvdgm_javaJNI.TRVGeoid_Height(egm96, null, p[0], p[1], status,
                    new double[1], new double[1]);
            near("egm96-5 at " + p[0] + ", " + p[1], pgmHeight(p[0], p[1]), h, 1e-9);
            equal("egm96-5 status", 0, status[0]);
            equal("model 0 is model 1", h, kvdgm_javaJNI.TRVGeoid_Height(model0, null, p[0], p[1],
                    status, new double[1], new double[1]));
        }
        final int[] status = {0};
        kvdgm_javaJNI.TRVGeoid_Height(egm96, null, 91, 10, status, new double[1], new double[1]);
        equal("latitude 91: status", 0x01, status[0]);
        equal("egm2008-5 missing", 0L, kvdgm_javaJNI.kvdgm_GetGeoid(2, dir));
        equal("model 5", 0L, kvdgm_javaJNI.kvdgm_GetGeoid(5, dir));
        kvdgm_javaJNI.delete_TRVGeoid(egm96);
        kvdgm_javaJNI.delete_TRVGeoid(model0);
        kvdgm_javaJNI.delete_TRVGeoid(0);
    }

    private void arrayChecks() {
        final long h = kvdgm_javaJNI.kvdgm_GetGeoid(3, null);
        final double[] one = {7};
        final int[] status = {1234};
        raises("empty grad2", IndexOutOfBoundsException.class,
                "Array must contain at least 1 element",
                () -> kvdgm_javaJNI.TRVGeoid_Height(h, null, 50.4321, 8.3456, status, one,
                        new double[0]));
        equal("empty grad2: status untouched", 1234, status[0]);
        check("empty grad2: grad1 untouched", one[0] == 7, "" + one[0]);
        raises("null status", NullPointerException.class, "array null",
                () -> kvdgm_javaJNI.TRVGeoid_Height(h, null, 50.4321, 8.3456, null, one, one));
        raises("null grad1 before empty grad2", NullPointerException.class, "array null",
                () -> kvdgm_javaJNI.TRVGeoid_Height(h, null, 50.4321, 8.3456, status, null,
                        new double[0]));
        raises("empty status before null grad1", IndexOutOfBoundsException.class,
                "Array must contain at least 1 element",
                () -> kvdgm_javaJNI.TRVGeoid_Height(h, null, 50.4321, 8.3456, new int[0], null,
                        one));
        raises("null array, null handle", NullPointerException.class, "array null",
                () -> kvdgm_javaJNI.TRVGeoid_Height(0, null, 50.4321, 8.3456, status, one, null));
        equal("null handle", 0.0, kvdgm_javaJNI.TRVGeoid_Height(0, null, 50.4321, 8.3456, status,
                one, one));
        equal("null handle: status", 0xFFFF, status[0]);
        kvdgm_javaJNI.delete_TRVGeoid(h);
    }

    private void rotation(String dir) {
        final long gcg = kvdgm_javaJNI.kvdgm_GetGeoid(3, null);
        final double[] r = new double[9];
        equal("GCG rotation", 0, kvdgm_javaJNI.TRVGeoid_Gradient2Rot(gcg, null, 50.5, 8.5, 300,
                GCG_NORTH, GCG_EAST, 0, r));
        final double[] t = new double[9];
        kvdgm_javaJNI.TRVGeoid_Gradient2Rot(gcg, null, 50.5, 8.5, 300, GCG_NORTH, GCG_EAST, 1, t);
        check("flags 1 transposes", r[1] == t[3] && r[2] == t[6] && r[5] == t[7] && r[0] == t[0],
                java.util.Arrays.toString(t));
        check("the third column is the geoid normal", r[8] < 1 && r[8] > 0.999999 && r[2] != 0,
                java.util.Arrays.toString(r));
        final double[] none = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        kvdgm_javaJNI.TRVGeoid_Gradient2Rot(gcg, null, 50.5, 8.5, 0, 0, 0, 0, none);
        check("no slope: identity", none[0] == 1 && none[4] == 1 && none[8] == 1 && none[1] == 0,
                java.util.Arrays.toString(none));
        final double[] shortArray = {5, 5, 5, 5, 5, 5, 5, 5};
        equal("short R", -1, kvdgm_javaJNI.TRVGeoid_Gradient2Rot(gcg, null, 50.5, 8.5, 0, 1e-5,
                1e-5, 0, shortArray));
        check("short R untouched", shortArray[0] == 5 && shortArray[7] == 5, "written");
        equal("null R", -1, kvdgm_javaJNI.TRVGeoid_Gradient2Rot(gcg, null, 50.5, 8.5, 0, 1e-5,
                1e-5, 0, null));
        equal("null handle", -1, kvdgm_javaJNI.TRVGeoid_Gradient2Rot(0, null, 50.5, 8.5, 0, 1e-5,
                1e-5, 0, r));
        final long egm = kvdgm_javaJNI.kvdgm_GetGeoid(1, dir);
        equal("GeographicLib geoid refuses", -2, kvdgm_javaJNI.TRVGeoid_Gradient2Rot(egm, null,
                50, 30, 0, 1e-5, 1e-5, 0, r));
        kvdgm_javaJNI.delete_TRVGeoid(egm);
        kvdgm_javaJNI.delete_TRVGeoid(gcg);
    }

    private void terrain() {
        for (int model : new int[] {2, 6, -1}) {
            equal("terrain model " + model, 0L, kvdgm_javaJNI.kvdgm_GetDGM(model, null));
        }
        final long ddorf = kvdgm_javaJNI.kvdgm_GetDGM(5, "ignored");
        check("Duesseldorf grid handle", ddorf != 0, "no handle");
        final int[] status = {0};
        final double[] g1 = {1}, g2 = {1};
        final double h = kvdgm_javaJNI.TRVDGM_Height(ddorf, null, 51.15, 6.8, status, g1, g2);
        equal("Duesseldorf status", 0, status[0]);
        check("Duesseldorf height within the grid's range", h >= 27.774 && h <= 207.793, "" + h);
        check("terrain slopes are 0", g1[0] == 0 && g2[0] == 0, g1[0] + ", " + g2[0]);
        raises("terrain: empty status", IndexOutOfBoundsException.class,
                "Array must contain at least 1 element",
                () -> kvdgm_javaJNI.TRVDGM_Height(ddorf, null, 51.15, 6.8, new int[0], g1, g2));
        equal("terrain: null handle", 0.0, kvdgm_javaJNI.TRVDGM_Height(0, null, 51.15, 6.8,
                status, g1, g2));
        equal("terrain: null handle status", 0xFFFF, status[0]);
        kvdgm_javaJNI.delete_TRVDGM(ddorf);
        kvdgm_javaJNI.delete_TRVDGM(0);
    }

    // ---- checks -----------------------------------------------------------

    private void near(String what, double expected, double actual, double tolerance) {
        check(what, Math.abs(expected - actual) <= tolerance, actual + ", expected " + expected);
    }

    private void raises(String what, Class<? extends Throwable> type, String message,
            Runnable call) {
        try {
            call.run();
            check(what, false, "nothing raised");
        } catch (Throwable t) {
            check(what, type.isInstance(t) && message.equals(t.getMessage()), t.toString());
        }
    }
}
