package tarvo.datumcalc;

/** Receives a text from a native. */
public class KVStringValue {
    private String value;

    public void setValue(String v) { value = v; }
    public String getValue() { return value; }
}
