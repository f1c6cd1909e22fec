package tarvo.veskar;

/** Receives a handle (long) or a count (int) from a native. */
public class KVValue {
    private long handle = -1;
    private int count = -1;
    private int handleCalls;

    public void setValue(long v) { handle = v; ++handleCalls; }
    public void setValue(int v) { count = v; }

    public long getHandle() { return handle; }
    public int getCount() { return count; }
    public int getHandleCalls() { return handleCalls; }
}
