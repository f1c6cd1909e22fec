package tarvo.datumcalc;

/** The residuals of one point, x, y and z in metres. */
public class KVResiduals {
    private double rx = Double.NaN, ry = Double.NaN, rz = Double.NaN;

    public void setRx(double v) { rx = v; }
    public void setRy(double v) { ry = v; }
    public void setRz(double v) { rz = v; }

    public double getRx() { return rx; }
    public double getRy() { return ry; }
    public double getRz() { return rz; }
}
