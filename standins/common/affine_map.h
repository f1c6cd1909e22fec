// A fixed invertible affine map of 3-vectors, shared by the stand-ins that
// pretend to project or transform points.
#pragma once

namespace standin {

struct AffineMap {
    double m[3][3];
    double t[3];

    void forward(const double in[3], double out[3]) const {
        for (int i = 0; i < 3; ++i)
            out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + t[i];
    }

    // Solves m * out + t = in by Cramer's rule.
    void inverse(const double in[3], double out[3]) const {
        double r[3] = {in[0] - t[0], in[1] - t[1], in[2] - t[2]};
        double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        for (int k = 0; k < 3; ++k) {
            double a[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) a[i][j] = (j == k) ? r[i] : m[i][j];
            out[k] = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
                     det;
        }
    }
};

}  // namespace standin
