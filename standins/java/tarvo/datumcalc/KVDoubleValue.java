package tarvo.datumcalc;

/** Receives a double from a native. */
public class KVDoubleValue {
    private double value = Double.NaN;

    public void setValue(double v) { value = v; }
    public double getValue() { return value; }
}
