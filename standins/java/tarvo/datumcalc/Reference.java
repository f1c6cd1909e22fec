package tarvo.datumcalc;

/** Geodesy written out independently of the library, as the reference of the checks. */
final class Reference {
    static final double DEG = Math.PI / 180;
    static final double BESSEL_A = 6377397.155, BESSEL_FINV = 299.1528128;
    static final double WGS84_A = 6378137.0, WGS84_FINV = 298.257223564;

    private Reference() {}

    /**
     * Meridian arc from the equator to lat, by Simpson's rule on the meridian's radius of
     * curvature.
     */
    static double meridianArc(double a, double finv, double lat) {
        final double f = 1 / finv, e2 = f * (2 - f);
        final int steps = 20000;
        final double h = lat / steps;
        double sum = 0;
        for (int i = 0; i <= steps; ++i) {
            final double s = Math.sin(i * h);
            final double m = a * (1 - e2) / Math.pow(1 - e2 * s * s, 1.5);
            sum += m * (i == 0 || i == steps ? 1 : i % 2 == 1 ? 4 : 2);
        }
        return sum * h / 3;
    }

    /** Geographic (radians, metres) to cartesian coordinates. */
    static double[] cartesian(double a, double finv, double lat, double lon, double h) {
        final double f = 1 / finv, e2 = f * (2 - f);
        final double n = a / Math.sqrt(1 - e2 * Math.sin(lat) * Math.sin(lat));
        return new double[] {(n + h) * Math.cos(lat) * Math.cos(lon),
            (n + h) * Math.cos(lat) * Math.sin(lon), (n * (1 - e2) + h) * Math.sin(lat)};
    }

    /** t + m R x with the small-angle rotation R of angles r (radians). */
    static double[] smallAngle(double[] t, double[] r, double m, double[] x) {
        return new double[] {t[0] + m * (x[0] + r[2] * x[1] - r[1] * x[2]),
            t[1] + m * (-r[2] * x[0] + x[1] + r[0] * x[2]),
            t[2] + m * (r[1] * x[0] - r[0] * x[1] + x[2])};
    }
}
