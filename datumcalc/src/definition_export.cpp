// Writer of system definition files: one keyword line per record, every
// value preceded by one blank, each block framed by comment lines.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "record_output.h"

using namespace datumcalc;

namespace {

void open_block(FILE* f, const char* title) {
    std::fprintf(f, "#\n# %s\n#\n", title);
}

void close_block(FILE* f) {
    std::fprintf(f, "#\n");
}

template <size_t N>
void write_key_lines(FILE* f, const char* prefix, const char (&key)[8], const char (&info)[N]) {
    std::fprintf(f, "%s-KEY %.*s\n", prefix, width(key), key);
    std::fprintf(f, "%s-INFO %.*s\n", prefix, width(info), info);
}

// The PJC line of one projection, without its line feed.
void write_pjc_line(FILE* f, const DB_pjc& p) {
    const int id = p.pjc_id;
    const double lat0 = p.lat0, lon0 = p.lon0, fn = p.false_northing, fe = p.false_easting,
                 scale = p.pjc_scale;
    switch (id) {
        case 1:
        case 2:
            std::fprintf(f, "PJC TYPE=%d", id);
            if (p.force_strip == 1) std::fprintf(f, " %02d", p.pjc_strip);
            return;
        case 3:
        case 12:
            std::fprintf(f, "PJC TYPE=%d %.9f %.9f %.4f %.4f", id, lat0, lon0, fn, fe);
            return;
        case 4:
            std::fprintf(f, "PJC TYPE=%d %.9f", id, lat0);
            if (p.force_strip == 2) std::fprintf(f, " %.9f", second_parallel(p));
            std::fprintf(f, " %.9f %.4f %.4f %.8f", lon0, fn, fe, scale);
            return;
        case 5:
        case 10:
            std::fprintf(f, "PJC TYPE=%d %.9f %.9f %.4f %.4f %.8f", id, lat0, lon0, fn, fe, scale);
            return;
        case 6:
        case 7:
            std::fprintf(f, "PJC TYPE=%d %.*s", id, width(p.name), p.name);
            return;
        case 8:
        case 9: {
            const ObliqueAngles a = oblique_angles(p);
            std::fprintf(f, "PJC TYPE=%d %.9f %.9f %.4f %.4f %.8f", id, lat0, lon0, fn, fe, scale);
            if (id == 8 && a.exact90)
                std::fprintf(f, " 90");
            else
                std::fprintf(f, " %.9f", a.alpha);
            std::fprintf(f, " %.9f", a.gamma);
            return;
        }
        case 11:
            // Variant B holds its standard parallel in lat0: whole degrees are
            // written short, any other value in full.
            if (p.force_strip != 0 && lat0 == std::trunc(lat0))
                std::fprintf(f, "PJC TYPE=%d %.0f", id, lat0);
            else
                std::fprintf(f, "PJC TYPE=%d %.9f", id, lat0);
            std::fprintf(f, " %.9f %.4f %.4f", lon0, fn, fe);
            if (p.force_strip == 0) std::fprintf(f, " %.8f", scale);
            return;
        default:
            std::fprintf(f, "# PJC... Sorry, automatic genration for type %d (%s) not possible", id,
                         _str_DB_pjc_id_name(id));
    }
}

bool has_area(const DB_pjc& p) {
    const double min_lat = p.min_lat, max_lat = p.max_lat, min_lon = p.min_lon, max_lon = p.max_lon;
    return min_lat != 0.0 && max_lat != 0.0 && min_lon != 0.0 && max_lon != 0.0 &&
           min_lat != max_lat && min_lon != max_lon;
}

// The LOC line of dimensions 1 to 4: the dimension name and its values.
void write_loc_line(FILE* f, const DB_loc& l) {
    const double s = kArcSecondsPerRadian;
    std::fprintf(f, "LOC %s", _str_DB_loc_dimensions(l.dimensions));
    switch (l.dimensions) {
        case 1:
            std::fprintf(f, " %.4f %.6f", l.tra[2], l.scale[2]);
            break;
        case 2:
            std::fprintf(f, " %.4f %.4f %.5f %.6f %.6f", l.tra[0], l.tra[1], l.rot[2] * s,
                         l.scale[0], l.scale[1]);
            break;
        case 3:
            std::fprintf(f, " %.4f %.4f %.4f %.5f %.5f %.5f %.6f %.6f %.6f", l.tra[0], l.tra[1],
                         l.tra[2], l.rot[0] * s, l.rot[1] * s, l.rot[2] * s, l.scale[0], l.scale[1],
                         l.scale[2]);
            break;
        case 4:
            std::fprintf(f, " %.4f %.4f %.4f %.5f %.6f %.6f %.6f", l.tra[0], l.tra[1], l.tra[2],
                         l.rot[2] * s, l.scale[0], l.scale[1], l.scale[2]);
            break;
    }
    std::fprintf(f, "\n");
}

}  // namespace

extern "C" {

int _export_DB_dtm(FILE* f, const DB_dtm* d) {
    if (!f || !d) return -1;
    const double s = kArcSecondsPerRadian;
    open_block(f, "Datum");
    write_key_lines(f, "DTM", d->key, d->name);
    if (d->dtmtype == 0) {
        std::fprintf(f, "#  Type: %s\n", _str_DB_dtmtype_name(0));
        std::fprintf(f, "DTM %.4f %.4f %.4f %.5f %.5f %.5f %.5f\n", d->tra[0], d->tra[1], d->tra[2],
                     d->rot[0] * s, d->rot[1] * s, d->rot[2] * s, d->scale);
    } else if (d->dtmtype == 1) {
        std::fprintf(f, "DTM TYPE=%d %.*s\n", 1, width(d->dtm_ident), d->dtm_ident);
    }
    close_block(f);
    return 0;
}

int _export_DB_ell(FILE* f, const DB_ell* e) {
    if (!f || !e) return -1;
    open_block(f, "Ellipsoid");
    write_key_lines(f, "ELL", e->key, e->name);
    std::fprintf(f, "ELL %.4f %.9f\n", e->a, e->finv);
    close_block(f);
    return 0;
}

int _export_DB_pjc(FILE* f, const DB_pjc* p) {
    if (!f || !p) return -1;
    open_block(f, "Projection");
    write_key_lines(f, "PJC", p->key, p->name);
    std::fprintf(f, "#  Type: %d  (%s)\n", p->pjc_id, _str_DB_pjc_id_name(p->pjc_id));
    write_pjc_line(f, *p);
    std::fprintf(f, "\n");
    if (has_area(*p))
        std::fprintf(f, "PJC-AREA %.9f %.9f %.9f %.9f\n", p->min_lat, p->max_lat, p->min_lon,
                     p->max_lon);
    close_block(f);
    return 0;
}

int _export_DB_loc(FILE* f, const DB_loc* l) {
    if (!f || !l) return -1;
    open_block(f, "Locale Transformation");
    if (l->dimensions == 0) {
        std::fprintf(f, "# LOC  not defined\n");
    } else {
        write_key_lines(f, "LOC", l->key, l->name);
        if (l->dimensions >= 1 && l->dimensions <= 4)
            write_loc_line(f, *l);
        else
            std::fprintf(f, "# LOC... Sorry, automatic generation for dim=%d not possible\n",
                         l->dimensions);
    }
    close_block(f);
    return 0;
}

int _export_DB_sys(FILE* f, const DB_sys* sys) {
    if (!f || !sys) return -1;
    const std::time_t now = std::time(nullptr);
    char when[32];
    std::fprintf(f, "#\n# LUSK.DTM file created automatically\n");
    // ctime's text ends in the line feed.
    std::fprintf(f, "# date of creation: %s#\n", ctime_r(&now, when));
    _export_DB_dtm(f, &sys->dtm);
    _export_DB_ell(f, &sys->ell);
    _export_DB_pjc(f, &sys->pjc);
    _export_DB_loc(f, &sys->loc);
    std::fprintf(f, "# end of automatic creation\n#\n");
    return 0;
}
}
