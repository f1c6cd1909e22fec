// Process-wide angle constants. They are compile-time constants, so the
// refresh the conversions used to do at their start writes nothing and
// conversions may run on several threads.
#pragma once

namespace datumcalc {

struct Constants {
    double pi;
    double two_pi;
    double half_pi;
    double rho;  // degrees per radian
    double gon;  // gon per radian
    double inv_two_pi;
    double twelve_by_pi;
    int blkini;
};

inline constexpr Constants kConstants{
    3.141592653589793, 6.283185307179586,   1.5707963267948966, 57.29577951308232,
    63.66197723675813, 0.15915494309189535, 3.819718634205488,  -1};

inline double rad2deg(double rad) {
    return rad * kConstants.rho;
}
inline double deg2rad(double deg) {
    return deg / kConstants.rho;
}

}  // namespace datumcalc
