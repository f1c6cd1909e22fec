package tarvo.veskar;

/**
 * A coordinate as three arrays: x, y, z; sx, sy, sz; rxy, rxz, ryz. The getters
 * return the object's own arrays, so a native writes into them in place.
 */
public class KVKoord {
    private final double[] xyz, sxyz, rxyz;

    public KVKoord(double[] xyz, double[] sxyz, double[] rxyz) {
        this.xyz = xyz;
        this.sxyz = sxyz;
        this.rxyz = rxyz;
    }

    /** A point with standard deviations of 1 mm and no correlations. */
    public KVKoord(double x, double y, double z) {
        this(new double[] {x, y, z}, new double[] {0.001, 0.001, 0.001}, new double[3]);
    }

    public double[] getXyz() { return xyz; }
    public double[] getSxyz() { return sxyz; }
    public double[] getRxyz() { return rxyz; }
}
