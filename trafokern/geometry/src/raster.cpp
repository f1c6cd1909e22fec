/*
 * Interpolates bilinearly at a DB_koord record, either through the coordinate overload or directly
 * between four given corner points, and writes the result into that record.
 */
#include "trafokern/raster.h"

CXRaster::~CXRaster() = default;

// Returns 0 for success and 1 for failure, the reverse of the bool it gets.
int CXRaster::InterpolBilinear(DB_koord* koord) {
    if (!koord) return 1;
    return InterpolBilinear(koord->x, koord->y, koord->z) ? 0 : 1;
}

void CXRaster::InterpolBilinear(const DB_koord* p1, const DB_koord* p2, const DB_koord* p3,
                                const DB_koord* p4, DB_koord* t, double, double) {
    const double lowY = (p1->y + p2->y) / 2;
    const double lowX = (p1->x + p3->x) / 2;
    const double r = (t->y - lowY) / ((p3->y + p4->y) / 2 - lowY);
    const double u = (t->x - lowX) / ((p2->x + p4->x) / 2 - lowX);
    const auto blend = [&](double c1, double c2, double c3, double c4) {
        return (1 - u) * ((1 - r) * c1 + r * c3) + u * ((1 - r) * c2 + r * c4);
    };
    // Both fractions are fixed by now, so overwriting t doesn't disturb them.
    t->x = blend(p1->x, p2->x, p3->x, p4->x);
    t->y = blend(p1->y, p2->y, p3->y, p4->y);
    t->z = blend(p1->z, p2->z, p3->z, p4->z);
}
