package tarvo.datumcalc;

/**
 * A seven-parameter datum: translations in metres, rotations in radians, the
 * scale correction in ppm. precise 1 asks for exact rotations in the order of
 * the sequence; dtmtype 0 is a seven-parameter datum.
 */
public class KVDatum {
    private final double[] tra;
    private final double[] rot;
    private final double scale;
    private final byte precise;
    private final byte dtmtype;

    public KVDatum(double[] tra, double[] rot, double scale, byte precise, byte dtmtype) {
        this.tra = tra.clone();
        this.rot = rot.clone();
        this.scale = scale;
        this.precise = precise;
        this.dtmtype = dtmtype;
    }

    public String getKeydtm() { return ""; }
    public String getDtmname() { return ""; }
    public String getDtm_ident() { return ""; }
    public double getTra_x() { return tra[0]; }
    public double getTra_y() { return tra[1]; }
    public double getTra_z() { return tra[2]; }
    public double getRot_x() { return rot[0]; }
    public double getRot_y() { return rot[1]; }
    public double getRot_z() { return rot[2]; }
    public double getDtmscale() { return scale; }
    public byte getPrecise() { return precise; }
    public byte getDtmtype() { return dtmtype; }
    public byte getDummy1() { return 0; }
    public byte getDummy2() { return 0; }
    public int[] getSequence() { return new int[0]; }
}
