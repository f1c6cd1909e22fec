package tarvo.datumcalc;

/**
 * The Java face of the datum library: native declarations only, served by
 * libdatumcalc. Every native returns 0 or a code that getErrorMessage turns
 * into text. The natives find the methods of the objects they receive by
 * name, so any class with the methods of KVCoord, KVDatum, KVResiduals,
 * KVDoubleValue or KVStringValue serves.
 */
public final class KVDatumcalc {
    static { System.loadLibrary("datumcalc"); }

    private KVDatumcalc() {}

    /** Seven parameters (tx, ty, tz m, scale ppm, rx, ry, rz arc seconds) that map dst onto src. */
    public static native int comp7p(
        Object[] src, Object[] dst, double[] par, Object s0, Object[] r1, Object[] r2);
    /** As comp7p; fix holds all seven parameters at zero. dst is written back. */
    public static native int comp7px(
        Object[] src, Object[] dst, boolean fix, double[] par, Object s0, Object[] r1, Object[] r2);

    public static native int getErrorMessage(int code, Object message);
    public static native int getShrdDatum();

    /** ell 1: Bessel, else WGS84; strip 0 to 60 forced, else chosen by the point. */
    public static native int tr_BLh2GK(Object in, Object out, int ell, int strip);
    public static native int tr_GK2BLh(Object in, Object out, int ell, int strip);
    public static native int tr_BLh2UTM(Object in, Object out);
    public static native int tr_UTM2BLh(Object in, Object out);
    public static native int tr_BLh2XYZ(Object in, Object out);
    public static native int tr_XYZ2BLh(Object in, Object out);
    public static native int tr_ECF7XYZ(Object in, Object dtm, Object out);
    public static native int tr_XYZ7ECF(Object in, Object dtm, Object out);
}
