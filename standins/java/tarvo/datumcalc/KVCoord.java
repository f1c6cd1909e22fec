package tarvo.datumcalc;

/**
 * One coordinate with its accuracy: latitude and longitude in radians, metric
 * values in metres, standard deviations in metres and the three correlations
 * (rx: xy, ry: xz, rz: yz).
 */
public class KVCoord {
    private double x, y, z, sx, sy, sz, rx, ry, rz;

    public KVCoord() {}

    public KVCoord(double x, double y, double z) {
        this.x = x;
        this.y = y;
        this.z = z;
    }

    public KVCoord(double x, double y, double z, double sx, double sy, double sz, double rx,
        double ry, double rz) {
        this(x, y, z);
        this.sx = sx;
        this.sy = sy;
        this.sz = sz;
        this.rx = rx;
        this.ry = ry;
        this.rz = rz;
    }

    public double getX() { return x; }
    public double getY() { return y; }
    public double getZ() { return z; }
    public double getSx() { return sx; }
    public double getSy() { return sy; }
    public double getSz() { return sz; }
    public double getRx() { return rx; }
    public double getRy() { return ry; }
    public double getRz() { return rz; }

    public void setX(double v) { x = v; }
    public void setY(double v) { y = v; }
    public void setZ(double v) { z = v; }
    public void setSx(double v) { sx = v; }
    public void setSy(double v) { sy = v; }
    public void setSz(double v) { sz = v; }
    public void setRx(double v) { rx = v; }
    public void setRy(double v) { ry = v; }
    public void setRz(double v) { rz = v; }
}
