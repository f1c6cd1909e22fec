#!/usr/bin/env python3
"""Expected state of the least-squares kernel after a fixed sequence of
operations, computed with dense matrices and the standard library only.
Writes kalman_expected.inc, included by kalman_sequence_test.cpp:
    python3 kalman_expected.py > kalman_expected.inc
"""


def row_of(n, blocks):
    """Dense observation row from (start, coefficients) blocks, 1-based."""
    a = [0.0] * n
    for start, coeffs in blocks:
        for k, c in enumerate(coeffs):
            a[start - 1 + k] += c
    return a


def update(Q, x, a, l, qll, state):
    n = len(x)
    g = [sum(Q[i][j] * a[j] for j in range(n)) for i in range(n)]
    aqat = sum(a[i] * g[i] for i in range(n))
    dx = l - sum(a[i] * x[i] for i in range(n))
    k = 1.0 / (aqat + qll)
    for i in range(n):
        for j in range(n):
            Q[i][j] -= k * g[i] * g[j]
        x[i] += k * g[i] * dx
    state["vtpv"] += k * dx * dx
    return k


def insert(Q, x, position, variances, initial):
    n = len(x)
    count = len(variances)
    p = position - 1
    for _ in range(count):
        for row in Q:
            row.insert(p, 0.0)
        Q.insert(p, [0.0] * (n + count))
    for k in range(count):
        Q[p + k] = [0.0] * (n + count)
        for row in Q:
            row[p + k] = 0.0
        Q[p + k][p + k] = variances[k]
        x.insert(p + k, initial[k])


def remove(Q, x, position, count):
    p = position - 1
    del Q[p:p + count]
    for row in Q:
        del row[p:p + count]
    del x[p:p + count]


def main():
    n = 4
    Q = [[(1.0 + i) if i == j else 0.1 * (i + j + 2) for j in range(n)] for i in range(n)]
    x = [0.5, -1.0, 2.0, 0.25]
    state = {"vtpv": 0.0, "nobs": 0}

    update(Q, x, row_of(4, [(1, [1.0, 0.5]), (3, [-0.25, 2.0])]), 1.5, 0.01, state)
    state["nobs"] += 1
    insert(Q, x, 2, [0.5, 0.7], [0.1, -0.2])
    update(Q, x, row_of(6, [(2, [1.0, 1.0, 1.0]), (2, [0.5])]), 0.3, 0.02, state)
    state["nobs"] += 1
    update(Q, x, row_of(6, [(5, [1.0, -1.0])]), 0.0, 0.0, state)
    state["nobs"] += 1
    remove(Q, x, 4, 1)
    update(Q, x, row_of(5, [(1, [0.2, 0.4, 0.6, 0.8, 1.0])]), 2.0, 0.05, state)
    state["nobs"] += 1
    # Fixing parameter 3 to 0.75: a hard constraint that nobs does not count.
    update(Q, x, row_of(5, [(3, [1.0])]), 0.75, 0.0, state)

    n = len(x)
    packed = [Q[i][j] for i in range(n) for j in range(i + 1)]
    print("// Written by kalman_expected.py; do not edit.")
    print("constexpr int kExpectedN = %d;" % n)
    print("constexpr int kExpectedNObs = %d;" % state["nobs"])
    print("constexpr double kExpectedVtpv = %.17g;" % state["vtpv"])
    print("constexpr double kExpectedX[] = {%s};" % ", ".join("%.17g" % v for v in x))
    print("constexpr double kExpectedQ[] = {%s};" % ", ".join("%.17g" % v for v in packed))


main()
