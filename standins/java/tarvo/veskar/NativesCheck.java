package tarvo.veskar;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import tarvo.checks.Tally;

/**
 * Calls the service library's natives in a real virtual machine, one scenario
 * per run: java tarvo.veskar.NativesCheck SCENARIO LIBRARY. The library file
 * lies in lib/ of a test installation that the caller has prepared:
 * ThreePatches and Refusals with the patches NISA7P_P53 (constant corrections
 * over 51-56 N x 6-12 E), _P55 and _P57 (named "Hannover" and a name with a
 * character beyond the 16-bit range), NoPatch with an empty patch directory,
 * DuplicatePatches with NISA7P_P53 twice and NISA7P_P55.
 * Prints each section, one line per failed check and a closing
 * "N passed, N failed"; exits non-zero on any failure.
 */
public final class NativesCheck extends Tally {
    private static final String P57_NAME = "Hannover \uD835\uDD0A";

    // Point A in ETRS89, its Gauss-Krueger position on NISA7P_P53 and the
    // way back, from the pipelines' oracle for the constant patch.
    private static final double[] ETRS = {Math.toRadians(52.3759), Math.toRadians(9.7320), 100};
    private static final double[] GK = {3549920.752288, 5804981.769606, 56.361536};
    private static final double[] BACK = {
        Math.toRadians(52.3759000000596), Math.toRadians(9.7319999998341), 100.0000082179904};

    public static void main(String[] args) {
        final NativesCheck c = new NativesCheck();
        Veskar.load(args[1]);
        switch (args[0]) {
            case "ThreePatches":
                c.section("versions", c::versions);
                c.section("states and a point", c::threePatches);
                break;
            case "NoPatch":
                c.section("no states", c::noPatch);
                break;
            case "DuplicatePatches":
                c.section("failed start", c::duplicatePatches);
                break;
            case "Refusals":
                c.section("holder refusals", c::holderRefusals);
                c.section("state array refusals", c::stateRefusals);
                c.section("set-up refusals", c::setUpRefusals);
                c.section("point refusals", c::pointRefusals);
                break;
            default:
                c.check("scenario", false, "unknown scenario " + args[0]);
        }
        c.finish();
    }

    // ---- scenarios ----------------------------------------------------------

    private void versions() {
        equal("getDllVersion", 17, Veskar.getDllVersion());
        final String stamp = Veskar.veskarGetVersion_();
        check("build stamp is date and time", stamp != null
                && stamp.matches("[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"),
                String.valueOf(stamp));
    }

    private void threePatches() {
        final long h = open();
        final KVValue holder = new KVValue();
        equal("getNPossibleStates", 0, Veskar.getNPossibleStates(h, holder));
        equal("count", 3, holder.getCount());

        // One element more than states: it stays untouched.
        final KVStateInfo[] states = fresh(4);
        equal("getPossibleStates", 0, Veskar.getPossibleStates(h, states));
        System.out.println(" NR ID          NAME X Y Z PROJECTION TRANSMODE VERSION");
        for (int i = 0; i < 3; ++i) {
            final KVStateInfo s = states[i];
            System.out.printf("%3d %-11s %s %s %s %s %d %d %d%n", i, s.getId(), s.getName(),
                    s.getXCoordType(), s.getYCoordType(), s.getZCoordType(), s.getProjection(),
                    s.getTransMode(), s.getVersion());
            final String what = "state " + i;
            equal(what + " id", "NISA7P_P5" + (3 + 2 * i), s.getId());
            equal(what + " name", i == 2 ? P57_NAME : "Hannover", s.getName());
            equal(what + " version", 2, s.getVersion());
            equal(what + " components",
                    "R H H", s.getXCoordType() + " " + s.getYCoordType() + " " + s.getZCoordType());
            equal(what + " projection", 1, s.getProjection());
            equal(what + " transMode", 1, s.getTransMode());
            equal(what + " setter calls", 8, s.getSetterCalls());
        }
        equal("element beyond the states untouched", 0, states[3].getSetterCalls());

        equal("ETLS set-up", 0, Veskar.veskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0));
        final KVKoord in = new KVKoord(ETRS[0], ETRS[1], ETRS[2]);
        final KVKoord out = new KVKoord(0, 0, 0);
        final double[] outXyz = out.getXyz();
        equal("ETLS point", 0, Veskar.veskarStructEx2(h, in, out));
        System.out.printf("ETLS NISA7P_P53: 52.3759 9.7320 100.0 -> %.6f %.6f %.6f%n", outXyz[0],
                outXyz[1], outXyz[2]);
        nearAll("ETLS", GK, outXyz, 2e-4);
        check("ETLS into out's own arrays", out.getXyz() == outXyz, "array replaced");
        check("ETLS sigmas", out.getSxyz()[0] > 0 && out.getSxyz()[2] > 0,
                Arrays.toString(out.getSxyz()));
        equal("ETLS input unchanged", Arrays.toString(ETRS), Arrays.toString(in.getXyz()));

        final KVKoord both = new KVKoord(ETRS[0], ETRS[1], ETRS[2]);
        equal("ETLS in == out", 0, Veskar.veskarStructEx2(h, both, both));
        equal("ETLS in == out result", Arrays.toString(outXyz), Arrays.toString(both.getXyz()));

        equal("LSET set-up", 0, Veskar.veskarStructInit(h, "NISA7P_P53", "LSET", 0, 0, 0.0, 0, 0));
        final KVKoord back = new KVKoord(0, 0, 0);
        equal("LSET point", 0, Veskar.veskarStructEx2(h, new KVKoord(GK[0], GK[1], GK[2]), back));
        nearAll("LSET", BACK, back.getXyz(), 1e-10);
        fileCalls(h);

        // A failed set-up leaves no mode: the point call fails and out stays.
        equal("unknown Land", 6, Veskar.veskarStructInit(h, "XXXX", "ETLS", 0, 0, 0.0, 0, 0));
        final KVKoord kept = filled(7);
        equal("point without mode", 5, Veskar.veskarStructEx2(h, in, kept));
        unchanged("out after a failed point", kept, 7);
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    // The file call transforms a file on the library's file road; a missing
    // or null name gives the C codes.
    private void fileCalls(long h) {
        try {
            final Path dir = Files.createTempDirectory("veskar_java");
            final Path in = dir.resolve("in.txt"), out = dir.resolve("out.txt");
            Files.write(in, "A 52 22 33.24 9 43 55.2 100\n".getBytes(StandardCharsets.UTF_8));
            equal("veskarFileEx ETLS", 0, Veskar.veskarFileEx(h, "NISA7P_P53", "ETLS", 0, 0, 0.0,
                    in.toString(), out.toString(), 0, 0));
            equal("veskarFileEx output", "           A   3549920.7523  5804981.7697     56.3615\n",
                    new String(Files.readAllBytes(out), StandardCharsets.UTF_8));
            equal("veskarFileEx, missing input", 1, Veskar.veskarFileEx(h, "NISA7P_P53", "LSET",
                    0, 0, 0.0, dir.resolve("none.txt").toString(), out.toString(), 0, 0));
            equal("veskarFileEx, null input", 1, Veskar.veskarFileEx(h, "NISA7P_P53", "ETLS", 0,
                    0, 0.0, null, out.toString(), 0, 0));
            equal("veskarFileEx, null output", 2, Veskar.veskarFileEx(h, "NISA7P_P53", "ETLS", 0,
                    0, 0.0, in.toString(), null, 0, 0));
            Files.delete(in);
            Files.delete(out);
            Files.delete(dir);
        } catch (IOException e) {
            check("veskarFileEx files", false, e.toString());
        }
    }

    private void noPatch() {
        final long h = open();
        final KVValue holder = new KVValue();
        equal("getNPossibleStates", 0, Veskar.getNPossibleStates(h, holder));
        equal("count", 0, holder.getCount());
        final KVStateInfo[] states = fresh(1);
        equal("getPossibleStates", 11, Veskar.getPossibleStates(h, states));
        equal("element untouched", 0, states[0].getSetterCalls());
        equal("getPossibleStates (null array)", 11, Veskar.getPossibleStates(h, null));
        equal("set-up", 6, Veskar.veskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0));
        final KVKoord out = filled(7);
        equal("point", 5, Veskar.veskarStructEx2(h, new KVKoord(ETRS[0], ETRS[1], ETRS[2]), out));
        unchanged("out", out, 7);
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    private void duplicatePatches() {
        // The failed start still hands over its half-built handle.
        final KVValue holder = new KVValue();
        equal("veskarInit", 1335, Veskar.veskarInit(holder));
        equal("setValue(long) calls", 1, holder.getHandleCalls());
        final long h = holder.getHandle();
        check("handle", h != 0 && h != -1, String.valueOf(h));
        equal("getNPossibleStates", 0, Veskar.getNPossibleStates(h, holder));
        final int count = holder.getCount();
        check("count below the three files", count > 0 && count < 3, String.valueOf(count));
        final KVStateInfo[] states = fresh(count);
        equal("getPossibleStates", 0, Veskar.getPossibleStates(h, states));
        for (KVStateInfo s : states) {
            equal("state " + s.getId() + " setter calls", 8, s.getSetterCalls());
        }
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    private void holderRefusals() {
        for (Object holder : new Object[] {null, new Object(), "no setValue"}) {
            equal("veskarInit(" + holder + ")", 4, Veskar.veskarInit(holder));
        }
        final long h = open();
        equal("getNPossibleStates(null holder)", 4, Veskar.getNPossibleStates(h, null));
        final KVValue holder = new KVValue();
        equal("getNPossibleStates(null handle)", 4, Veskar.getNPossibleStates(0, holder));
        equal("count of a null handle", 0, holder.getCount());
        equal("veskarDestroy(null handle)", 4, Veskar.veskarDestroy(0));
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    private void stateRefusals() {
        final long h = open();
        equal("null handle", 4, Veskar.getPossibleStates(0, fresh(3)));
        equal("null array", 10, Veskar.getPossibleStates(h, null));
        final KVStateInfo[] shortArray = fresh(2);
        equal("short array", 10, Veskar.getPossibleStates(h, shortArray));
        untouched("short array", shortArray);
        final KVStateInfo[] withNull = fresh(3);
        withNull[1] = null;
        equal("null element", 10, Veskar.getPossibleStates(h, withNull));
        untouched("array with a null element", withNull);
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    private void setUpRefusals() {
        final long h = open();
        equal("null Land", 6, Veskar.veskarStructInit(h, null, "ETLS", 0, 0, 0.0, 0, 0));
        equal("null mode", 7, Veskar.veskarStructInit(h, "NISA7P_P53", null, 0, 0, 0.0, 0, 0));
        equal("null handle", 4, Veskar.veskarStructInit(0, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0));
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    private void pointRefusals() {
        final long h = open();
        equal("set-up", 0, Veskar.veskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0));
        final KVKoord good = new KVKoord(ETRS[0], ETRS[1], ETRS[2]);
        final double[] three = new double[3];
        final Object[][] cases = {
            {"null in", null, filled(7)},
            {"null out", good, null},
            {"in without getters", new Object(), filled(7)},
            {"out without getters", good, "text"},
            {"in with a short xyz", new KVKoord(new double[2], three, three), filled(7)},
            {"in with a null sxyz", new KVKoord(three, null, three), filled(7)},
            {"out with a short rxyz", good, new KVKoord(new double[] {7, 7, 7},
                    new double[] {7, 7, 7}, new double[] {7, 7})},
        };
        for (Object[] c : cases) {
            final String what = (String) c[0];
            equal(what, 4, Veskar.veskarStructEx2(h, c[1], c[2]));
            if (c[2] instanceof KVKoord) unchanged(what + ": out", (KVKoord) c[2], 7);
        }
        equal("null handle", 4, Veskar.veskarStructEx2(0, good, new KVKoord(0, 0, 0)));
        final KVKoord out = new KVKoord(0, 0, 0);
        equal("the good call after the refusals", 0, Veskar.veskarStructEx2(h, good, out));
        nearAll("the good call", GK, out.getXyz(), 2e-4);
        equal("veskarDestroy", 0, Veskar.veskarDestroy(h));
    }

    // ---- helpers ------------------------------------------------------------

    /** A handle from veskarInit, which must succeed. */
    private long open() {
        final KVValue holder = new KVValue();
        equal("veskarInit", 0, Veskar.veskarInit(holder));
        equal("setValue(long) calls", 1, holder.getHandleCalls());
        check("handle", holder.getHandle() != 0 && holder.getHandle() != -1,
                String.valueOf(holder.getHandle()));
        return holder.getHandle();
    }

    private static KVStateInfo[] fresh(int n) {
        final KVStateInfo[] states = new KVStateInfo[n];
        for (int i = 0; i < n; ++i) states[i] = new KVStateInfo();
        return states;
    }

    /** A coordinate whose nine values are all v. */
    private static KVKoord filled(double v) {
        return new KVKoord(new double[] {v, v, v}, new double[] {v, v, v},
                new double[] {v, v, v});
    }

    private void unchanged(String what, KVKoord k, double v) {
        for (double[] a : new double[][] {k.getXyz(), k.getSxyz(), k.getRxyz()}) {
            for (double x : a) check(what + " unchanged", x == v, Arrays.toString(a));
        }
    }

    private void untouched(String what, KVStateInfo[] states) {
        for (KVStateInfo s : states) {
            if (s != null) equal(what + ": no setter called", 0, s.getSetterCalls());
        }
    }

    /** x and y within tolerance, the height within 0.2 mm. */
    private void nearAll(String what, double[] expected, double[] actual, double tolerance) {
        for (int i = 0; i < 3; ++i) {
            check(what + " value " + i,
                    Math.abs(expected[i] - actual[i]) <= (i < 2 ? tolerance : 2e-4),
                    actual[i] + ", expected " + expected[i]);
        }
    }
}
