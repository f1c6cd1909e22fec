package tarvo.datumcalc;

/**
 * Identical points for the seven-parameter estimation: cartesian points over
 * a region of about 500 km and their images under a known transformation.
 */
final class HelmertFixture {
    /** tx, ty, tz (m), scale (ppm), rx, ry, rz (arc seconds). */
    static final double[] TRUE = {600.0, -600.0, 600.0, 10.0, 3.0, -3.0, 3.0};

    private HelmertFixture() {}

    /**
     * n points between 48 and 52.5 degrees north and 7 and 13.7 degrees east
     * (GRS80), heights 100 to 900 m, spread by a golden-ratio sequence.
     */
    static double[][] region(int n) {
        final double a = 6378137.0, finv = 298.257222101;
        final double[][] points = new double[n][];
        for (int k = 0; k < n; ++k) {
            final double u = (k + 0.5) / n, v = (k * 0.6180339887498949 + 0.3) % 1.0;
            final double lat = (48.0 + 4.5 * u) * Reference.DEG;
            final double lon = (7.0 + 6.7 * v) * Reference.DEG;
            points[k] = Reference.cartesian(a, finv, lat, lon, 100.0 + (k * 317.0) % 800.0);
        }
        return points;
    }

    /** t + (1 + s) rot_z rot_y rot_x x, the rotations exact. */
    static double[] transform(double[] p, double[] x) {
        final double arcsec = Reference.DEG / 3600;
        final double rx = p[4] * arcsec, ry = p[5] * arcsec, rz = p[6] * arcsec;
        final double m = 1.0 + p[3] * 1e-6;
        final double cx = Math.cos(rx), sx = Math.sin(rx), cy = Math.cos(ry), sy = Math.sin(ry);
        final double cz = Math.cos(rz), sz = Math.sin(rz);
        final double[][] r = {{cz * cy, cx * sz + sx * sy * cz, sx * sz - cx * sy * cz},
            {-sz * cy, cx * cz - sx * sy * sz, sx * cz + cx * sy * sz}, {sy, -sx * cy, cx * cy}};
        final double[] y = new double[3];
        for (int i = 0; i < 3; ++i)
            y[i] = p[i] + m * (r[i][0] * x[0] + r[i][1] * x[1] + r[i][2] * x[2]);
        return y;
    }

    static KVCoord[] coordinates(double[][] points) {
        final KVCoord[] c = new KVCoord[points.length];
        for (int k = 0; k < points.length; ++k)
            c[k] = new KVCoord(points[k][0], points[k][1], points[k][2]);
        return c;
    }

    /** dst: the region; src: its image under TRUE, so the estimate is TRUE. */
    static KVCoord[] dst(int n) { return coordinates(region(n)); }

    static KVCoord[] src(int n) {
        final double[][] points = region(n);
        for (int k = 0; k < n; ++k) points[k] = transform(TRUE, points[k]);
        return coordinates(points);
    }

    static KVResiduals[] residuals(int n) {
        final KVResiduals[] r = new KVResiduals[n];
        for (int k = 0; k < n; ++k) r[k] = new KVResiduals();
        return r;
    }
}
