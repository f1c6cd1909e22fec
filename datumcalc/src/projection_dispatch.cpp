// Geographic to projected coordinates (northing, easting, height) and back,
// by the projection that the system's pjc_id names, with the accuracy
// propagated through the projection's Jacobian.
#include "accuracy.h"
#include "ellipsoid.h"
#include "lambert.h"
#include "module_projections.h"
#include "oblique_mercator.h"
#include "projection_jacobian.h"
#include "stereographic.h"
#include "tm_family.h"

using namespace datumcalc;

namespace {

constexpr int kNullArgument = -1;
constexpr int kUnknownProjection = 65535;
// Stands in for whatever nonzero code the Lambert set-up returns; the oblique and stereographic
// set-ups pass their own codes through.
constexpr int kLambertRefused = 65523;

bool forward(Direction d) {
    return d == Direction::kForward;
}

// A refused set-up hands back the zero record.
int refuse(int code, DB_koord* out) {
    // out may be null; the code is returned either way.
    if (out) *out = DB_koord{};
    return code;
}

// Carries coordinates only. The remaining six fields are zero, since accuracy is dealt with in
// finish_conversion, which receives the original input.
DB_koord point_of(double x, double y, double z) {
    return DB_koord{x, y, z, 0, 0, 0, 0, 0, 0};
}

// For conformal projections whose formulas deliver the point's own scale k and convergence gamma:
// these two fix the Jacobian, so no further evaluations are needed. The height passes through
// unchanged.
int finish_analytic(const DB_koord& in, double x, double y, double k, double gamma,
                    Direction direction, DB_koord* out, double* jac) {
    double j[9];
    // When neither the caller nor the input's accuracy needs the Jacobian, j stays unset;
    // finish_conversion must then not read it.
    if (jac || carries_accuracy(in)) conformal_jacobian(k, gamma, direction, j);
    finish_conversion(in, x, y, in.z, j, out, jac);
    return 0;
}

// Runs step (int step(const DB_koord& p, DB_koord& r)) at the point and
// three more times for its Jacobian.
template <class Step>
int finish_numeric(const DB_koord& in, const double ellg[11], Direction direction, Step step,
                   DB_koord* out, double* jac) {
    DB_koord result{};
    // A failing step ends the conversion before any Jacobian work, and out receives what the step
    // had written, unlike refuse, which hands back zeros.
    if (int rc = step(in, result)) {
        if (out) *out = result;
        return rc;
    }
    double j[9];
    // Done on every call, even without jac or accuracy, so a module projection runs its module
    // chain several times per point.
    numeric_jacobian(in, result, ellg, direction, step, j);
    finish_conversion(in, result.x, result.y, result.z, j, out, jac);
    return 0;
}

// Shared by both directions: in.x and in.y are latitude and longitude going forward, northing and
// easting going back. The constants are rebuilt from sys on each call, so a changed record takes
// effect at once.
int convert(const DB_koord* in_ptr, LUSK_SYS_DTM* sys, Direction direction, DB_koord* out,
            double* jac) {
    // Leaves out untouched, unlike the refusals further down.
    if (!in_ptr || !sys) return kNullArgument;
    // Copied first: in may share its record with out.
    const DB_koord in = *in_ptr;
    const Ellg g = load_ellg(*sys);
    const double* ellg = g.data();
    const DB_pjc& pjc = sys->pjc;
    switch (pjc.pjc_id) {
        case 1:
        case 2: {
            // A copy: the strip chosen for the point is not written back.
            int strip = pjc.pjc_strip;
            TmPoint r;
            // Only the forward calls involve a strip; the inverse ones work from the coordinates
            // and the ellipsoid alone.
            if (forward(direction))
                r = pjc.pjc_id == 1 ? gk_BLh2HRh(in.x, in.y, ellg, pjc.force_strip, strip)
                                    : utm_BLh2HRh(in.x, in.y, ellg, pjc.force_strip, strip);
            else
                r = pjc.pjc_id == 1 ? gk_HRh2BLh(in.x, in.y, ellg) : utm_HRh2BLh(in.x, in.y, ellg);
            return finish_analytic(in, r.x, r.y, r.k, r.gamma, direction, out, jac);
        }
        case 3: {
            // Set up once outside the lambda, so the repeated evaluations share the constants. The
            // Soldner projection is not conformal, so a single scale and convergence could not
            // describe its Jacobian.
            const SoldnerPar par = soldner_init(pjc, ellg);
            return finish_numeric(
                in, ellg, direction,
                [&](const DB_koord& p, DB_koord& r) {
                    const SoldnerPoint o = forward(direction)
                                               ? soldner_BLh2HRh(p.x, p.y, p.z, par, ellg)
                                               : soldner_HRh2BLh(p.x, p.y, p.z, par, ellg);
                    r = point_of(o.x, o.y, o.z);
                    return 0;
                },
                out, jac);
        }
        case 4: {
            LambPar p;
            // A refused set-up must return here, before p is used by either conversion.
            if (lamb_init_from_record(pjc, ellg, p) != 0) return refuse(kLambertRefused, out);
            const LambPoint r = forward(direction) ? lamb_BLh2HRh(in.x, in.y, in.z, p, ellg)
                                                   : lamb_HRh2BLh(in.x, in.y, in.z, p, ellg);
            return finish_analytic(in, r.x, r.y, r.k, r.gamma, direction, out, jac);
        }
        case 5: {
            // pjc_scale as stored: 0 is not replaced.
            const TmOrigin origin = tm_origin(pjc.lat0, pjc.lon0, ellg);
            // The false northing comes before the false easting here, the reverse of the order in
            // om_init and the stereographic set-ups.
            const TmPoint r = forward(direction)
                                  ? tm_BLh2HRh(in.x, in.y, origin, pjc.false_northing,
                                               pjc.false_easting, pjc.pjc_scale, ellg)
                                  : tm_HRh2BLh(in.x, in.y, origin, pjc.false_northing,
                                               pjc.false_easting, pjc.pjc_scale, ellg);
            return finish_analytic(in, r.x, r.y, r.k, r.gamma, direction, out, jac);
        }
        // The module chains can fail at any point, so the step returns their code and
        // finish_numeric passes it on. They receive the whole system record rather than prepared
        // constants.
        case 6:
            return finish_numeric(
                in, ellg, direction,
                [&](const DB_koord& p, DB_koord& r) {
                    return forward(direction) ? berlin_BLh2HRh(p, *sys, r)
                                              : berlin_HRh2BLh(p, *sys, r);
                },
                out, jac);
        case 7:
            return finish_numeric(
                in, ellg, direction,
                [&](const DB_koord& p, DB_koord& r) {
                    return forward(direction) ? veskar_BLh2HRh(p, *sys, r)
                                              : veskar_HRh2BLh(p, *sys, r);
                },
                out, jac);
        // Both ids share the formulas; om_init_from_record tells them apart through variant, which
        // has to accompany par into each conversion.
        case 8:
        case 9: {
            OmPar par;
            int variant;
            if (int rc = om_init_from_record(pjc, ellg, par, variant)) return refuse(rc, out);
            return finish_numeric(
                in, ellg, direction,
                [&](const DB_koord& p, DB_koord& r) {
                    const OmPoint o = forward(direction) ? om_BLh2HRh(p.x, p.y, p.z, par, variant)
                                                         : om_HRh2BLh(p.x, p.y, p.z, par, variant);
                    // Closed formulas report no failure, so this step always returns 0.
                    r = point_of(o.x, o.y, o.z);
                    return 0;
                },
                out, jac);
        }
        // Numeric although the projection is conformal: StereoPoint's scale and convergence are
        // fixed values (k0 and 0), not those of the point, and would give a wrong Jacobian away
        // from the origin.
        case 10: {
            OstereoPar par;
            if (int rc = ostereo_init_from_record(pjc, ellg, par)) return refuse(rc, out);
            return finish_numeric(
                in, ellg, direction,
                [&](const DB_koord& p, DB_koord& r) {
                    const StereoPoint o = forward(direction) ? ostereo_BLh2HRh(p.x, p.y, p.z, par)
                                                             : ostereo_HRh2BLh(p.x, p.y, p.z, par);
                    r = point_of(o.x, o.y, o.z);
                    return 0;
                },
                out, jac);
        }
        case 11:
        case 12: {
            PstereoPar par;
            int variant;
            if (int rc = pstereo_init_from_record(pjc, ellg, par, variant)) return refuse(rc, out);
            return finish_numeric(
                in, ellg, direction,
                [&](const DB_koord& p, DB_koord& r) {
                    StereoPoint o{};
                    // The wrong-variant code cannot arise here, since par and variant come from
                    // the same set-up; the step still returns rc so that finish_numeric sees any
                    // failure.
                    const int rc = forward(direction)
                                       ? pstereo_BLh2HRh(p.x, p.y, p.z, par, variant, o)
                                       : pstereo_HRh2BLh(p.x, p.y, p.z, par, variant, o);
                    r = point_of(o.x, o.y, o.z);
                    return rc;
                },
                out, jac);
        }
        // An id without a case yields the zero record and 65535, not an unchanged out.
        default:
            return refuse(kUnknownProjection, out);
    }
}

}  // namespace

extern "C" {

// in and out may be the same record, because convert copies the input before writing.
int tr_BLh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return convert(in, sys, Direction::kForward, out, jac);
}

// Uses the same pjc record as the forward call, so a round trip needs sys unchanged in between.
int tr_HRh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return convert(in, sys, Direction::kInverse, out, jac);
}
}
