// Golden dumps and definition files of the fixture records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "golden_text.h"
#include "record_fixtures.h"

using namespace record_fixtures;

namespace {

// Runs a writer against a stream in memory and hands back what it wrote; the tests compare that
// text with stored golden files or look at parts of it. Each golden case pairs a file name with a
// function that writes one or more records, mostly a dump followed by the definition-file form.
// The records come from the shared fixtures, varied here by projection variant and dimension.
// Since a definition file carries the time of the run, that line is masked before texts are
// compared.
std::string written(const std::function<void(FILE*)>& write) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    write(f);
    // The stream must be closed before buffer and size are read, as they are only brought up to
    // date by a flush or close. The buffer then belongs to the caller, hence the free below.
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// The creation date is the local time of the run.
std::string masked(const std::string& text) {
    return golden_text::mask(text, "# date of creation: ");
}

// The record is taken and captured by value, so the returned function stays usable after the
// caller's local or temporary record is gone. Both forms go to the same stream, the dump first.
std::function<void(FILE*)> projection_texts(DB_pjc p) {
    return [p](FILE* f) {
        _fprint_DB_pjc(f, &p);
        _export_DB_pjc(f, &p);
    };
}

// As for projections, the function holds its own copy of the record.
std::function<void(FILE*)> local_texts(DB_loc l) {
    return [l](FILE* f) {
        _fprint_DB_loc(f, &l);
        _export_DB_loc(f, &l);
    };
}

// For this projection force_strip carries the variant and pjc_strip the packed second parallel.
// With lat0 = 48 and code 150000000 the second parallel is 48 + 1.5 = 49.5 degrees.
DB_pjc lambert(const char* key, int variant, int code, double lat0, double scale) {
    DB_pjc p = projection(key, "Lambert conformal conic", "LCC", 4, lat0, 10.0, 2200000.0, 600000.0,
                          scale);
    p.force_strip = variant;
    p.pjc_strip = code;
    set_area(p, 46.0, 50.5, 5.0, 15.5);
    return p;
}

// Variants A and B share id 11 and differ in force_strip, which is 1 here and left at 0 for A. The
// latitude passed as lat0 is the standard parallel, not the pole.
DB_pjc polar_b(double standard_parallel) {
    DB_pjc p = projection("PS_B", "polar stereographic, variant B", "PSB", 11, standard_parallel,
                          0.0, 0.0, 0.0, 1.0);
    p.force_strip = 1;
    set_area(p, -90.0, -60.0, -180.0, 180.0);
    return p;
}

// The writer is stored and not run until the test reaches the case, so building the list writes
// nothing.
struct GoldenCase {
    const char* file;
    std::function<void(FILE*)> write;
};

std::vector<GoldenCase> golden_cases() {
    std::vector<GoldenCase> cases;
    cases.push_back({"gauss_krueger_system.txt", [](FILE* f) {
                         const LUSK_SYS_DTM s = gauss_krueger_system();
                         _fprint_lusk_sys_dtm(f, &s);
                         // The definition writer takes a DB_sys, so the four parts are copied out
                         // of the larger record. The dump before it shows the whole record,
                         // completed members included.
                         DB_sys definition{s.dtm, s.ell, s.pjc, s.loc};
                         _export_DB_sys(f, &definition);
                     }});
    cases.push_back({"module_datum_system.txt", [](FILE* f) {
                         const DB_sys s = module_datum_system();
                         _fprint_DB_sys(f, &s);
                         _export_DB_sys(f, &s);
                     }});
    {
        // Equal latitude bounds: no area line.
        DB_pjc p = lambert("LAM_1SP", 1, 0, 46.8, 0.99987742);
        // Only the latitudes are equal; the longitudes still span 13 degrees.
        set_area(p, 42.0, 42.0, -5.0, 8.0);
        cases.push_back({"lambert_one_parallel.txt", projection_texts(p)});
    }
    cases.push_back({"lambert_two_parallels.txt",
                     projection_texts(lambert("LAM_2SP", 2, 150000000, 48.0, 1.0))});
    // Variant 3: pjc_scale is the latitude of false origin.
    cases.push_back({"lambert_false_origin.txt",
                     projection_texts(lambert("LAM_FO", 3, -200000000, 49.0, 46.5))});
    {
        DB_pjc p = projection("OM_90", "oblique Mercator, azimuth 90", "OMC", 8, 46.5, 7.4,
                              200000.0, 600000.0, 1.0);
        set_om_codes(p, 0, 8, 11000000);  // exactly 90, gamma 90.2
        set_area(p, 45.8, 47.9, 5.9, 10.6);
        cases.push_back({"oblique_mercator_90.txt", projection_texts(p)});
    }
    {
        DB_pjc p = projection("OM_45", "oblique Mercator, azimuth 45", "OMC", 8, 4.0, 115.0, 0.0,
                              0.0, 0.99984);
        // The step alone gives 4 * 11.25 = 45 degrees, and 13750000 / 5.5e7 = 0.25 is added for
        // gamma.
        set_om_codes(p, 0, 4, 13750000);  // 45, gamma 45.25
        set_area(p, 1.0, 7.5, 109.5, 119.5);
        cases.push_back({"oblique_mercator_45.txt", projection_texts(p)});
    }
    {
        DB_pjc p = projection("PS_A", "polar stereographic, variant A", "PSA", 11, 90.0, 0.0,
                              2000000.0, 2000000.0, 0.994);
        set_area(p, 60.0, 90.0, -180.0, 180.0);
        cases.push_back({"polar_stereographic_a.txt", projection_texts(p)});
    }
    cases.push_back({"polar_stereographic_b_71.txt", projection_texts(polar_b(-71.0))});
    // A second standard parallel with a fraction, beside the whole number above.
    cases.push_back({"polar_stereographic_b_71_5.txt", projection_texts(polar_b(-71.5))});
    // For projections done by a module the name member holds the module text, and the numeric
    // parameters, the scale included, are all zero.
    cases.push_back({"berlin_module.txt", projection_texts(projection("BERLIN", "berlin:soldner@40",
                                                                      "BLN", 6, 0, 0, 0, 0, 0))});
    cases.push_back({"veskar_module.txt",
                     projection_texts(projection("VESKAR", "ETGK@NI", "VSK", 7, 0, 0, 0, 0, 0))});
    cases.push_back(
        {"other_projections.txt", [](FILE* f) {
             DB_pjc hotine = projection("HOM", "Hotine oblique Mercator", "HOM", 9, 47.0, 8.5,
                                        100000.0, 200000.0, 0.9999);
             // The azimuth is 4 * 11.25 + 100000000 * 5.5e-9 = 45 + 0.55, and gamma lies 6875000 /
             // 5.5e7 = 0.125 degree above it.
             set_om_codes(hotine, 100000000, 4, 6875000);  // 45.55, gamma 45.675
             const DB_pjc records[] = {
                 projection("SOLD", "Soldner", "SOL", 3, 52.4, 13.6, 10000.0, 40000.0, 1.0),
                 projection("TM", "transverse Mercator", "TM", 5, 0.0, 15.0, 0.0, 500000.0, 0.9999),
                 hotine,
                 projection("OST", "oblique stereographic", "OST", 10, 52.0, 10.0, 100000.0,
                            200000.0, 0.9999),
                 projection("PS_C", "polar stereographic, variant C", "PSC", 12, -90.0, 0.0,
                            1000000.0, 1000000.0, 1.0),
                 projection("ODD", "no such projection", "?", 13, 1.0, 2.0, 3.0, 4.0, 5.0),
             };
             // All six records go into one text in array order, so moving or adding one changes
             // the golden file.
             for (const DB_pjc& p : records) projection_texts(p)(f);
         }});
    cases.push_back({"local_dimensions.txt", [](FILE* f) {
                         // Three dimensions are missing here because the Gauss-Krueger fixture has
                         // them; five have a case of their own.
                         for (int dimensions : {1, 2, 4})
                             local_texts(local("LOC", "site grid", dimensions))(f);
                     }});
    cases.push_back({"local_dimension_5.txt", local_texts(local("LOC5", "five dimensions", 5))});
    cases.push_back({"rotation_only_datum.txt", [](FILE* f) {
                         // With translation and scale left at zero, the completed datum member
                         // shows the effect of the three rotations alone. Only that member is
                         // dumped, after the fill has computed it.
                         LUSK_SYS_DTM s = zeroed<LUSK_SYS_DTM>();
                         s.dtm.rot[0] = 0.1;
                         s.dtm.rot[1] = -0.2;
                         s.dtm.rot[2] = 0.3;
                         s.dtm.precise = 1;
                         set_text(s.dtm.sequence, "XYZ");
                         fill_LUSK_SYS_DTM(&s);
                         _fprint_DB_dtm_tr(f, &s.dtm_tr);
                     }});
    return cases;
}

TEST(RecordTexts, GoldenDumpsAndDefinitionFiles) {
    for (const GoldenCase& c : golden_cases()) {
        SCOPED_TRACE(c.file);
        // Both sides are masked, as the golden file also holds the date of the run that made it.
        EXPECT_EQ(masked(written(c.write)), masked(golden_text::golden(c.file)));
    }
}

TEST(RecordTexts, DefinitionFileFrameAndDate) {
    const DB_sys s = module_datum_system();
    const std::string text = written([&](FILE* f) { _export_DB_sys(f, &s); });
    // The prefix has 60 characters and the date 24, so 100 is enough for the substr below not to
    // throw and for the subtraction of the end's length not to wrap below zero.
    ASSERT_GE(text.size(), 100u);
    // Line 3 holds ctime's 24 characters; every line ends in a single line feed.
    const std::string prefix = "#\n# LUSK.DTM file created automatically\n# date of creation: ";
    ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0);
    // The three characters right after the date show that it ends in one line feed and is followed
    // by an empty comment line.
    EXPECT_EQ(text.substr(prefix.size() + 24, 3), "\n#\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::string end = "# end of automatic creation\n#\n";
    EXPECT_EQ(text.compare(text.size() - end.size(), end.size(), end), 0);
}

// A record whose last text member has no NUL ends where the record ends
// (on the heap, so that a sanitizer sees any read beyond it).
TEST(RecordTexts, TextMemberWithoutNulStaysInsideTheRecord) {
    auto l = std::make_unique<DB_loc>(local("LOC", "site grid", 5));
    // Copies the four letters without a terminator, so the dump has to stop at the member's size.
    std::memcpy(l->sequence, "XYZW", 4);
    const std::string dump = written([&](FILE* f) { _fprint_DB_loc(f, l.get()); });
    EXPECT_NE(dump.find("  sequence        : \"XYZW\"\n"), std::string::npos) << dump;
}

TEST(RecordTexts, NullStreamOrRecordIsRefused) {
    const LUSK_SYS_DTM s = gauss_krueger_system();
    const DB_sys sys{s.dtm, s.ell, s.pjc, s.loc};
    double ellg[11] = {};
    FILE* f = std::fopen("/dev/null", "w");
    ASSERT_NE(f, nullptr);
    // Wraps functions with different record types in one signature. The flag chooses between the
    // valid record and null, and the captured records must outlive the loop below.
    const std::function<int(FILE*, bool)> calls[] = {
        [&](FILE* out, bool given) {
            return _fprint_DB_sys_name(out, given ? &s.sys_name : nullptr);
        },
        [&](FILE* out, bool given) { return _fprint_DB_dtm(out, given ? &s.dtm : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_ell(out, given ? &s.ell : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_pjc(out, given ? &s.pjc : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_loc(out, given ? &s.loc : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_sys(out, given ? &sys : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_ell_pa(out, given ? ellg : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_dtm_tr(out, given ? &s.dtm_tr : nullptr); },
        [&](FILE* out, bool given) { return _fprint_DB_loc_tr(out, given ? &s.loc_tr : nullptr); },
        [&](FILE* out, bool given) { return _fprint_lusk_sys_dtm(out, given ? &s : nullptr); },
        [&](FILE* out, bool given) { return _export_DB_dtm(out, given ? &s.dtm : nullptr); },
        [&](FILE* out, bool given) { return _export_DB_ell(out, given ? &s.ell : nullptr); },
        [&](FILE* out, bool given) { return _export_DB_pjc(out, given ? &s.pjc : nullptr); },
        [&](FILE* out, bool given) { return _export_DB_loc(out, given ? &s.loc : nullptr); },
        [&](FILE* out, bool given) { return _export_DB_sys(out, given ? &sys : nullptr); },
    };
    // Each function is called with both arguments, with a null record and with a null stream. The
    // index in the message tells which entry of the list failed.
    for (size_t k = 0; k < std::size(calls); ++k) {
        EXPECT_EQ(calls[k](f, true), 0) << k;
        EXPECT_EQ(calls[k](f, false), -1) << k;
        EXPECT_EQ(calls[k](nullptr, true), -1) << k;
    }
    std::fclose(f);
}

}  // namespace
