#!/usr/bin/env python3
"""Expected corrections of the residual interpolation, computed independently.

Writes stoch_part_expected.inc: 20 reference points (computed and target
coordinates) and 10 query points with the coordinates they must have after
the correction. Run: python3 stoch_part_expected.py > stoch_part_expected.inc
"""
import math
import random
import struct

DISTANCE = 50.0      # influence distance D (m)
CORR_LEN = 100.0     # correlation length L (m)
Y_FACTOR = 1.3       # scales y differences


def single(v):
    """v rounded to single precision and widened back."""
    return struct.unpack('<f', struct.pack('<f', v))[0]


def references():
    rnd = random.Random(30)
    refs = []
    for i in range(20):
        base_x = 5900000.0 if i < 10 else 3500000.0
        cx = base_x + round(rnd.uniform(-300, 300), 3)
        cy = 440000.0 + round(rnd.uniform(-300, 300), 3)
        cz = round(rnd.uniform(40, 120), 3)
        tx = cx + round(rnd.uniform(-0.05, 0.05), 4)
        ty = cy + round(rnd.uniform(-0.05, 0.05), 4)
        tz = cz + round(rnd.uniform(-0.05, 0.05), 4)
        refs.append(('P%02d' % i, (cx, cy, cz), (tx, ty, tz)))
    return refs


def correct(refs, q, keep_height):
    """Steps 1 to 9 of the interpolation; the corrected point and the flag."""
    res = [(t[0] - c[0], t[1] - c[1], t[2] - c[2]) for _, c, t in refs]
    n = len(res)
    mean = [sum(r[k] for r in res) / n for k in range(3)]
    px, py = single(q[0]), single(q[1])
    far_limit = (20 * CORR_LEN) ** 2
    eps = math.exp(-20.0)
    nearest = 1e99
    w = 0.0
    s = [0.0, 0.0, 0.0]
    k = 0
    f = [0.0, 0.0, 0.0]
    for (_, c, _), r in zip(refs, res):
        ey = abs(py - c[1]) * Y_FACTOR
        ex = px - c[0]
        d2 = ey * ey + ex * ex
        nearest = min(nearest, d2)
        if d2 >= far_limit:
            k += 1
            for j in range(3):
                f[j] += r[j]
        else:
            wi = math.exp(-math.sqrt(d2) / CORR_LEN)
            w += wi
            for j in range(3):
                s[j] += wi * r[j]
    if k > 0:
        w += k * eps
        for j in range(3):
            s[j] += eps * f[j]
    interp = [v / w for v in s] if w > 0.1 * eps else [0.0, 0.0, 0.0]
    out = [q[0] + (interp[0] - mean[0]), q[1] + (interp[1] - mean[1]), q[2]]
    if not keep_height:
        out[2] = q[2] + (interp[2] - mean[2])
    return out, DISTANCE * DISTANCE >= nearest


def queries(refs):
    own = refs[3][1]
    return [
        ((5900000.3, refs[1][1][1] + 0.2, 50.0), False, 'float rounding to .5'),
        ((3500000.123, refs[12][1][1] - 0.4, 60.0), False, 'float rounding to .0'),
        (own, False, 'at a reference position'),
        ((5900000.0 + 5000.0, 440000.0, 70.0), False, 'beyond 20 L'),
        ((refs[5][1][0] + 12.5, refs[5][1][1] - 7.25, 80.0), True, 'keepHeight'),
        ((refs[5][1][0] + 12.5, refs[5][1][1] - 7.25, 80.0), False, 'as before, z corrected'),
        ((5900000.0 + 700.0, 440000.0 + 100.0, 90.0), False, 'outside D, inside 20 L'),
        ((3500000.0 + 10.0, 440000.0 - 20.0, 10.0), False, 'between references'),
        ((refs[17][1][0] - 3.0, refs[17][1][1] + 40.0, 0.0), False, 'y factor decides'),
        ((5900000.0 - 1500.0, 440000.0 + 900.0, -5.0), False, 'near the far limit'),
    ]


def main():
    refs = references()
    print('// Made by stoch_part_expected.py; do not edit.')
    print('constexpr double kExpDistance = %r;' % DISTANCE)
    print('constexpr double kExpCorrLen = %r;' % CORR_LEN)
    print('constexpr double kExpYFactor = %r;' % Y_FACTOR)
    print('const ExpRef kExpRefs[] = {')
    for name, c, t in refs:
        print('    {"%s", {%r, %r, %r}, {%r, %r, %r}},' % ((name,) + c + t))
    print('};')
    print('const ExpQuery kExpQueries[] = {')
    for q, keep, what in queries(refs):
        out, inside = correct(refs, q, keep)
        print('    {"%s", {%r, %r, %r}, %s, {%r, %r, %r}, %s},' %
              ((what,) + tuple(q) + ('true' if keep else 'false',) + tuple(out) +
               ('true' if inside else 'false',)))
    print('};')


main()
