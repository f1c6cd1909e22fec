// The transformation that the seven-parameter estimation refines: x1 = t +
// (1 + s) R x2 with R = rot_z(rz) rot_y(ry) rot_x(rx), the exact rotation in
// the order "XYZ".
#pragma once

namespace datumcalc {

struct HelmertTransform {
    double t[3] = {0.0, 0.0, 0.0};  // metres
    double s = 0.0;                 // scale correction as a fraction
    double r[3] = {0.0, 0.0, 0.0};  // rx, ry, rz in radians
};

// m = (1 + s) R, column-major.
void scaled_rotation(const HelmertTransform& transform, double m[9]);

// out = (1 + s) R x + t.
void apply_transform(const HelmertTransform& transform, const double x[3], double out[3]);

// Angles (rx, ry, rz) of the scaled rotation m with factor f; f is used
// only when ry is at +-90 degrees and rx and rz cannot be told apart.
void decompose_rotation(const double m[9], double f, double angles[3]);

// Composes the transformation with the inverse of the small one that the
// corrections describe: dt in metres, ds in ppm, dr in micro-radians.
void apply_corrections(HelmertTransform& transform, const double dt[3], double ds,
                       const double dr[3]);

}  // namespace datumcalc
