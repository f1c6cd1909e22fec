package tarvo.veskar;

/**
 * The Java side of the service library's natives. It lies outside the system
 * and holds no logic: handles travel as longs, and the coordinate and holder
 * objects may be of any class that has the methods the natives call.
 */
public final class Veskar {
    private Veskar() {}

    /** Loads the service library from its file (absolute path). */
    public static void load(String path) {
        System.load(path);
    }

    public static native int getDllVersion();

    public static native String veskarGetVersion_();

    /** Hands the new handle to holder.setValue(long), even on failure. */
    public static native int veskarInit(Object holder);

    public static native int veskarDestroy(long handle);

    /** Hands the number of states to holder.setValue(int). */
    public static native int getNPossibleStates(long handle, Object holder);

    /** Fills the first getNPossibleStates elements of states. */
    public static native int getPossibleStates(long handle, KVStateInfo[] states);

    public static native int veskarStructInit(long handle, String land, String mode, int type,
            int reserved1, double height, int reserved2, int strip);

    /** Reads in through getXyz, getSxyz, getRxyz; writes into the arrays out's getters return. */
    public static native int veskarStructEx2(long handle, Object in, Object out);

    public static native int veskarFileEx(long handle, String land, String mode, int type,
            int reserved1, double height, String infile, String outfile, int reserved2,
            int strip);
}
