// The C interface without handles: messages, versions, the refusals of null
// arguments and the conversions, through a loaded copy of the library.
#include <gtest/gtest.h>
#include <wx/init.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "capi_library.h"
#include "geoid_fixtures.h"
#include "wx_log_capture.h"

namespace {

// Runs the library's C functions through one loaded copy and compares them with fixed texts,
// return codes and GeographicLib's results. The fixture loads the copy once, and the tests reach
// it through the static lib pointer. What VeskarInitSystem sets lives in that copy and outlasts a
// single call, so the order of calls matters for the functions that use it. Geographic points in a
// DB_koord hold latitude in x and longitude in y, both in radians, while GeographicLib takes
// degrees; kDeg converts between the two.
constexpr double kDeg = M_PI / 180.0;

class Capi : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The directory comes first because the library object is built from its path.
        root = new geoid_test::TempDir;
        lib = new capi_test::CapiLibrary(root->path());
    }
    static void TearDownTestSuite() {
        // Released in the reverse order of creation, so the directory outlives the library object
        // that was given its path.
        delete lib;
        delete root;
    }
    // Static because the suite hooks are static and the tests share one copy. Plain pointers put
    // the loading into SetUpTestSuite instead of the start of the program.
    static geoid_test::TempDir* root;
    static capi_test::CapiLibrary* lib;
};
geoid_test::TempDir* Capi::root = nullptr;
capi_test::CapiLibrary* Capi::lib = nullptr;

// Returns the whole buffer of len bytes, terminator and untouched bytes included. The '#' filling
// shows which bytes the library wrote, so a comparison also catches a write beyond the expected
// text. The length must not be negative, as it becomes the size of the string.
std::string Message(capi_test::CapiLibrary& lib, int code, int len, int* result) {
    std::string buf(static_cast<size_t>(len), '#');
    *result = lib.VeskarGetErrorMsg(code, buf.data(), len);
    return buf;
}

// A defined code gives 0 and its text. An undefined one gives -1 but still fills the buffer, with
// the number in front of a fixed text. The code -99 counts as defined, although -1 does not.
TEST_F(Capi, MessagesOfEveryCode) {
    struct Case {
        int code;
        const char* text;
    };
    // Codes 101, 150 and 199 stand for a range that shares one text: its two ends and a value
    // between them. The undefined codes 100 and 200 below lie just outside it.
    const Case table[] = {
        {0, "Transformation war erfolgreich"},
        {1, "Die Eingabedatei konnte nicht geoeffnet werden"},
        {2, "Die Ausgabedatei konnte nicht geoeffnet werden"},
        {3, "Fehler beim Lesen der Eingabedatei"},
        {4, "Veskar Handle ist nicht initialisiert"},
        {5, "Die Trans-Struktur ist nicht initialisiert"},
        {6, "Fehler in der Laenderangabe"},
        {7, "Fehler in der Transformationsangabe"},
        {8, "Es ist nicht genug Speicher vorhanden"},
        {9, "Checksum Fehler beim Lesen der Patch-Datei"},
        {10, "Ungueltige SStateInfo struct version"},
        {11, "Es stehen keine Bundeslaender zur Verfuegung"},
        {12, "Patch konnte nicht geladen werden"},
        {13, "3D-Transformation ist nicht moeglich"},
        {14, "DGM nicht initialisiert"},
        {15, "Der Punkt liegt ausserhalb des DGM"},
        {16, "DGM-Indexdatei konnte nicht gefunden werden"},
        {17, "DGM konnte nicht gefunden werden"},
        {18, "Nicht genuegend Speicher verfuegbar"},
        {19, "IDX- und DAT-Datei des DGM sind nicht kompatibel"},
        {20, "Der Projektionsname konnte nicht gefunden werden"},
        {21, "Der Ellipsoidname konnte nicht gefunden werden"},
        {22, "Das System ist nicht initialisiert"},
        {23, "IDX- und DAT-Datei des DGM sind leer"},
        {24, "Parameterwert fuer coordinfmt oder coordoutfmt nicht erlaubt"},
        {25, "Transformation der hoehensystem nicht erlaubt bzw. implementiert"},
        {96, "Veskar, interner Fehler, Bug"},
        {97, "Funktion nicht verfuegbar"},
        {98, "Keine DGM-Hoehe fuer den Punkt verfuegbar"},
        {99, "Funktion in dieser Variante nicht verfuegbar"},
        {101, "Fehlerhafter Wertebereich der Eingangswerte"},
        {150, "Fehlerhafter Wertebereich der Eingangswerte"},
        {199, "Fehlerhafter Wertebereich der Eingangswerte"},
        {980, "Konnte die Patch-Konfigurationsdatei nicht finden"},
        {981, "Konnte die Patch-Konfigurationsdatei nicht oeffnen"},
        {982, "Fehlerhafte Patch-Konfigurationsdatei"},
        {983, "Patch-Konfigurationsdatei enthaelt nicht die gewuenschte Sektion"},
        {984, "Patch-Konfiguration fehlgeschlagen"},
        {992, "Fehler beim Lesen der autostate Datei"},
        {993, "Die autostate Datei existiert nicht"},
        {994, "Raster fuer KvAutoState kann nicht initializiert werden"},
        {995, "Keine Landeszuordnung ueber AutoState ID moeglich"},
        {996, "Koordinaten ausserhalb AutoState Bereich"},
        {997, "could not change to new state"},
        {998, "Fehler beim Lesen der autostate Datei"},
        {999, "Fehler beim Lesen der Initialisieren von autostate"},
        {1335, "Das Bundesland existiert bereits"},
        {2113, "Keine Naeherungshoehe im Modell verfuegbar"},
        {-99, "unvorhergesehener Fehler"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.code);
        // A hundred bytes hold the longest text of the table, so nothing is cut here; cutting has
        // a test of its own.
        char buf[100];
        EXPECT_EQ(lib->VeskarGetErrorMsg(c.code, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, c.text);
    }
    // Mostly direct neighbours of defined codes: 26 follows 25, 100 and 200 enclose 101 to 199,
    // and 1336 follows 1335.
    for (int undefined : {26, 100, 200, 1336, -1}) {
        char buf[100];
        EXPECT_EQ(lib->VeskarGetErrorMsg(undefined, buf, sizeof buf), -1);
        EXPECT_EQ(std::string(buf), std::to_string(undefined) + ": Returncode ist nicht definiert");
    }
}

TEST_F(Capi, MessagesCutToTheBuffer) {
    int result = 0;
    // Ten bytes take nine characters and the terminator. The expected string is built with an
    // explicit length, because without it the string would end before the zero byte and hold only
    // nine characters.
    EXPECT_EQ(Message(*lib, 4, 10, &result), std::string("Veskar Ha\0", 10));
    EXPECT_EQ(result, 0);
    // c_str() ends the comparison at the terminator; the rest of the 64 bytes still holds the '#'
    // filling and would make the full strings differ.
    EXPECT_EQ(Message(*lib, 1338, 64, &result).c_str(),
              std::string("1338: Returncode ist nicht definiert"));
    EXPECT_EQ(result, -1);
    // Too short for the number: only the terminator is written.
    EXPECT_EQ(Message(*lib, 1338, 10, &result), std::string("#########\0", 10));
    EXPECT_EQ(result, -1);
    // Twenty bytes take "1338: " with 6 characters, "Returncode" with 10 and " is" with 3, then
    // the terminator. Unlike the ten-byte case, the number fits, so the text is cut instead of
    // left out.
    EXPECT_EQ(Message(*lib, 1338, 20, &result), std::string("1338: Returncode is\0", 20));
    // Without a buffer only the result arrives.
    EXPECT_EQ(lib->VeskarGetErrorMsg(0, nullptr, 0), 0);
    EXPECT_EQ(lib->VeskarGetErrorMsg(5000, nullptr, 0), -1);
    // With one byte there is room for the terminator alone, and the result is still 0. A negative
    // length does not change the result either.
    char one = '#';
    EXPECT_EQ(lib->VeskarGetErrorMsg(13, &one, 1), 0);
    EXPECT_EQ(one, 0);
    EXPECT_EQ(lib->VeskarGetErrorMsg(13, &one, -5), 0);
}

TEST_F(Capi, Versions) {
    EXPECT_EQ(lib->GetDllVersion(), 17);
    // "Mmm dd yyyy hh:mm:ss", the build stamp without its marker.
    const std::string stamp = lib->veskar_get_version_();
    // Eleven characters of date, a blank and eight of time make 20. The assertion stops the test
    // on another length, because the indexes below rely on it: 11 is the blank and 14 the colon
    // after the two hour digits at 12 and 13.
    ASSERT_EQ(stamp.size(), 20u);
    EXPECT_EQ(stamp[11], ' ');
    EXPECT_EQ(stamp[14], ':');
    EXPECT_EQ(lib->VeskarGetOSTAVDgmVersion(), 204);
    // Both names must resolve to the same address, so a caller of either one reaches the same
    // function.
    EXPECT_EQ(lib->Symbol("VeskarGetOSTAVDgmDLLVersion"), lib->Symbol("VeskarGetOSTAVDgmVersion"));
}

// The refusals differ by function: code 4 for a missing handle, -4 from GetPatchVersion, a null
// handle from the two init functions, and -99 from the coordinate conversions.
TEST_F(Capi, NullArgumentsAreRefused) {
    WxLogCapture log;
    EXPECT_EQ(lib->VeskarDestroy(nullptr), 4);
    // Stops the test here if nothing was logged, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "VeskarDestroy exception 4: Veskar Handle not initialized.");
    EXPECT_EQ(lib->VeskarInit(nullptr), nullptr);
    EXPECT_EQ(log.lines().back().text, "Illegal parameter, ret");
    EXPECT_EQ(lib->VeskarInit2DTo3D(nullptr), nullptr);
    // An arbitrary start value; finding 7 again afterwards shows that a refused call leaves the
    // output alone.
    unsigned count = 7;
    EXPECT_EQ(lib->GetNPossibleStates(nullptr, &count), 4);
    EXPECT_EQ(log.lines().back().text,
              "GetNPossibleStates exception 4: Veskar Handle not initialized.");
    EXPECT_EQ(count, 7u);
    SStateInfo a;
    SStateInfoEx b;
    SStateInfoEx2 c;
    EXPECT_EQ(lib->GetPossibleStates(nullptr, &a), 4);
    EXPECT_EQ(lib->GetPossibleStatesEx(nullptr, &b), 4);
    EXPECT_EQ(lib->GetPossibleStatesEx2(nullptr, &c), 4);
    EXPECT_EQ(lib->VeskarGiveOverViewStates(nullptr), 4);
    EXPECT_EQ(log.lines().back().text, "Exception 4: Veskar Handle not initialized.");
    // The refusal comes back negated here, while the logged line still names exception 4.
    EXPECT_EQ(lib->GetPatchVersion(nullptr, "NISA7P_P53"), -4);
    EXPECT_EQ(log.lines().back().text,
              "GetPatchVersion() exception 4: Veskar Handle not initialized.");

    // One side of each call is a valid point, so the -99 comes from the null side alone. In
    // declaration order no test has set the process-wide system yet, so -99 instead of 22 from the
    // Ex functions means that the pointers are checked before the system.
    DB_koord p{};
    EXPECT_EQ(lib->VeskarStructllh2xyz(nullptr, &p, "GRS80"), -99);
    EXPECT_EQ(lib->VeskarStructxyz2llh(&p, nullptr, "GRS80"), -99);
    EXPECT_EQ(lib->VeskarStructllh2xyzEx(nullptr, &p), -99);
    EXPECT_EQ(lib->VeskarStructxyz2llhEx(&p, nullptr), -99);
    EXPECT_EQ(lib->VeskarStructllh2RHhEx(nullptr, &p), -99);
    EXPECT_EQ(lib->VeskarStructRHh2llhEx(&p, nullptr), -99);
}

// Log lines from threads other than the main one reach the active target
// at once, with or without the widget library initialised.
TEST_F(Capi, LogLinesFromOtherThreads) {
    for (bool initialised : {false, true}) {
        SCOPED_TRACE(initialised);
        // Declared before the capture, so that it is destroyed after it and the widget library
        // stays initialised while the capture exists.
        std::unique_ptr<wxInitializer> init;
        if (initialised) init = std::make_unique<wxInitializer>();
        WxLogCapture log;
        // The lambda needs no capture because lib is a static member.
        std::thread caller([] { lib->VeskarDestroy(nullptr); });
        // Joining first makes reading the lines free of a race. Nothing flushes the log between
        // here and the check, so the line has to have arrived by itself.
        caller.join();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "VeskarDestroy exception 4: Veskar Handle not initialized.");
        EXPECT_EQ(log.lines()[0].level, wxLOG_Error);
    }
}

TEST_F(Capi, ConversionsWithAnEllipsoid) {
    // An independent GRS80 reference, so the expected values don't come from the library under
    // test.
    const GeographicLib::Geocentric grs80(6378137.0, 1 / 298.257222101);
    DB_koord in{52.4 * kDeg, 9.7 * kDeg, 81.25, 0, 0, 0, 0, 0, 0}, xyz{}, back{};
    ASSERT_EQ(lib->VeskarStructllh2xyz(&in, &xyz, "GRS80"), 0);
    double X, Y, Z;
    grs80.Forward(52.4, 9.7, 81.25, X, Y, Z);
    EXPECT_NEAR(xyz.x, X, 1e-6);
    EXPECT_NEAR(xyz.y, Y, 1e-6);
    EXPECT_NEAR(xyz.z, Z, 1e-6);
    // The lower-case name must find the same ellipsoid as "GRS80".
    ASSERT_EQ(lib->VeskarStructxyz2llh(&xyz, &back, "grs80"), 0);
    // An error of 1e-11 radians is about 0.06 mm on the ground; the height is compared to a
    // micrometre.
    EXPECT_NEAR(back.x, in.x, 1e-11);
    EXPECT_NEAR(back.y, in.y, 1e-11);
    EXPECT_NEAR(back.z, in.z, 1e-6);
    // In place, as the datum library allows.
    DB_koord same = in;
    ASSERT_EQ(lib->VeskarStructllh2xyz(&same, &same, "GRS80"), 0);
    EXPECT_NEAR(same.x, X, 1e-6);

    // One capture spans both calls, so the text also fixes their order. An unknown name and a null
    // name give the same code 21 and the same two lines, apart from the function named.
    testing::internal::CaptureStderr();
    EXPECT_EQ(lib->VeskarStructllh2xyz(&in, &xyz, "NOSUCH"), 21);
    EXPECT_EQ(lib->VeskarStructxyz2llh(&in, &xyz, nullptr), 21);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Invalid ellipsoid name\nVeskarStructllh2xyz error while initializing system\n"
              "Invalid ellipsoid name\nVeskarStructxyz2llh error while initializing system\n");
}

// The process-wide system: refused before it is set, then projected and
// cartesian conversions, and a failed set-up keeps the last good one.
TEST_F(Capi, ConversionsInTheProcessSystem) {
    DB_koord in{52.4 * kDeg, 9.7 * kDeg, 81.25, 0, 0, 0, 0, 0, 0}, out{};
    testing::internal::CaptureStderr();
    // Code 22 needs a copy in which no system has been set. A test that calls VeskarInitSystem
    // must therefore not run before this one in the suite.
    EXPECT_EQ(lib->VeskarStructllh2xyzEx(&in, &out), 22);
    EXPECT_EQ(lib->VeskarStructxyz2llhEx(&in, &out), 22);
    EXPECT_EQ(lib->VeskarStructllh2RHhEx(&in, &out), 22);
    EXPECT_EQ(lib->VeskarStructRHh2llhEx(&in, &out), 22);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "VeskarStructllh2xyz error while initializing system\n"
              "VeskarStructxyz2llhEx error while initializing system\n"
              "VeskarStructllh2RHhEx system is not initialized\n"
              "VeskarStructRHh2llhEx system is not initialized\n");

    ASSERT_EQ(lib->VeskarInitSystem("BESSEL", "GK", 3, 1, 0, 0, 0, 0, 0), 0);
    // The reference takes the Bessel ellipsoid and scale 1. Its central meridian goes into
    // Forward: strip 3 has 3 * 3 = 9 degrees.
    const GeographicLib::TransverseMercator gk(6377397.155, 1 / 299.1528128, 1.0);
    double x, y;
    gk.Forward(9.0, 52.4, 9.7, x, y);
    ASSERT_EQ(lib->VeskarStructllh2RHhEx(&in, &out), 0);
    // Forward gives x relative to the meridian. The library adds the strip number times 1,000,000
    // and 500,000, hence 3,500,000 for strip 3; 0.7 degrees east of the meridian makes about 3,548
    // km.
    EXPECT_NEAR(out.x, 3500000 + x, 1e-4);  // easting first
    EXPECT_NEAR(out.y, y, 1e-4);
    EXPECT_NEAR(out.z, 81.25, 1e-9);
    DB_koord back{};
    ASSERT_EQ(lib->VeskarStructRHh2llhEx(&out, &back), 0);
    EXPECT_NEAR(back.x, in.x, 1e-10);
    EXPECT_NEAR(back.y, in.y, 1e-10);

    // A strip or zone further than 6.5 degrees from the point is refused
    // both ways; the neighbouring ones within it work.
    struct Reach {
        const char* projection;
        int strip;
        double lon;  // degrees
        int code;
    };
    // The rows lie 0.05 degrees on either side of the limit. Strip 1 and zone 31 have their
    // meridian at 3 degrees, so 9.45 is 6.45 away and accepted, while 9.55 is 6.55 away and gives
    // 105. Strip 5 at 15 degrees tests the western side with 8.55 and 8.45.
    const Reach reaches[] = {
        {"GK", 1, 9.45, 0},   {"GK", 1, 9.55, 105}, {"GK", 5, 8.55, 0},
        {"GK", 5, 8.45, 105}, {"UTM", 31, 9.45, 0}, {"UTM", 31, 9.55, 105},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(testing::Message() << r.projection << " " << r.strip << " at " << r.lon);
        // The second letter tells the two apart: 'T' in "UTM", 'K' in "GK". The flag then picks
        // ellipsoid, scale and meridian.
        const bool utm = r.projection[1] == 'T';
        ASSERT_EQ(lib->VeskarInitSystem(utm ? "GRS80" : "BESSEL", r.projection, r.strip, 1, 0, 0, 0,
                                        0, 0),
                  0);
        const DB_koord point{52.4 * kDeg, r.lon * kDeg, 81.25, 0, 0, 0, 0, 0, 0};
        DB_koord projected;
        EXPECT_EQ(lib->VeskarStructllh2RHhEx(&point, &projected), r.code);
        // The same easting from an exact projection, read back.
        const GeographicLib::TransverseMercator tm(utm ? 6378137.0 : 6377397.155,
                                                   utm ? 1 / 298.257222101 : 1 / 299.1528128,
                                                   utm ? 0.9996 : 1.0);
        // Zone 31 gives (31 - 30) * 6 - 3 = 3 degrees, strip 5 gives 15.
        const double lon0 = utm ? (r.strip - 30) * 6.0 - 3 : 3.0 * r.strip;
        double e, n;
        tm.Forward(lon0, 52.4, r.lon, e, n);
        const DB_koord easting{r.strip * 1e6 + 5e5 + e, n, 81.25, 0, 0, 0, 0, 0, 0};
        DB_koord geographic;
        EXPECT_EQ(lib->VeskarStructRHh2llhEx(&easting, &geographic), r.code);
        if (r.code == 0) {
            EXPECT_NEAR(projected.x, easting.x, 1e-3);
            EXPECT_NEAR(geographic.y, point.y, 1e-9);
        } else {
            // On a refusal the outputs are expected to read 0, not a coordinate computed too far
            // from the meridian.
            EXPECT_EQ(projected.x, 0);
            EXPECT_EQ(geographic.y, 0);
        }
    }
    // The loop left zone 31 on GRS80 behind. Strip 3 has to be back before the failing calls,
    // because the check after them compares with the easting computed in it.
    ASSERT_EQ(lib->VeskarInitSystem("BESSEL", "GK", 3, 1, 0, 0, 0, 0, 0), 0);

    WxLogCapture log;
    testing::internal::CaptureStderr();
    // A bad ellipsoid gives 21 and a line on stderr; a bad projection gives 20 and a line in the
    // log, so stderr holds just two lines after four calls.
    EXPECT_EQ(lib->VeskarInitSystem("NOSUCH", "GK", 3, 1, 0, 0, 0, 0, 0), 21);
    EXPECT_EQ(lib->VeskarInitSystem(nullptr, "GK", 3, 1, 0, 0, 0, 0, 0), 21);
    EXPECT_EQ(lib->VeskarInitSystem("GRS80", "NOPROJ", 3, 1, 0, 0, 0, 0, 0), 20);
    EXPECT_EQ(lib->VeskarInitSystem("GRS80", nullptr, 3, 1, 0, 0, 0, 0, 0), 20);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Invalid ellipsoid name\nInvalid ellipsoid name\n");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "Exception 20: No valid proj with this name found.");
    DB_koord again{};
    ASSERT_EQ(lib->VeskarStructllh2RHhEx(&in, &again), 0);
    // Exact equality is right here: the same point in the same system must give the same bits. Any
    // other system left by the four failures would show up as a different easting.
    EXPECT_EQ(again.x, out.x);

    // A successful set-up replaces the Bessel system. The cartesian results depend on its
    // ellipsoid alone, so the plain GRS80 reference applies although a projection is set.
    ASSERT_EQ(lib->VeskarInitSystem("GRS80", "UTM", 32, 1, 0, 0, 0, 0, 0), 0);
    const GeographicLib::Geocentric grs80(6378137.0, 1 / 298.257222101);
    double X, Y, Z;
    grs80.Forward(52.4, 9.7, 81.25, X, Y, Z);
    ASSERT_EQ(lib->VeskarStructllh2xyzEx(&in, &out), 0);
    EXPECT_NEAR(out.x, X, 1e-6);
    EXPECT_NEAR(out.y, Y, 1e-6);
    EXPECT_NEAR(out.z, Z, 1e-6);
    ASSERT_EQ(lib->VeskarStructxyz2llhEx(&out, &back), 0);
    EXPECT_NEAR(back.x, in.x, 1e-11);
    EXPECT_NEAR(back.z, in.z, 1e-6);
}

}  // namespace
