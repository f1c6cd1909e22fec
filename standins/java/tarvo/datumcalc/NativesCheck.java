package tarvo.datumcalc;

import static tarvo.datumcalc.Reference.BESSEL_A;
import static tarvo.datumcalc.Reference.BESSEL_FINV;
import static tarvo.datumcalc.Reference.DEG;
import static tarvo.datumcalc.Reference.WGS84_A;
import static tarvo.datumcalc.Reference.WGS84_FINV;

import java.util.function.Consumer;
import java.util.function.IntSupplier;
import tarvo.checks.Tally;

/**
 * Calls every native of KVDatumcalc in a real virtual machine. Prints each
 * section, one line per failed check and a closing "N passed, N failed";
 * exits non-zero on any failure.
 */
public final class NativesCheck extends Tally {
    // 52 N, 9 E, 100 m with sigmas and correlations, so that every getter and
    // setter carries a value of its own.
    private static final double[] POINT = {52 * DEG, 9 * DEG, 100, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3};
    // The library's own Gauss-Krueger conversion of POINT on Bessel and back,
    // bit for bit; datumcalc_java_tests holds the same values against
    // tr_BLh2HRh and tr_HRh2BLh.
    private static final double[] GK_STRIP3 = {0x1.5fbafab206854p+22, 0x1.ab3fp+21, 0x1.9p+6,
        0x1.47ae147ae147bp-7, 0x1.47ae147ae147bp-6, 0x1.eb851eb851eb8p-6, 0x1.999999999999ap-4,
        0x1.999999999999ap-3, 0x1.3333333333333p-2};
    private static final double[] GK_STRIP3_BACK = {0x1.d0ad2c7c63f7cp-1, 0x1.41b2f769cf0ep-3,
        0x1.9p+6, 0x1.47ae147ae147bp-7, 0x1.47ae147ae147bp-6, 0x1.eb851eb851eb8p-6,
        0x1.999999999999ap-4, 0x1.999999999999ap-3, 0x1.3333333333333p-2};
    private static final double[] GK_STRIP4 = {0x1.5ffd67969cd7ep+22, 0x1.0615f76f07311p+22,
        0x1.9p+6, 0x1.45fab535ee6d3p-7, 0x1.48511bf4207c7p-6, 0x1.eb851eb851eb8p-6,
        0x1.372402dfec8dap-5, 0x1.689b0e5fa848p-3, 0x1.36b8cc4c2c63ap-2};
    private static final double[] GK_STRIP4_BACK = {0x1.d0ad2c7c6404cp-1, 0x1.41b2f769cda54p-3,
        0x1.9p+6, 0x1.47ae147c23f42p-7, 0x1.47ae147c27eb8p-6, 0x1.eb851eb851eb8p-6,
        0x1.99999998731cep-4, 0x1.999999996213p-3, 0x1.333333333769fp-2};
    private static final double UTM_SCALE = 0.9996;
    // The library's meridian arc is a series good to a tenth of a millimetre.
    private static final double ARC_TOLERANCE = 1e-4;

    public static void main(String[] args) {
        final NativesCheck c = new NativesCheck();
        c.section("Gauss-Krueger", c::gaussKrueger);
        c.section("UTM", c::utm);
        c.section("cartesian", c::cartesian);
        c.section("datum", c::datum);
        c.section("Helmert", c::helmert);
        c.section("codes", c::codes);
        c.section("messages", c::messages);
        c.section("exceptions", c::exceptions);
        c.finish();
    }

    // ---- checks -----------------------------------------------------------

    private void code(String what, int expected, int actual) {
        check(what, actual == expected, "code " + actual + ", expected " + expected);
    }

    /** A native called with a pending exception left behind would throw here. */
    private void code(String what, int expected, IntSupplier call) {
        try {
            code(what, expected, call.getAsInt());
        } catch (Throwable t) {
            check(what, false, "threw " + t);
        }
    }

    private void near(String what, double expected, double actual, double tolerance) {
        check(what, Math.abs(actual - expected) <= tolerance,
            actual + ", expected " + expected + " within " + tolerance);
    }

    private void near(String what, double[] expected, double[] actual, double tolerance) {
        for (int i = 0; i < expected.length; ++i)
            near(what + " [" + i + "]", expected[i], actual[i], tolerance);
    }

    private void sameBits(String what, double[] expected, double[] actual) {
        for (int i = 0; i < expected.length; ++i)
            check(what + " [" + i + "]",
                Double.doubleToRawLongBits(expected[i]) == Double.doubleToRawLongBits(actual[i]),
                Double.toHexString(actual[i]) + ", expected " + Double.toHexString(expected[i]));
    }

    private static KVCoord coord(double[] v) {
        return new KVCoord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }

    private static double[] values(KVCoord c) {
        return new double[] {c.getX(), c.getY(), c.getZ(), c.getSx(), c.getSy(), c.getSz(),
            c.getRx(), c.getRy(), c.getRz()};
    }

    private static double[] position(KVCoord c) {
        return new double[] {c.getX(), c.getY(), c.getZ()};
    }

    // ---- conversions ------------------------------------------------------

    private void gaussKrueger() {
        record Row(int strip, double[] forward, double[] back) {}
        // 9 E is the meridian of strip 3: the automatic choice and strip 3
        // forced agree; strip 4 forced puts the point 3 degrees west of its
        // meridian.
        final Row[] rows = {new Row(3, GK_STRIP3, GK_STRIP3_BACK),
            new Row(99, GK_STRIP3, GK_STRIP3_BACK), new Row(-1, GK_STRIP3, GK_STRIP3_BACK),
            new Row(61, GK_STRIP3, GK_STRIP3_BACK), new Row(4, GK_STRIP4, GK_STRIP4_BACK)};
        for (Row r : rows) {
            final String what = "tr_BLh2GK Bessel strip " + r.strip();
            final KVCoord gk = new KVCoord(), back = new KVCoord();
            code(what, 0, KVDatumcalc.tr_BLh2GK(coord(POINT), gk, 1, r.strip()));
            sameBits(what, r.forward(), values(gk));
            code("tr_GK2BLh of " + what, 0, KVDatumcalc.tr_GK2BLh(gk, back, 1, r.strip()));
            sameBits("tr_GK2BLh of " + what, r.back(), values(back));
        }
        near("Bessel northing on the strip's meridian is the meridian arc",
            Reference.meridianArc(BESSEL_A, BESSEL_FINV, POINT[0]), GK_STRIP3[0], ARC_TOLERANCE);

        final KVCoord wgs84 = new KVCoord();
        code("tr_BLh2GK WGS84", 0, KVDatumcalc.tr_BLh2GK(coord(POINT), wgs84, 0, 3));
        near("tr_BLh2GK WGS84 northing", Reference.meridianArc(WGS84_A, WGS84_FINV, POINT[0]),
            wgs84.getX(), ARC_TOLERANCE);
        near("tr_BLh2GK WGS84 easting", 3500000.0, wgs84.getY(), 1e-6);

        // Strip 0 is forced too: 9 degrees east of the zero meridian.
        final KVCoord strip0 = new KVCoord();
        code("tr_BLh2GK strip 0", 0, KVDatumcalc.tr_BLh2GK(coord(POINT), strip0, 1, 0));
        check("tr_BLh2GK strip 0 forced", strip0.getY() > 1e6 && strip0.getY() < 2e6,
            "easting " + strip0.getY());
    }

    private void utm() {
        final KVCoord utm = new KVCoord(), back = new KVCoord();
        code("tr_BLh2UTM", 0, KVDatumcalc.tr_BLh2UTM(coord(POINT), utm));
        near("tr_BLh2UTM northing on the zone's meridian",
            UTM_SCALE * Reference.meridianArc(WGS84_A, WGS84_FINV, POINT[0]), utm.getX(),
            ARC_TOLERANCE);
        near("tr_BLh2UTM easting in zone 32", 32500000.0, utm.getY(), 1e-6);
        code("tr_UTM2BLh", 0, KVDatumcalc.tr_UTM2BLh(utm, back));
        near("tr_UTM2BLh back", POINT, values(back), 1e-12);

        // Off the meridian, in the next zone.
        final KVCoord east = new KVCoord(52.5 * DEG, 13.4 * DEG, 40), eastUtm = new KVCoord();
        final KVCoord eastBack = new KVCoord();
        code("tr_BLh2UTM at 13.4 E", 0, KVDatumcalc.tr_BLh2UTM(east, eastUtm));
        check("tr_BLh2UTM at 13.4 E in zone 33", (int) (eastUtm.getY() / 1e6) == 33,
            "easting " + eastUtm.getY());
        code("tr_UTM2BLh at 13.4 E", 0, KVDatumcalc.tr_UTM2BLh(eastUtm, eastBack));
        near("tr_UTM2BLh at 13.4 E back", position(east), position(eastBack), 1e-11);
    }

    private void cartesian() {
        final KVCoord xyz = new KVCoord(), back = new KVCoord();
        code("tr_BLh2XYZ", 0, KVDatumcalc.tr_BLh2XYZ(coord(POINT), xyz));
        near("tr_BLh2XYZ", Reference.cartesian(WGS84_A, WGS84_FINV, POINT[0], POINT[1], POINT[2]),
            position(xyz), 1e-6);
        code("tr_XYZ2BLh", 0, KVDatumcalc.tr_XYZ2BLh(xyz, back));
        near("tr_XYZ2BLh back", new double[] {POINT[0], POINT[1]}, position(back), 1e-12);
        near("tr_XYZ2BLh back height", POINT[2], back.getZ(), 1e-6);
    }

    private void datum() {
        final double[] t = {100.0, -50.0, 200.0};
        final double arcsec = DEG / 3600;
        final double[] r = {2 * arcsec, -1 * arcsec, 3 * arcsec};
        final double ppm = 5.0, m = 1 + ppm * 1e-6;
        final double[] x = {3900000.0, 600000.0, 5000000.0};
        final double[] none = {0, 0, 0};
        final double[] minusR = {-r[0], -r[1], -r[2]};
        final double[] shifted = {x[0] - t[0], x[1] - t[1], x[2] - t[2]};
        // precise 1 without a rotation order applies no rotation; back is the
        // small-angle matrix of the negated angles.
        record Row(String what, int precise, double[] forward, double[] back) {}
        final Row[] rows = {
            new Row("small-angle", 0, Reference.smallAngle(t, r, m, x),
                Reference.smallAngle(none, minusR, 1 / m, shifted)),
            new Row("precise without order", 1, Reference.smallAngle(t, none, m, x),
                Reference.smallAngle(none, none, 1 / m, shifted)),
        };
        for (Row row : rows) {
            final KVDatum dtm = new KVDatum(t, r, ppm, (byte) row.precise(), (byte) 0);
            final KVCoord out = new KVCoord(), back = new KVCoord();
            code("tr_ECF7XYZ " + row.what(), 0,
                KVDatumcalc.tr_ECF7XYZ(new KVCoord(x[0], x[1], x[2]), dtm, out));
            near("tr_ECF7XYZ " + row.what(), row.forward(), position(out), 1e-6);
            code("tr_XYZ7ECF " + row.what(), 0,
                KVDatumcalc.tr_XYZ7ECF(new KVCoord(x[0], x[1], x[2]), dtm, back));
            near("tr_XYZ7ECF " + row.what(), row.back(), position(back), 1e-6);
        }
    }

    // ---- estimation -------------------------------------------------------

    /** Counts what the natives write into a point. */
    private static final class CountingCoord extends KVCoord {
        int writes;

        CountingCoord(KVCoord c) { super(c.getX(), c.getY(), c.getZ()); }

        @Override
        public void setX(double v) {
            ++writes;
            super.setX(v);
        }
        @Override
        public void setY(double v) {
            ++writes;
            super.setY(v);
        }
        @Override
        public void setZ(double v) {
            ++writes;
            super.setZ(v);
        }
        @Override
        public void setSx(double v) {
            ++writes;
            super.setSx(v);
        }
        @Override
        public void setSy(double v) {
            ++writes;
            super.setSy(v);
        }
        @Override
        public void setSz(double v) {
            ++writes;
            super.setSz(v);
        }
        @Override
        public void setRx(double v) {
            ++writes;
            super.setRx(v);
        }
        @Override
        public void setRy(double v) {
            ++writes;
            super.setRy(v);
        }
        @Override
        public void setRz(double v) {
            ++writes;
            super.setRz(v);
        }
    }

    private static double[] residual(KVResiduals r) {
        return new double[] {r.getRx(), r.getRy(), r.getRz()};
    }

    private void helmert() {
        final int n = 7;
        final double[] par = new double[7];
        final KVDoubleValue s0 = new KVDoubleValue();
        final KVResiduals[] r1 = HelmertFixture.residuals(n), r2 = HelmertFixture.residuals(n);
        code("comp7p", 0,
            KVDatumcalc.comp7p(HelmertFixture.src(n), HelmertFixture.dst(n), par, s0, r1, r2));
        near("comp7p parameters", HelmertFixture.TRUE, par, 1e-6);
        near("comp7p s0 without noise", 0, s0.getValue(), 1e-6);
        for (int k = 0; k < n; ++k) {
            near("comp7p r1 of point " + k, new double[3], residual(r1[k]), 1e-6);
            near("comp7p r2 of point " + k, new double[3], residual(r2[k]), 1e-6);
        }

        // One point 5 cm off in x: its x residual stands out in set 1, and
        // set 2 takes the opposite share.
        final KVCoord[] src = HelmertFixture.src(n);
        src[0].setX(src[0].getX() + 0.05);
        final KVDoubleValue s0Off = new KVDoubleValue();
        code("comp7p with a point off", 0,
            KVDatumcalc.comp7p(src, HelmertFixture.dst(n), par, s0Off, r1, r2));
        check("comp7p s0 with a point off", s0Off.getValue() > 0.1, "s0 " + s0Off.getValue());
        double largest = 0;
        for (int k = 0; k < n; ++k) {
            final double[] a = residual(r1[k]), b = residual(r2[k]);
            for (int i = 0; i < 3; ++i) {
                if (k != 0 || i != 0)
                    largest = Math.max(largest, Math.abs(a[i]));
                near("comp7p r2 against r1 of point " + k + " [" + i + "]", -a[i], b[i], 1e-6);
            }
        }
        check("comp7p x residual of the point off", r1[0].getRx() > 2 * largest,
            r1[0].getRx() + " against " + largest);

        // comp7px estimating all seven: the same estimation, and every point of
        // dst written back whole and unchanged.
        final KVCoord[] dst = HelmertFixture.dst(n);
        final CountingCoord[] counted = new CountingCoord[n];
        for (int k = 0; k < n; ++k) counted[k] = new CountingCoord(dst[k]);
        final double[] parX = new double[7];
        final KVDoubleValue s0X = new KVDoubleValue();
        final KVResiduals[] r1X = HelmertFixture.residuals(n), r2X = HelmertFixture.residuals(n);
        code("comp7px", 0,
            KVDatumcalc.comp7px(HelmertFixture.src(n), counted, false, parX, s0X, r1X, r2X));
        near("comp7px parameters", HelmertFixture.TRUE, parX, 1e-6);
        near("comp7px s0", 0, s0X.getValue(), 1e-6);
        near("comp7px r1 of point 0", new double[3], residual(r1X[0]), 1e-6);
        for (int k = 0; k < n; ++k) {
            check("comp7px writes dst point " + k + " back", counted[k].writes == 9,
                counted[k].writes + " values");
            near("comp7px dst point " + k, values(dst[k]), values(counted[k]), 0);
        }

        // fix holds all seven near zero, far from the 600 m of the estimate.
        final double[] held = new double[7];
        code("comp7px fixed", 0,
            KVDatumcalc.comp7px(HelmertFixture.src(n), HelmertFixture.dst(n), true, held,
                new KVDoubleValue(), null, null));
        near("comp7px fixed parameters", new double[7], held, 1.0);
    }

    // ---- codes, messages and exceptions ------------------------------------

    private void codes() {
        final KVCoord[] four = HelmertFixture.dst(4), five = HelmertFixture.dst(5);
        final KVResiduals[] res = HelmertFixture.residuals(4);
        final KVDoubleValue s0 = new KVDoubleValue();
        final double[] par = new double[7], six = {1, 2, 3, 4, 5, 6};
        final Object[] withNull = {four[0], four[1], null, four[3]};
        final Object[] noGetters = {four[0], new Object(), four[2], four[3]};
        // Serves as points that cannot be written and as residuals.
        final Object[] withoutSetRz = new Object[4];
        for (int k = 0; k < 4; ++k) withoutSetRz[k] = new Faulty.CoordWithoutSetRz();
        final KVResiduals[] three = HelmertFixture.residuals(3);
        final Object noDummy2 = new Faulty.DatumWithoutDummy2();
        final Object[] residualsWithNull = {res[0], null, res[2], res[3]};
        final KVDatum dtm = new KVDatum(new double[3], new double[3], 0, (byte) 0, (byte) 0);
        final RuntimeException unread = new RuntimeException("in read before out was checked");

        record Row(String what, int expected, IntSupplier call) {}
        final Row[] rows = {
            new Row("comp7p of 4 and 5 points", -22,
                () -> KVDatumcalc.comp7p(four, five, par, s0, null, null)),
            new Row("comp7p with r1 shorter than the points", -22,
                () -> KVDatumcalc.comp7p(four, four, par, s0, three, null)),
            new Row("comp7px with r2 shorter than the points", -22,
                () -> KVDatumcalc.comp7px(four, four, false, par, s0, null, three)),
            new Row("comp7p without src", -21,
                () -> KVDatumcalc.comp7p(null, four, par, s0, null, null)),
            new Row("comp7p without dst", -21,
                () -> KVDatumcalc.comp7p(four, null, par, s0, null, null)),
            new Row("comp7p with a null point", -101,
                () -> KVDatumcalc.comp7p(four, withNull, par, s0, null, null)),
            new Row("comp7p with a point without getters", -113,
                () -> KVDatumcalc.comp7p(noGetters, four, par, s0, null, null)),
            new Row("comp7p without par", -165,
                () -> KVDatumcalc.comp7p(four, four, null, s0, null, null)),
            new Row("comp7p with a text holder for s0", -153,
                () -> KVDatumcalc.comp7p(four, four, par, new KVStringValue(), null, null)),
            new Row("comp7p without s0", -151,
                () -> KVDatumcalc.comp7p(four, four, par, null, null, null)),
            new Row("comp7p with residuals without setRz", -164,
                () -> KVDatumcalc.comp7p(four, four, par, s0, withoutSetRz, null)),
            new Row("comp7p with a null residual object", -164,
                () -> KVDatumcalc.comp7p(four, four, par, s0, null, residualsWithNull)),
            new Row("comp7px without par", -161,
                () -> KVDatumcalc.comp7px(four, four, false, null, s0, null, null)),
            new Row("comp7px with par of length 6", -163,
                () -> KVDatumcalc.comp7px(four, four, false, six, s0, null, null)),
            new Row("comp7px writing back into points without setRz", -113,
                () -> KVDatumcalc.comp7px(withoutSetRz, withoutSetRz, false, par, s0, null, null)),
            new Row("tr_BLh2GK without in", -31,
                () -> KVDatumcalc.tr_BLh2GK(null, new KVCoord(), 1, 3)),
            new Row("tr_BLh2UTM without out, in unread", -33,
                () -> KVDatumcalc.tr_BLh2UTM(new Faulty.ThrowingCoord(unread), null)),
            new Row("tr_BLh2XYZ from an object without getters", -113,
                () -> KVDatumcalc.tr_BLh2XYZ(new Object(), new KVCoord())),
            new Row("tr_BLh2UTM into a coordinate without setRz", -113,
                () -> KVDatumcalc.tr_BLh2UTM(coord(POINT), new Faulty.CoordWithoutSetRz())),
            new Row("tr_ECF7XYZ without in", -31,
                () -> KVDatumcalc.tr_ECF7XYZ(null, null, new KVCoord())),
            new Row("tr_ECF7XYZ without datum", -32,
                () -> KVDatumcalc.tr_ECF7XYZ(coord(POINT), null, new KVCoord())),
            new Row("tr_XYZ7ECF without out", -111,
                () -> KVDatumcalc.tr_XYZ7ECF(coord(POINT), dtm, null)),
            new Row("tr_ECF7XYZ with a datum without getDummy2", -185,
                () -> KVDatumcalc.tr_ECF7XYZ(coord(POINT), noDummy2, new KVCoord())),
            new Row("tr_XYZ7ECF with a coordinate as datum", -185,
                () -> KVDatumcalc.tr_XYZ7ECF(coord(POINT), new KVCoord(), new KVCoord())),
            new Row("getErrorMessage without holder", -99,
                () -> KVDatumcalc.getErrorMessage(-31, null)),
            new Row("getErrorMessage into a double holder", -133,
                () -> KVDatumcalc.getErrorMessage(-31, new KVDoubleValue())),
            new Row("getShrdDatum", -100, KVDatumcalc::getShrdDatum),
        };
        for (Row row : rows) code(row.what(), row.expected(), row.call());

        // The length is found wrong once the estimation has run; nothing is
        // written then.
        final double[] short6 = {1, 2, 3, 4, 5, 6};
        final KVDoubleValue untouched = new KVDoubleValue();
        final KVResiduals[] unwritten = HelmertFixture.residuals(4);
        code("comp7p with par of length 6", -167,
            () -> KVDatumcalc.comp7p(four, four, short6, untouched, unwritten, null));
        near("comp7p with par of length 6 leaves par", new double[] {1, 2, 3, 4, 5, 6}, short6, 0);
        check("comp7p with par of length 6 leaves s0", Double.isNaN(untouched.getValue()),
            "s0 " + untouched.getValue());
        check("comp7p with par of length 6 leaves r1", Double.isNaN(unwritten[0].getRx()),
            "rx " + unwritten[0].getRx());
    }

    private void messages() {
        record Row(int code, String text) {}
        final Row[] rows = {
            new Row(-31, "Nullpointer given for input coordiante"),
            new Row(-102, "Unable to find java coordinate class"),
            new Row(-112, "Unable to find java coordinate class"),
            new Row(-153, "Unable to find method id for setValue of  KVDoubleValue"),
            new Row(-165, "Invalid java array"),
            new Row(-184, "Unable fo find class for JAVA KVDatum"),
            new Row(-11, "Unable to create object for class LUSKSystemDatum"),
            new Row(-192, "Unable find object class"),
            new Row(-168, "Undefined error"),
            new Row(0, "Undefined error"),
        };
        for (Row row : rows) {
            final KVStringValue text = new KVStringValue();
            final String what = "getErrorMessage(" + row.code() + ")";
            code(what, 0, () -> KVDatumcalc.getErrorMessage(row.code(), text));
            check(what, row.text().equals(text.getValue()), "\"" + text.getValue() + "\"");
        }
    }

    /**
     * An exception of a called Java method stops the native and reaches the
     * caller unchanged; -Xcheck:jni reports any further call into Java.
     */
    private void exceptions() {
        final KVCoord[] four = HelmertFixture.dst(4);
        record Row(String what, Consumer<RuntimeException> call) {}
        final Row[] rows = {
            new Row("tr_BLh2UTM reading in",
                e -> KVDatumcalc.tr_BLh2UTM(new Faulty.ThrowingCoord(e), new KVCoord())),
            new Row("tr_BLh2GK writing out",
                e -> KVDatumcalc.tr_BLh2GK(coord(POINT), new Faulty.ThrowingCoord(e), 1, 3)),
            new Row("tr_ECF7XYZ reading the datum",
                e
                -> KVDatumcalc.tr_ECF7XYZ(
                    coord(POINT), new Faulty.ThrowingDatum(e), new KVCoord())),
            new Row("comp7p reading dst",
                e
                -> KVDatumcalc.comp7p(four,
                    new Object[] {four[0], four[1], new Faulty.ThrowingCoord(e), four[3]},
                    new double[7], new KVDoubleValue(), null, null)),
            new Row("comp7p setting s0",
                e
                -> KVDatumcalc.comp7p(
                    four, four, new double[7], new Faulty.ThrowingDoubleValue(e), null, null)),
            new Row("comp7px writing r2",
                e
                -> KVDatumcalc.comp7px(four, four, false, new double[7], new KVDoubleValue(), null,
                    new Object[] {new KVResiduals(), new Faulty.ThrowingResiduals(e),
                        new KVResiduals(), new KVResiduals()})),
            new Row("getErrorMessage setting the text",
                e -> KVDatumcalc.getErrorMessage(-31, new Faulty.ThrowingStringValue(e))),
        };
        for (Row row : rows) {
            final String what = row.what();
            final RuntimeException thrown = new RuntimeException(what);
            try {
                row.call().accept(thrown);
                check(what, false, "returned without the exception");
            } catch (Throwable t) {
                check(what, t == thrown, "caught " + t);
            }
        }
    }
}
