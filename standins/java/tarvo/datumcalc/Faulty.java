package tarvo.datumcalc;

/** Objects that the natives must refuse or stop at, for the checks of their failure paths. */
final class Faulty {
    private Faulty() {}

    /** A coordinate that can be read but not written: it has no setRz. */
    static final class CoordWithoutSetRz {
        public double getX() { return 0.9; }
        public double getY() { return 0.15; }
        public double getZ() { return 0; }
        public double getSx() { return 0; }
        public double getSy() { return 0; }
        public double getSz() { return 0; }
        public double getRx() { return 0; }
        public double getRy() { return 0; }
        public double getRz() { return 0; }

        public void setX(double v) {}
        public void setY(double v) {}
        public void setZ(double v) {}
        public void setSx(double v) {}
        public void setSy(double v) {}
        public void setSz(double v) {}
        public void setRx(double v) {}
        public void setRy(double v) {}
    }

    /** A datum without getDummy2. */
    static final class DatumWithoutDummy2 {
        public String getKeydtm() { return ""; }
        public String getDtmname() { return ""; }
        public String getDtm_ident() { return ""; }
        public double getTra_x() { return 0; }
        public double getTra_y() { return 0; }
        public double getTra_z() { return 0; }
        public double getRot_x() { return 0; }
        public double getRot_y() { return 0; }
        public double getRot_z() { return 0; }
        public double getDtmscale() { return 0; }
        public byte getPrecise() { return 0; }
        public byte getDtmtype() { return 0; }
        public byte getDummy1() { return 0; }
        public int[] getSequence() { return new int[0]; }
    }

    /** Throws from getX when read and from setY when written. */
    static final class ThrowingCoord extends KVCoord {
        private final RuntimeException failure;

        ThrowingCoord(RuntimeException failure) {
            super(0.9, 0.15, 0);
            this.failure = failure;
        }

        @Override
        public double getX() {
            throw failure;
        }
        @Override
        public void setY(double v) {
            throw failure;
        }
    }

    /** Throws from getTra_y. */
    static final class ThrowingDatum extends KVDatum {
        private final RuntimeException failure;

        ThrowingDatum(RuntimeException failure) {
            super(new double[3], new double[3], 0, (byte) 0, (byte) 0);
            this.failure = failure;
        }

        @Override
        public double getTra_y() {
            throw failure;
        }
    }

    /** Throws from setRy. */
    static final class ThrowingResiduals extends KVResiduals {
        private final RuntimeException failure;

        ThrowingResiduals(RuntimeException failure) { this.failure = failure; }

        @Override
        public void setRy(double v) {
            throw failure;
        }
    }

    static final class ThrowingDoubleValue extends KVDoubleValue {
        private final RuntimeException failure;

        ThrowingDoubleValue(RuntimeException failure) { this.failure = failure; }

        @Override
        public void setValue(double v) {
            throw failure;
        }
    }

    static final class ThrowingStringValue extends KVStringValue {
        private final RuntimeException failure;

        ThrowingStringValue(RuntimeException failure) { this.failure = failure; }

        @Override
        public void setValue(String v) {
            throw failure;
        }
    }
}
