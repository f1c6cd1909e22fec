#!/usr/bin/env python3
"""The main road of the service library as a ctypes caller sees it.

Runs in a test installation of its own that the fixture program prepares
(NISA7P_P53 with constant corrections and a copy of the library, whose path
comes last on the command line). For each sample point of the reference
table it transforms ETRS89 into NISA7P_P53 (ETLS) and the stored
Gauss-Krueger point back (LSET), and closes the round trip ETLS then LSET.
Prints one line per point and exits 1 on any difference beyond the limits.

usage: road_check.py REFERENCE_FILE [SCENARIO] LIBRARY
"""
import ctypes
import math
import sys

LAND = b"NISA7P_P53"
ROAD_LIMIT = 2e-4      # metres, against the oracle (its values carry 1e-6 m)
# ETLS then LSET does not come back exactly: the two directions take the
# DB_REF frame through parameter sets that are not each other's inverse, and
# the oracle's own round trip (its LSET of its ETLS point) misses the start by
# about 1.1e-5 m. The closure may exceed the oracle's by this much (metres).
CLOSURE_LIMIT = 1e-5
EARTH_RADIUS = 6.4e6   # metres per radian, for geographic differences


class DBKoord(ctypes.Structure):
    _fields_ = [(name, ctypes.c_double)
                for name in ("x", "y", "z", "sx", "sy", "sz", "rxy", "rxz", "ryz")]


def record(x, y, z):
    return DBKoord(x, y, z, 0.001, 0.001, 0.001, 0, 0, 0)


def geographic(lat, lon, h):
    return record(math.radians(lat), math.radians(lon), h)


def metres(got, want, is_geographic):
    """The largest of the three differences, in metres."""
    dx, dy, dz = got.x - want.x, got.y - want.y, got.z - want.z
    if is_geographic:
        dx *= EARTH_RADIUS
        dy *= EARTH_RADIUS * math.cos(want.x)
    return max(abs(dx), abs(dy), abs(dz))


def bind(path):
    lib = ctypes.CDLL(path)
    lib.VeskarInit.restype = ctypes.c_void_p
    lib.VeskarInit.argtypes = [ctypes.POINTER(ctypes.c_int)]
    lib.VeskarDestroy.argtypes = [ctypes.c_void_p]
    lib.VeskarStructInit.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p,
                                     ctypes.c_int, ctypes.c_int, ctypes.c_double,
                                     ctypes.c_int, ctypes.c_int]
    lib.VeskarStructEx2.argtypes = [ctypes.c_void_p, ctypes.POINTER(DBKoord),
                                    ctypes.POINTER(DBKoord)]
    return lib


def read_reference(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                cases.append([float(v) for v in line.split()])
    return cases


class Road:
    def __init__(self, lib, handle):
        self.lib, self.handle, self.mode = lib, handle, None

    def transform(self, mode, point):
        if mode != self.mode:
            code = self.lib.VeskarStructInit(self.handle, LAND, mode, 0, 0, 0.0, 0, 0)
            if code != 0:
                raise RuntimeError("set-up %s gave %d" % (mode.decode(), code))
            self.mode = mode
        out = DBKoord()
        code = self.lib.VeskarStructEx2(self.handle, ctypes.byref(point), ctypes.byref(out))
        if code != 0:
            raise RuntimeError("%s gave %d" % (mode.decode(), code))
        return out


def check(road, case):
    lat, lon, h, e, n, H, lat_back, lon_back, h_back = case
    start = geographic(lat, lon, h)
    gk = road.transform(b"ETLS", start)
    etls = metres(gk, record(e, n, H), False)
    lset = metres(road.transform(b"LSET", record(e, n, H)),
                  geographic(lat_back, lon_back, h_back), True)
    closure = metres(road.transform(b"LSET", gk), start, True)
    oracle_closure = metres(geographic(lat_back, lon_back, h_back), start, True)
    ok = (etls <= ROAD_LIMIT and lset <= ROAD_LIMIT
          and closure <= oracle_closure + CLOSURE_LIMIT)
    print("%-4s %9.5f %9.5f  ETLS %.2e m  LSET %.2e m  closure %.2e m (oracle's %.2e m)"
          % ("ok" if ok else "FAIL", lat, lon, etls, lset, closure, oracle_closure))
    return ok


def main():
    reference, library = sys.argv[1], sys.argv[-1]
    lib = bind(library)
    status = ctypes.c_int(-1)
    handle = lib.VeskarInit(ctypes.byref(status))
    if status.value != 0:
        print("VeskarInit gave status %d" % status.value)
        return 1
    try:
        results = [check(Road(lib, handle), case) for case in read_reference(reference)]
    finally:
        lib.VeskarDestroy(handle)
    print("limits: ETLS and LSET %.0e m against the oracle, closure %.0e m beyond the "
          "oracle's" % (ROAD_LIMIT, CLOSURE_LIMIT))
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
