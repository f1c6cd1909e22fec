package tarvo.ravond.kvdgm;

/**
 * The Java side of the height library's natives. It lies outside the system
 * and holds no logic: the handles travel as longs, the owner object is
 * whatever the caller keeps them in.
 */
public final class kvdgm_javaJNI {
    private kvdgm_javaJNI() {}

    static {
        System.loadLibrary("kvdgm");
    }

    static native long kvdgm_GetDGM(int model, String path);

    static native long kvdgm_GetGeoid(int model, String path);

    static native double TRVDGM_Height(long h, Object owner, double lat, double lon, int[] status,
            double[] g1, double[] g2);

    static native double TRVGeoid_Height(long h, Object owner, double lat, double lon,
            int[] status, double[] g1, double[] g2);

    static native int TRVGeoid_Gradient2Rot(long h, Object owner, double lat, double lon,
            double height, double gradNorth, double gradEast, int flags, double[] R);

    static native void delete_TRVDGM(long h);

    static native void delete_TRVGeoid(long h);
}
