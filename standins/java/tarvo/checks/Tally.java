package tarvo.checks;

/**
 * What the check programs of the natives share: one line per failed check,
 * a line per section, a closing "N passed, N failed" and an exit status that
 * is non-zero on any failure.
 */
public class Tally {
    private int passed, failed;

    /** Runs checks; a throw ends the section and counts as a failure. */
    protected void section(String name, Runnable checks) {
        final int before = failed;
        try {
            checks.run();
        } catch (Throwable t) {
            check(name, false, "stopped by " + t);
        }
        System.out.println(name + ": " + (failed == before ? "passed" : "FAILED"));
    }

    protected void check(String what, boolean ok, String detail) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.out.println("FAILED " + what + ": " + detail);
        }
    }

    protected void equal(String what, Object expected, Object actual) {
        check(what, expected.equals(actual), actual + ", expected " + expected);
    }

    /** Prints the closing line and ends the program. */
    protected void finish() {
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
