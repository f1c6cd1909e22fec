/*
 * Appends a readable record of one estimation call to a text file when an environment variable
 * names one: identification and time, a heading, the inputs, then the outputs. The values are read
 * through the pointers in HelmertCall and left unchanged, so dumping the same call before and
 * after the estimation shows both states.
 */
#include "helmert_dump.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "version.h"

namespace datumcalc {

namespace {

// Both sets must hold c.n points, as no length is checked here; station numbers start at 0. Sigmas
// and correlations appear as the caller gave them, without the defaults the estimation substitutes
// for very small sigmas.
void write_input(std::FILE* f, const HelmertCall& c) {
    std::fprintf(f, " Input: number of stations=%ld\n", static_cast<long>(c.n));
    std::fprintf(f, " Input: coordinates:\n");
    for (long i = 0; i < c.n; ++i) {
        const DB_koord &a = c.set1[i], &b = c.set2[i];
        std::fprintf(f, "%2ld x1: %9.3f %9.3f %9.3f x2: %9.3f %9.3f %9.3f\n", i, a.x, a.y, a.z, b.x,
                     b.y, b.z);
    }
    std::fprintf(f, " Input: stddev:\n");
    for (long i = 0; i < c.n; ++i) {
        const DB_koord &a = c.set1[i], &b = c.set2[i];
        std::fprintf(f, "%2ld s1: %4.3f %4.3f %4.3f s2: %4.3f %4.3f %4.3f\n", i, a.sx, a.sy, a.sz,
                     b.sx, b.sy, b.sz);
    }
    std::fprintf(f, " Input: correlations:\n");
    for (long i = 0; i < c.n; ++i) {
        const DB_koord &a = c.set1[i], &b = c.set2[i];
        std::fprintf(f, "%2ld r1: %+.3f %+.3f %+.3f r2: %+.3f %+.3f %+.3f\n", i, a.rxy, a.rxz,
                     a.ryz, b.rxy, b.rxz, b.ryz);
    }
    std::fprintf(f, " Input: flags: \n");
    const int* g = c.flags;
    // The flags are int, so each is widened to match %ld.
    std::fprintf(f, "  tx=%ld  ty=%ld  tz=%ld  sc=%ld  rx=%ld  ry=%ld  rz=%ld\n", long{g[0]},
                 long{g[1]}, long{g[2]}, long{g[3]}, long{g[4]}, long{g[5]}, long{g[6]});
}

void write_output(std::FILE* f, const HelmertCall& c) {
    const double* p = c.par;
    std::fprintf(f, " Output: s0=%.3fm\n", *c.s0);
    std::fprintf(f, " Output: 7 Parameters\n");
    std::fprintf(f, "  tx=%.3fm  ty=%.3fm  tz=%.3fm  sc=%.3fppm  rx=%.5f\"  ry=%.5f\"  rz=%.5f\"\n",
                 p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    std::fprintf(f, " Output: residuals:\n");
    for (long i = 0; i < c.n; ++i) {
        // Three values per point: those of point 2 start at element 6.
        const double *r1 = c.res1 + 3 * i, *r2 = c.res2 + 3 * i;
        std::fprintf(f, " %2ld R1: %9.3f %9.3f %9.3f R2: %9.3f %9.3f %9.3f\n", i, r1[0], r1[1],
                     r1[2], r2[0], r2[1], r2[2]);
    }
}

}  // namespace

void dump_helmert_call(const char* heading, const HelmertCall& call) {
    const char* path = std::getenv("KV_DEBUG_DATUMCALC_NORPAL");
    if (!path) return;
    // Append mode keeps the records of earlier calls.
    std::FILE* f = std::fopen(path, "at");
    if (!f) return;
    const std::time_t now = std::time(nullptr);
    // ctime_r needs room for 26 characters, terminator included.
    char when[32];
    std::fprintf(f, "\n");
    std::fprintf(f, "run by %s\n", kIdentification + kIdentificationMarker);
    // ctime's text ends in a line break of its own.
    std::fprintf(f, "run at %s\n", ctime_r(&now, when));
    std::fprintf(f, "%s\n", heading);
    write_input(f, call);
    write_output(f, call);
    std::fclose(f);
}

}  // namespace datumcalc
