#!/usr/bin/env python3
"""Expected X coefficients of the batch grid estimation on the 2 x 2
partition of partition_fixture.h (N = 1000, m = n = 3), computed exactly with
fractions: minimise sum (l - a x)^2 / qll + sum x^2 / apr subject to the
order-0 continuity constraints C x = 0, as one KKT system. Writes the point
files of the two areas and the expected values:
    python3 tr_model_batch_expected.py > tr_model_batch_expected.inc
"""
from fractions import Fraction as F

N = 1000
M = 3  # coefficients per row (v degree + 1)
NR = 3  # rows (u degree + 1)
QLL = F("1.6e-5")
S_APR = F("0.09")
SHIFT_APR = F("0.01")
SIGMAS = ("0.004", "0.005", "0.01")
CELLS = [(r, c) for r in range(2) for c in range(2)]


def name(r, c):
    return "A_%d_%d" % (r, c)


def lcg(state):
    return (state * 1103515245 + 12345) % 2147483648


def make_points(prefix, per_cell, seed):
    """(name, x, y) at integer positions strictly inside the cells."""
    pts = []
    s = seed
    k = 0
    for r, c in CELLS:
        for _ in range(per_cell):
            s = lcg(s)
            x = 2 * N * c + 1 + s % (2 * N - 2)
            s = lcg(s)
            y = 2 * N * r + 1 + s % (2 * N - 2)
            pts.append(("%s%d" % (prefix, k), x, y))
            k += 1
    return pts


def delta(x, y, k, component):
    """The smooth field plus a small deterministic noise, as text."""
    noise = ((k * 37 + component * 5) % 11 - 5) * 1e-4
    d = 0.05 + 2e-6 * x - 1e-6 * y + noise + 0.01 * component
    return d


def target_text(pts, sigmas):
    lines = []
    for k, (n, x, y) in enumerate(pts):
        values = ["%.6f" % (v + delta(x, y, k, comp)) for comp, v in enumerate((x, y, 40))]
        if sigmas:
            values += list(SIGMAS)
        lines.append(" ".join([n] + values))
    return "\n".join(lines) + "\n"


def source_text(pts):
    return "\n".join("%s %d %d 40" % p for p in pts) + "\n"


def basis(cell, x, y):
    r, c = cell
    x0 = (2 * c + 1) * N
    y0 = (2 * r + 1) * N
    u = F(x - x0) / N
    v = F(y - y0) / N
    return [u ** i * v ** j for i in range(NR) for j in range(M)]


def cell_of(x, y):
    return (int(y // (2 * N)), int(x // (2 * N)))


def solve(A, b):
    """Exact Gaussian elimination of the square system A z = b."""
    n = len(b)
    A = [row[:] + [b[i]] for i, row in enumerate(A)]
    for col in range(n):
        piv = next(r for r in range(col, n) if A[r][col] != 0)
        A[col], A[piv] = A[piv], A[col]
        inv = 1 / A[col][col]
        A[col] = [v * inv for v in A[col]]
        for r in range(n):
            if r != col and A[r][col] != 0:
                f = A[r][col]
                A[r] = [a - f * p for a, p in zip(A[r], A[col])]
    return [A[i][n] for i in range(n)]


def independent(rows):
    """The rows that add to the rank, in order."""
    basis_rows = []  # (pivot, row) in echelon form
    kept = []
    for row in rows:
        v = row[:]
        for piv, br in basis_rows:
            if v[piv] != 0:
                f = v[piv] / br[piv]
                v = [a - f * b for a, b in zip(v, br)]
        nz = next((i for i, a in enumerate(v) if a != 0), None)
        if nz is not None:
            basis_rows.append((nz, v))
            kept.append(row)
    return kept


def main():
    plain = make_points("P", 6, 7)
    sig = make_points("S", 4, 99)
    ncoef = len(CELLS) * M * NR
    nparam = ncoef + 2
    start = {cell: i * M * NR for i, cell in enumerate(CELLS)}
    normal = [[F(0)] * nparam for _ in range(nparam)]
    rhs = [F(0)] * nparam
    for i in range(ncoef):
        normal[i][i] += 1 / S_APR
    for i in (ncoef, ncoef + 1):
        normal[i][i] += 1 / SHIFT_APR
    for shift, pts, sigmas in ((ncoef, plain, False), (ncoef + 1, sig, True)):
        targets = target_text(pts, sigmas).split("\n")
        for (n, x, y), line in zip(pts, targets):
            tx = float(line.split()[1])
            l = F(tx) - x
            qll = F(SIGMAS[0]) ** 2 if sigmas else QLL
            a = [F(0)] * nparam
            cell = cell_of(x, y)
            for k, value in enumerate(basis(cell, x, y)):
                a[start[cell] + k] = value
            a[shift] = F(1)
            for i in range(nparam):
                if a[i] == 0:
                    continue
                rhs[i] += a[i] * l / qll
                for j in range(nparam):
                    normal[i][j] += a[i] * a[j] / qll
    # Inner lines: NBR the cell below (horizontal) or right (vertical).
    lines = []
    for c in range(2):  # horizontal line y = 2N between rows 0 and 1
        lines.append(((0, c), (1, c), (2 * N * c, 2 * N), (2 * N * (c + 1), 2 * N)))
    for r in range(2):  # vertical line x = 2N between columns 0 and 1
        lines.append(((r, 1), (r, 0), (2 * N, 2 * N * r), (2 * N, 2 * N * (r + 1))))
    constraints = []
    for p, q, (x1, y1), (x2, y2) in lines:
        for t in (F(0), F(1), F(1, 2)):
            x = x1 + t * (x2 - x1)
            y = y1 + t * (y2 - y1)
            a = [F(0)] * nparam
            for k, value in enumerate(basis(p, x, y)):
                a[start[p] + k] += value
            for k, value in enumerate(basis(q, x, y)):
                a[start[q] + k] -= value
            constraints.append(a)
    kept = independent(constraints)
    size = nparam + len(kept)
    kkt = [[F(0)] * size for _ in range(size)]
    for i in range(nparam):
        kkt[i][:nparam] = normal[i]
    for k, a in enumerate(kept):
        for i in range(nparam):
            kkt[nparam + k][i] = a[i]
            kkt[i][nparam + k] = a[i]
    z = solve(kkt, rhs + [F(0)] * len(kept))
    print("// Generated by tr_model_batch_expected.py; do not edit.")
    for label, text in (("kSourcePlain", source_text(plain)),
                        ("kTargetPlain", target_text(plain, False)),
                        ("kSourceSigma", source_text(sig)),
                        ("kTargetSigma", target_text(sig, True))):
        print('const char* const %s = R"(%s)";' % (label, text))
    print("constexpr int kIndependentConstraints = %d;" % len(kept))
    print("const ExpectedPolynom kExpectedX[] = {")
    for cell in CELLS:
        values = ", ".join(repr(float(v)) for v in z[start[cell]:start[cell] + M * NR])
        print('    {"%s", {%s}},' % (name(*cell), values))
    print("};")
    print("constexpr double kExpectedShifts[] = {%r, %r};" % (float(z[ncoef]), float(z[ncoef + 1])))


main()
