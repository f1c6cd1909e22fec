// Plain-text dumps of the system records, for diagnostics.
#include <cstdio>
#include <cstring>

#include "record_output.h"

using namespace datumcalc;

namespace {

// Any nonzero value reads as yes, so a force_strip of 2 prints "2 (yes)".
const char* yes_no(int flag) {
    return flag ? "yes" : "no";
}

// Prints the forward pair and then the inverse pair, both as stored. The title must bring its own
// newline. Matrices stored by fill_dtm already contain the scale factor, so their columns need not
// have unit length.
void write_tr(FILE* f, const char* title, const DB_tr& tr) {
    std::fprintf(f, "%s", title);
    // Storage order, so each line is one column of the matrix.
    for (int c = 0; c < 3; ++c)
        std::fprintf(f, "  rot:     %14.8f %14.8f %14.8f\n", tr.rot[3 * c], tr.rot[3 * c + 1],
                     tr.rot[3 * c + 2]);
    std::fprintf(f, "  tr:      %14.4f %14.4f %14.4f\n", tr.tr[0], tr.tr[1], tr.tr[2]);
    for (int c = 0; c < 3; ++c)
        std::fprintf(f, "  inv_rot: %14.8f %14.8f %14.8f\n", tr.inv_rot[3 * c],
                     tr.inv_rot[3 * c + 1], tr.inv_rot[3 * c + 2]);
    std::fprintf(f, "  inv_tr:  %14.4f %14.4f %14.4f\n", tr.inv_tr[0], tr.inv_tr[1], tr.inv_tr[2]);
}

// The meaning of pjc_strip and force_strip depends on pjc_id, so the decoded angles are printed
// before, or instead of, the raw integers.
void write_strip_lines(FILE* f, const DB_pjc& p) {
    const int id = p.pjc_id;
    if (id == 4 && p.force_strip == 1) std::fprintf(f, "  lat2       [deg]: -----\n");
    // With lat0 = 48 and pjc_strip = 150000000 the stored difference is 1.5 degrees, and lat2
    // prints as 49.5. The raw integers still follow below.
    if (id == 4 && p.force_strip == 2)
        std::fprintf(f, "  lat2       [deg]: %-14.9f\n", second_parallel(p));
    if (id == 8 || id == 9) {
        const ObliqueAngles a = oblique_angles(p);
        // The exact mark counts only for id 8. An id 9 record with the same codes prints its 90
        // degrees as an ordinary number.
        if (id == 8 && a.exact90)
            std::fprintf(f, "  alpha[deg]:    90 (exact)\n");
        else
            std::fprintf(f, "  alpha      [deg]: %-14.9f\n", a.alpha);
        std::fprintf(f, "  gamma      [deg]: %-14.9f\n", a.gamma);
        // For ids 8 and 9 the two integers are packed angle codes, so printing them as strip
        // number and flag would mislead.
        return;
    }
    std::fprintf(f, "  pjc_strip       : %d\n", p.pjc_strip);
    std::fprintf(f, "  force_strip     : %d (%s)\n", p.force_strip, yes_no(p.force_strip));
}

}  // namespace

extern "C" {

// Like the other dumps here, returns -1 without writing anything when a pointer is null, and 0
// otherwise. The results of fprintf are not checked, so 0 does not prove that the text reached the
// stream.
int _fprint_DB_sys_name(FILE* f, const DB_sys_name* n) {
    if (!f || !n) return -1;
    // The precision from width() stops the output at the end of the array. It needs the array
    // member itself, because a plain char pointer would not match its template.
    std::fprintf(f, "System  \"%.*s\"\n", width(n->key), n->key);
    std::fprintf(f, "  name:   \"%.*s\"\n", width(n->name), n->name);
    std::fprintf(f, "  ellkey: \"%.*s\"\n", width(n->ellkey), n->ellkey);
    std::fprintf(f, "  dtmkey: \"%.*s\"\n", width(n->dtmkey), n->dtmkey);
    std::fprintf(f, "  pjckey: \"%.*s\"\n", width(n->pjckey), n->pjckey);
    std::fprintf(f, "  lockey: \"%.*s\"\n", width(n->lockey), n->lockey);
    return 0;
}

int _fprint_DB_dtm(FILE* f, const DB_dtm* d) {
    if (!f || !d) return -1;
    const double s = kArcSecondsPerRadian;
    std::fprintf(f, "Datum  \"%.*s\"\n", width(d->key), d->key);
    std::fprintf(f, "  name            : \"%.*s\"\n", width(d->name), d->name);
    std::fprintf(f, "  tra          [m]: %-12.4f %12.4f %12.4f\n", d->tra[0], d->tra[1], d->tra[2]);
    // Rotations are held in radians and shown in arc seconds: 0.00001 rad prints as 2.06265.
    std::fprintf(f, "  rot          [\"]: %-12.5f %12.5f %12.5f\n", d->rot[0] * s, d->rot[1] * s,
                 d->rot[2] * s);
    std::fprintf(f, "  scale      [ppm]: %.5f\n", d->scale);
    std::fprintf(f, "  dtm_ident       : \"%.*s\"\n", width(d->dtm_ident), d->dtm_ident);
    std::fprintf(f, "  precise         : %d (%s)\n", d->precise, yes_no(d->precise));
    std::fprintf(f, "  dtmtype         : %d (%s)\n", d->dtmtype, _str_DB_dtmtype_name(d->dtmtype));
    std::fprintf(f, "  dummy1/2        : %d %d\n", d->dummy1, d->dummy2);
    std::fprintf(f, "  sequence        : \"%.*s\"\n", width(d->sequence), d->sequence);
    return 0;
}

int _fprint_DB_ell(FILE* f, const DB_ell* e) {
    if (!f || !e) return -1;
    const double a = e->a, finv = e->finv;
    std::fprintf(f, "Ellipsoid  \"%.*s\"\n", width(e->key), e->key);
    std::fprintf(f, "  name            : \"%.*s\"\n", width(e->name), e->name);
    // A zero finv has no reciprocal, so the derived values b and e^2 are printed only in this
    // branch.
    if (finv != 0.0) {
        // This is -b/a, whose square gives e^2 = 1 - (b/a)^2. With a = 6378137 and finv =
        // 298.257223563, b prints as 6356752.3142 and e^2 as 0.006694379990.
        const double f_minus_one = 1.0 / finv - 1.0;
        std::fprintf(f, "  a            [m]: %-12.4f     (b:%.4f)\n", a, a * (1.0 - 1.0 / finv));
        std::fprintf(f, "  1/f          [1]: %-12.8f     (e^2:%.12f)\n", finv,
                     1.0 - f_minus_one * f_minus_one);
    } else {
        std::fprintf(f, "  a            [m]: %-12.4f\n", a);
        std::fprintf(f, "  1/f          [1]: %-12.8f\n", finv);
    }
    return 0;
}

int _fprint_DB_pjc(FILE* f, const DB_pjc* p) {
    if (!f || !p) return -1;
    std::fprintf(f, "Projection  \"%.*s\"\n", width(p->key), p->key);
    std::fprintf(f, "  name            : \"%.*s\"\n", width(p->name), p->name);
    // For an id outside 1 to 9 the name function returns the number as text, so 12 prints as "12
    // (12)". That text sits in a per-thread buffer which the next such call overwrites, so it is
    // used at once and not kept.
    std::fprintf(f, "  pjc_id          : %d (%s)\n", p->pjc_id, _str_DB_pjc_id_name(p->pjc_id));
    std::fprintf(f, "  pjctype         : \"%.*s\"\n", width(p->pjctype), p->pjctype);
    std::fprintf(f, "  lat/lon0   [deg]: %-14.9f %14.9f\n", p->lat0, p->lon0);
    write_strip_lines(f, *p);
    std::fprintf(f, "  FE/FN        [m]: %-14.4f %14.4f\n", p->false_northing, p->false_easting);
    // The bracket shows the deviation from unit scale: 0.9996 gives -400.000ppm.
    std::fprintf(f, "  pjc_scale    [1]: %-13.8f    (%.3fppm)\n", p->pjc_scale,
                 (p->pjc_scale - 1.0) * 1e6);
    std::fprintf(f, "  min lat/lon[deg]: %-14.9f %14.9f\n", p->min_lat, p->min_lon);
    std::fprintf(f, "  max lat/lon[deg]: %-14.9f %14.9f\n", p->max_lat, p->max_lon);
    return 0;
}

int _fprint_DB_loc(FILE* f, const DB_loc* l) {
    if (!f || !l) return -1;
    const double s = kArcSecondsPerRadian;
    std::fprintf(f, "Locale Transformation  \"%.*s\"\n", width(l->key), l->key);
    std::fprintf(f, "  name            : \"%.*s\"\n", width(l->name), l->name);
    std::fprintf(f, "  dimensions      : %d (%s)\n", l->dimensions,
                 _str_DB_loc_dimensions(l->dimensions));
    // The # flag adds the 0x prefix to nonzero values only, so zero prints as a bare 0.
    std::fprintf(f, "  types           : %#x ()\n", static_cast<unsigned>(l->types));
    std::fprintf(f, "  parameters      : %#x ()\n", static_cast<unsigned>(l->parameters));
    std::fprintf(f, "  tra          [m]: %-14.4f %14.4f %14.4f\n", l->tra[0], l->tra[1], l->tra[2]);
    std::fprintf(f, "  rot          [\"]: %-14.5f %14.5f %14.5f\n", l->rot[0] * s, l->rot[1] * s,
                 l->rot[2] * s);
    // Three scales, one for each axis, where a datum has a single one. They are in ppm, as
    // fill_loc multiplies them by 1e-6.
    std::fprintf(f, "  scale      [ppm]: %-14.5f %14.5f %14.5f\n", l->scale[0], l->scale[1],
                 l->scale[2]);
    std::fprintf(f, "  shear         []: %-14.5f %14.5f %14.5f\n", l->shear[0], l->shear[1],
                 l->shear[2]);
    std::fprintf(f, "  precise         : %d (%s)\n", l->precise, yes_no(l->precise));
    std::fprintf(f, "  loctype         : %d (%s)\n", l->loctype, _str_DB_loctype_name(l->loctype));
    std::fprintf(f, "  dummy1/2        : %d %d\n", l->dummy1, l->dummy2);
    std::fprintf(f, "  sequence        : \"%.*s\"\n", width(l->sequence), l->sequence);
    return 0;
}

// Prints the four parts in a fixed order. Their return codes can be ignored, since f has been
// checked and the addresses of members of a valid record are not null.
int _fprint_DB_sys(FILE* f, const DB_sys* sys) {
    if (!f || !sys) return -1;
    _fprint_DB_dtm(f, &sys->dtm);
    _fprint_DB_ell(f, &sys->ell);
    _fprint_DB_pjc(f, &sys->pjc);
    _fprint_DB_loc(f, &sys->loc);
    return 0;
}

// ellg must point to eleven doubles; the length is not passed and cannot be checked here.
int _fprint_DB_ell_pa(FILE* f, const double* ellg) {
    if (!f || !ellg) return -1;
    // Entry k formats element k, so the order must follow the array and each string must hold
    // exactly one double conversion. Widths 15.4 and 18.7 both leave ten places before the decimal
    // point, which keeps the points aligned.
    static const char* const kFormats[11] = {
        "  ellg[ 0]: A      [m] %15.4f\n", "  ellg[ 1]: B      [m] %15.4f\n",
        "  ellg[ 2]: e      [-] %18.7f\n", "  ellg[ 3]: e**2   [-] %18.7f\n",
        "  ellg[ 4]: e2     [-] %18.7f\n", "  ellg[ 5]: e2**2  [-] %18.7f\n",
        "  ellg[ 6]: f      [-] %18.7f\n", "  ellg[ 7]: C      [m] %15.4f\n",
        "  ellg[ 8]: n      [-] %18.7f\n", "  ellg[ 9]: m      [-] %18.7f\n",
        "  ellg[10]: B/A    [-] %18.7f\n",
    };
    std::fprintf(f, "internal ellipsoid parameters\n");
    // The array may be a member of a packed record: read it byte-wise.
    const auto* bytes = reinterpret_cast<const unsigned char*>(ellg);
    for (int k = 0; k < 11; ++k) {
        double v;
        // memcpy has no alignment requirement, whereas reading through the double pointer would
        // need an aligned address.
        std::memcpy(&v, bytes + k * sizeof v, sizeof v);
        std::fprintf(f, kFormats[k], v);
    }
    return 0;
}

// Differs from the local-transformation dump only in its title; write_tr does the work for both.
int _fprint_DB_dtm_tr(FILE* f, const DB_tr* tr) {
    if (!f || !tr) return -1;
    write_tr(f, "internal datum parameters\n", *tr);
    return 0;
}

int _fprint_DB_loc_tr(FILE* f, const DB_tr* tr) {
    if (!f || !tr) return -1;
    write_tr(f, "internal local transformation parameters\n", *tr);
    return 0;
}

// Dumps a whole system record: names and modification number first, then the four definition
// parts, then the values held in internal form. Printing both forms lets a reader compare the
// parameters with the matrices stored beside them.
int _fprint_lusk_sys_dtm(FILE* f, const LUSK_SYS_DTM* sys) {
    if (!f || !sys) return -1;
    _fprint_DB_sys_name(f, &sys->sys_name);
    // The cast makes the argument match %ld whatever integer type the member has.
    std::fprintf(f, "modification number:  %ld\n", static_cast<long>(sys->modification_number));
    _fprint_DB_dtm(f, &sys->dtm);
    _fprint_DB_ell(f, &sys->ell);
    _fprint_DB_pjc(f, &sys->pjc);
    _fprint_DB_loc(f, &sys->loc);
    double ellg[11];
    // Copying by element gives the callee an ordinary aligned array instead of a pointer into the
    // record.
    for (int k = 0; k < 11; ++k) ellg[k] = sys->ellg[k];
    _fprint_DB_ell_pa(f, ellg);
    _fprint_DB_dtm_tr(f, &sys->dtm_tr);
    _fprint_DB_loc_tr(f, &sys->loc_tr);
    return 0;
}
}
