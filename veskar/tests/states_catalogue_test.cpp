// The catalogue of states: one table row per state with every text, the kind
// flags, which rasters and polynomial it borrows (by identity), its height
// shift and its sub-state; and the seven-parameter sets checked on the
// records against an independent Helmert implementation.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "states_bran.h"
#include "states_dhdn.h"
#include "states_frames.h"
#include "states_stn.h"
#include "trafokern/kv_koord.h"
#include "veskar_test_support.h"

namespace {

using veskar_test::Grids;
using veskar_test::Polynomials;
using veskar_test::Utf8;

// Which of the initializer's rasters a state borrows.
enum RasterSet { kArea1, kArea2, kStnAreaS, kBrao, kZOnly, kDbRef, kNoRasters };
// Which height polynomial the state must return; kNoPoly expects a null pointer.
enum PolynomialKind { kDhdnPoly, kStnPoly, kBranPoly, kNoPoly };

// One expected state. The test takes ownership of what make returns. The order of texts and flags
// is fixed by position, so a new entry must be added at the same place in the arrays built by the
// test.
struct Row {
    std::function<CTrVeskarState*()> make;
    std::array<const char*, 10> texts;  // code, short, name, datum, position status,
                                        // ellipsoid, projection, height system, year,
                                        // description
    std::array<bool, 5> flags;          // IsDhdn, IsStn, IsBran, Is7PState, IsBra7
    RasterSet rasters;
    PolynomialKind polynomial;
    double heightShift;  // metres
    // The address matters as well as the values: ExpectRecords chooses the ellipsoid by comparing
    // this pointer's target with the known sets, so a copy with equal numbers would be taken for
    // another family.
    const SevenParameterSets* sets;
};

// Gives a maker for states built from grids and polynomials. The two frames at the end of the
// table take other arguments and therefore have lambdas of their own.
template <class State>
std::function<CTrVeskarState*()> Land() {
    return [] { return new State(Grids(), Polynomials()); };
}

// Zero shifts, rotations and scale in both directions, which leave a point where it is. Used for
// ETRF89.
const SevenParameterSets kZero = {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
constexpr std::array<bool, 5> kDhdn = {true, false, false, false, false};
constexpr std::array<bool, 5> kStn = {false, true, false, false, false};
constexpr std::array<bool, 5> kBran = {false, false, true, false, false};
constexpr std::array<bool, 5> kNone = {false, false, false, false, false};

// clang-format off
const Row kRows[] = {
    {Land<CTrVeskar_BAWU>(), {"BAWU", "BW", "Baden-Wuerttemberg", "DHDN", "LS100", "BESSEL", "GK", "DHHN12", "2001", "Baden-Wuerttemberg, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.0158799, &veskar::kDhdn7P},
    {Land<CTrVeskar_BAYE>(), {"BAYE", "BY", "Bayern", "DHDN", "LS120", "BESSEL", "GK", "DHHN12", "2001", "Bayern, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.0158799, &veskar::kDhdn7P},
    {Land<CTrVeskar_BERL>(), {"BERL", "BE", "Berlin", "DHDN", "LS100", "BESSEL", "GK", "DHHN92", "2001", "Berlin, Landessystem"}, kDhdn, kArea2, kDhdnPoly, 0, &veskar::kDhdn7P},
    {Land<CTrVeskar_BERS>(), {"BERS", "BERS", "Berlin Soldner", "Soldner", "LS500", "BESSEL", "SOL", "DHHN92", "2001", "Berlin (Soldner)"}, kDhdn, kArea2, kDhdnPoly, 0, &veskar::kDhdn7P},
    {Land<CTrVeskar_BRA7>(), {"BRA7", "BRA7", "Brandenburg 7 Stellen", "ETRF89", "LS489", "GRS80", "UTM", "DHHN92", "2001", "Brandenburg(UTM7Stellen)"}, {false, false, true, false, true}, kZOnly, kBranPoly, 0, &veskar::kBran7P},
    {Land<CTrVeskar_BRAN>(), {"BRAN", "BB", "Brandenburg", "ETRF89", "LS489", "GRS80", "UTM", "DHHN92", "2002", "Brandenburg, Landessystem"}, kBran, kZOnly, kBranPoly, 0, &veskar::kBran7P},
    {Land<CTrVeskar_BRAO>(), {"BRAO", "BRAO", "Brandenburg S42/83", "S42/83", "LS140/150", "KRASSOWSKI", "GK", "HN76", "2010", "Brandenburg (S42/83)"}, kStn, kBrao, kStnPoly, 0.149336, &veskar::kStn7P},
    {Land<CTrVeskar_BREM>(), {"BREM", "HB", "Bremen", "DHDN", "LS100", "BESSEL", "GK", "DHHN85", "2010", "Bremen, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.00304904, &veskar::kDhdn7P},
    {Land<CTrVeskar_HAMB>(), {"HAMB", "HH", "Hamburg", "DHDN", "LS100", "BESSEL", "GK", "DHHN85", "2010", "Hamburg, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.00304904, &veskar::kDhdn7P},
    {Land<CTrVeskar_HESS>(), {"HESS", "HE", "Hessen", "DHDN", "LS100", "BESSEL", "GK", "DHHN12", "2010", "Hessen, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.0158799, &veskar::kDhdn7P},
    {Land<CTrVeskar_MEVO>(), {"MEVO", "MV", "Mecklenburg-Vorpommern", "S42/83", "LS140/150", "KRASSOWSKI", "GK", "HN76", "2010", "Mecklenburg-Vorpommen, Landessystem"}, kStn, kStnAreaS, kStnPoly, 0.149336, &veskar::kStn7P},
    {Land<CTrVeskar_NISA>(), {"NISA", "NI", "Niedersachsen", "DHDN", "LS100", "BESSEL", "GK", "DHHN12/85", "2010", "Niedersachsen, Landessystem"}, kDhdn, kArea1, kDhdnPoly, -0.0158799, &veskar::kDhdn7P},
    {Land<CTrVeskar_NISA7P>(), {"NISA7P", "NISA7P", "Niedersachsen 7P-Trafo", "DHDN", "", "BESSEL", "GK", "", "2010", "Niedersachsen, mit alternativer 7P-Transformation"}, {false, false, false, true, false}, kZOnly, kNoPoly, 0, &veskar::kNisa7P},
    {Land<CTrVeskar_NOWE>(), {"NOWE", "NW", "Nordrhein-Westfalen", "NETZ77", "LS177", "BESSEL", "GK", "DHHN12", "2001", "Nordrhein-Westfalen, Landessystem"}, kDhdn, kArea1, kDhdnPoly, -0.0158799, &veskar::kDhdn7P},
    {Land<CTrVeskar_REPF>(), {"REPF", "RP", "Rheinland-Pfalz", "NETZ80", "LS180", "BESSEL", "GK", "DHHN85", "2010", "Rheinland-Pfalz, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.00304904, &veskar::kDhdn7P},
    {Land<CTrVeskar_SAAN>(), {"SAAN", "ST", "Sachsen-Anhalt", "S42/83", "LS150", "KRASSOWSKI", "GK", "DHHN92", "2010", "Sachsen Anhalt, Landessystem"}, kStn, kStnAreaS, kStnPoly, 0, &veskar::kStn7P},
    {Land<CTrVeskar_SAAR>(), {"SAAR", "SL", "Saarland", "NETZ97", "LS197", "BESSEL", "GK", "DHHN85", "2010", "Saarland, Landessystem"}, kDhdn, kArea2, kDhdnPoly, -0.00304904, &veskar::kDhdn7P},
    {Land<CTrVeskar_SACH>(), {"SACH", "SN", "Sachsen", "RD83", "LS150", "BESSEL", "GK", "HN76", "2001", "Sachsen, Landessystem"}, kDhdn, kArea1, kDhdnPoly, 0.149336, &veskar::kDhdn7P},
    {Land<CTrVeskar_SLHO>(), {"SLHO", "SH", "Schleswig-Holstein", "DHDN", "LS210", "BESSEL", "GK", "DHHN92", "2010", "Schleswig-Holstein, Landessystem"}, kDhdn, kArea2, kDhdnPoly, 0, &veskar::kDhdn7P},
    {Land<CTrVeskar_THUE>(), {"THUE", "TH", "Thueringen", "PD83", "LS120", "BESSEL", "GK", "DHHN92", "2010", "Thueringen, Landessystem"}, kDhdn, kArea2, kDhdnPoly, 0, &veskar::kDhdn7P},
    {[] { return new CTrVeskar_DB_REF(Grids()); }, {"", "", "", "", "", "", "", "", "", ""}, kNone, kDbRef, kNoPoly, 0, &veskar::kDhdn7P},
    {[] { return new CTrVeskar_ETRF89(); }, {"", "", "", "", "", "", "", "", "", ""}, kNone, kNoRasters, kNoPoly, 0, &kZero},
};
// clang-format on

// Expected raster pointers in the order posdiff B, L, h, residual B, L,
// undulation, DB_REF geoid, Z patch.
std::array<CXGridsDE*, 8> ExpectedRasters(RasterSet set) {
    CXGridsDEInitializer* g = Grids();
    // Fetched once for all sets, because every set except kNoRasters ends with this raster.
    CXGridsDE* z = g->GetZPatchDhhn92sub();
    switch (set) {
        // The two DHDN areas fill the same five places, B, L, their residuals and the Z patch,
        // from different grids; a state with the wrong area would differ in four pointers.
        case kArea1:
            return {g->get_dhdn_x_posdiff_B1(),
                    g->get_dhdn_y_posdiff_L1(),
                    nullptr,
                    g->get_dhdn_x_restfehler_B1(),
                    g->get_dhdn_y_restfehler_L1(),
                    nullptr,
                    nullptr,
                    z};
        case kArea2:
            return {g->get_dhdn_x_posdiff_B2(),
                    g->get_dhdn_y_posdiff_L2(),
                    nullptr,
                    g->get_dhdn_x_restfehler_B2(),
                    g->get_dhdn_y_restfehler_L2(),
                    nullptr,
                    nullptr,
                    z};
        case kStnAreaS:
            return {g->get_stn_x_posdiff_B(),
                    g->get_stn_y_posdiff_L(),
                    nullptr,
                    nullptr,
                    nullptr,
                    nullptr,
                    nullptr,
                    z};
        // The only set with a height raster at the third place; the other sets leave it null.
        case kBrao:
            return {g->get_bran_oldstn_x_posdiff_B(),
                    g->get_bran_oldstn_y_posdiff_L(),
                    g->get_bran_oldstn_z_posdiff_h(),
                    nullptr,
                    nullptr,
                    nullptr,
                    nullptr,
                    z};
        case kZOnly:
            return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, z};
        // The only set with the undulation and the geoid, and the only one with a Z patch that has
        // neither position differences nor is bare.
        case kDbRef:
            return {nullptr,
                    nullptr,
                    nullptr,
                    nullptr,
                    nullptr,
                    g->get_restfehler_nnundulation(),
                    g->get_dbref_geoid_precise(),
                    z};
        case kNoRasters:
            break;
    }
    // An empty initializer makes all eight pointers null.
    return {};
}

CXPolynom* ExpectedPolynomial(PolynomialKind kind) {
    switch (kind) {
        case kDhdnPoly:
            return Polynomials()->GetPolynomHeightDHDN();
        case kStnPoly:
            return Polynomials()->GetPolynomHeightSTN();
        case kBranPoly:
            return Polynomials()->GetPolynomHeightBRAN();
        case kNoPoly:
            break;
    }
    return nullptr;
}

// Reads the getters in the same order as ExpectedRasters lists them. The arrays are compared place
// by place, so a change of order in one needs the same change in the other.
std::array<CXGridsDE*, 8> RastersOf(CTrVeskarState& s) {
    return {s.GetPosDiffB(),    s.GetPosDiffL(),       s.GetPosDiffH(),
            s.GetRestfehlerB(), s.GetRestfehlerL(),    s.GetRestfehlerNNUndulation(),
            s.GetDbRefGeoid(),  s.GetZPatchDhhn92sub()};
}

void ExpectSets(CTrVeskarState& state, const SevenParameterSets& sets, const std::string& what) {
    // Get7P hands over an array that the caller has to free, and the array form of unique_ptr
    // frees it with delete[].
    std::unique_ptr<double[]> source(state.GetSysDtmSource()->Get7P());
    std::unique_ptr<double[]> target(state.GetSysDtmTarget()->Get7P());
    for (int k = 0; k < 7; ++k) {
        // Source and target are compared separately, since the target set has values of its own
        // and cannot be checked by negating the source.
        EXPECT_NEAR(source[k], sets.source[k], 1e-12) << what << " source " << k;
        EXPECT_NEAR(target[k], sets.target[k], 1e-12) << what << " target " << k;
    }
}

// The ellipsoid of the records follows the family's datum (the frames and
// Brandenburg on WGS84, whatever the texts say), the projection too unless
// given (3 Soldner).
void ExpectRecords(CTrVeskarState& state, const SevenParameterSets& sets, int projection) {
    // Compares addresses, not numbers, so the caller has to pass the very object from the table.
    // BRAN, BRA7 and ETRF89 come out as WGS84 here; for the first two the text in the catalogue
    // still says GRS80.
    const bool wgs84 = &sets == &veskar::kBran7P || &sets == &kZero;
    const char* ellipsoid = wgs84 ? "WGS84" : &sets == &veskar::kStn7P ? "KRASSOWSKI" : "BESSEL";
    // Follows the same choice as the name, so a record with the right name but the axis of another
    // ellipsoid fails. DB_REF uses the DHDN sets and is therefore expected on BESSEL.
    const double a = wgs84 ? 6378137.0 : &sets == &veskar::kStn7P ? 6378245.0 : 6377397.155;
    // A projection of 0 means that none was given: the WGS84 families then expect 2 and the others
    // 1.
    if (!projection) projection = wgs84 ? 2 : 1;
    for (CXLuskSysDtm* sys : {state.GetSysDtmSource(), state.GetSysDtmTarget()}) {
        EXPECT_EQ(Utf8(sys->GetEllipsoidName()), ellipsoid);
        // The record is packed: its fields are compared as values (+).
        EXPECT_EQ(+sys->m_sys.ell.a, a);
        if (wgs84) {
            EXPECT_EQ(+sys->m_sys.ell.finv, 298.257223564);
        }
        EXPECT_EQ(+sys->m_sys.pjc.pjc_id, projection);
    }
}

// Builds every state of the table, compares it with its row and then looks at its sub-state, which
// must agree in its sets, its records and two of its kind flags but has no rasters, polynomial or
// height shift. A line is printed for each state along the way, so the output is the catalogue
// itself.
TEST(StatesCatalogue, EveryStateOfTheTable) {
    std::printf("%-7s %-7s %-26s %-8s %-10s %-11s %-4s %-10s %-5s %s\n", "state", "short", "name",
                "datum", "status", "ellipsoid", "proj", "heights", "year", "shift");
    for (const Row& row : kRows) {
        std::unique_ptr<CTrVeskarState> state(row.make());
        // The frames have an empty code, so a name for the messages is found from the class: the
        // first character of the text is 0 for both, and whichever is not DB_REF is ETRF89.
        const std::string code = row.texts[0][0]                                ? row.texts[0]
                                 : dynamic_cast<CTrVeskar_DB_REF*>(state.get()) ? "DB_REF"
                                                                                : "ETRF89";
        SCOPED_TRACE(code);
        const SStateDescription info = state->GetInfo();
        // Has the order of Row::texts, where the position status comes before the ellipsoid; the
        // loop below pairs the two by index.
        const wxString texts[10] = {
            info.code,      info.shortCode,  info.name,         info.datum, info.positionStatus,
            info.ellipsoid, info.projection, info.heightSystem, info.year,  info.description};
        for (int k = 0; k < 10; ++k) EXPECT_EQ(Utf8(texts[k]), row.texts[k]) << "text " << k;
        // The single getters are checked as well as the record from GetInfo, so the two ways of
        // asking cannot drift apart for the code and the description.
        EXPECT_EQ(Utf8(state->GetCode()), row.texts[0]);
        EXPECT_EQ(Utf8(state->GetDescription()), row.texts[9]);
        EXPECT_TRUE(info.epsg.empty());
        EXPECT_TRUE(info.extra.empty());
        EXPECT_EQ(info.patched, 0);
        EXPECT_EQ(info.patchVersion, 0);

        // Has the order of Row::flags. The flags do not exclude each other: BRA7 is expected to be
        // both IsBran and IsBra7.
        const std::array<bool, 5> flags = {state->IsDhdn(), state->IsStn(), state->IsBran(),
                                           state->Is7PState(), state->IsBra7()};
        EXPECT_EQ(flags, row.flags);
        const std::array<CXGridsDE*, 8> rasters = ExpectedRasters(row.rasters);
        // Compares pointers, so a raster with equal contents from another place would fail. This
        // also catches a swap of B and L.
        EXPECT_EQ(RastersOf(*state), rasters);
        // Identity with null pointers would prove nothing.
        if (row.rasters != kNoRasters) {
            // The Z patch is the one raster that every set but kNoRasters has, so it can be tested
            // for all of them at once.
            EXPECT_NE(rasters[7], nullptr);
        }
        EXPECT_EQ(state->GetPolynom(), ExpectedPolynomial(row.polynomial));
        // Allows a few units in the last place, as the expected value is a decimal literal; the
        // next test compares with the initializer exactly.
        EXPECT_DOUBLE_EQ(state->GetValue(), row.heightShift);
        EXPECT_EQ(state->GetXPatch(), nullptr);
        EXPECT_EQ(Utf8(state->GetPatchFileName()), "");
        ExpectSets(*state, *row.sets, "state");
        // Only the Berlin Soldner state departs from the projection of its family, so it alone
        // passes a projection of its own.
        ExpectRecords(*state, *row.sets, code == "BERS" ? 3 : 0);

        CTrVeskarState* sub = state->Get7PState();
        // An assertion that stops the test, because the checks below use the pointer.
        ASSERT_NE(sub, nullptr);
        // A sub-state has no sub-state of its own, and asking for one throws code 10. This is why
        // code that walks down must stop after one level.
        EXPECT_EQ(veskar_test::ThrownCode([sub] { sub->Get7PState(); }), 10);
        // The extra parentheses keep the comma in the template arguments from splitting the
        // macro's arguments. The empty array stands for eight null pointers.
        EXPECT_EQ(RastersOf(*sub), (std::array<CXGridsDE*, 8>{}));
        EXPECT_EQ(sub->GetPolynom(), nullptr);
        EXPECT_EQ(sub->GetValue(), 0);
        EXPECT_EQ(sub->IsDhdn(), state->IsDhdn());
        EXPECT_EQ(sub->Is7PState(), state->Is7PState());
        // The sub-state carries the same seven parameters as its state, for both directions.
        ExpectSets(*sub, *row.sets, "sub-state");
        ExpectRecords(*sub, *row.sets, code == "BERS" ? 3 : 0);

        std::printf("%-7s %-7s %-26s %-8s %-10s %-11s %-4s %-10s %-5s %g\n", code.c_str(),
                    row.texts[1], row.texts[2], row.texts[3], row.texts[4], row.texts[5],
                    row.texts[6], row.texts[7], row.texts[8], row.heightShift);
    }
}

// Ties the shifts to their source: the table holds them as literals, while here each state must
// return exactly what the initializer answers. BRA7 takes the answer for BRAN and BERS the one for
// BERL, as they have none under their own code here.
TEST(StatesCatalogue, HeightShiftsAreTheInitializersAnswers) {
    CXGridsDEDhhn92Initializer* g = Grids();
    const struct {
        std::function<CTrVeskarState*()> make;
        double expected;
    } cases[] = {
        {Land<CTrVeskar_BREM>(), g->GetHeightShift_BREM()},
        {Land<CTrVeskar_SLHO>(), g->GetHeightShift_SLHO()},
        {Land<CTrVeskar_MEVO>(), g->GetHeightShift_MEVO()},
        {Land<CTrVeskar_BRA7>(), g->GetHeightShift_BRAN()},
        {Land<CTrVeskar_BERS>(), g->GetHeightShift_BERL()},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CTrVeskarState> state(c.make());
        EXPECT_EQ(state->GetValue(), c.expected) << Utf8(state->GetCode());
    }
}

// A fixed earth-centred point (metres) carried by each family's two sets with
// tr_ECF2XYZ on the source and on the target record. Expected values from
// PROJ 9.1.1, for example for the DHDN source set:
//   echo 3900000 600000 5000000 0 | cct -d 9 +proj=helmert +x=-584.9567
//     +y=-107.7277 +z=-413.8036 +s=-7.992171 +rx=1.1155257601
//     +ry=0.2824170155 +rz=-3.1384505907 +exact +convention=coordinate_frame
// and likewise with each set of the table (target sets with their own
// values, not negated).
TEST(StatesCatalogue, SevenParameterSetsAgainstProj) {
    // Uses the sub-state classes directly, which need neither grids nor polynomials. DHDN7P and
    // DB_REF7P expect the same figures because they share their sets, and ETRF89_7P has to leave
    // the point unchanged.
    const struct {
        const char* what;
        std::function<CTrVeskarState*()> make;
        // The target figures are not the source figures mirrored about the point. For DHDN the two
        // x values add up to 7800000.006, so the mean is 3 mm away from 3900000, far more than the
        // tolerance below.
        double source[3], target[3];
    } cases[] = {
        {"DHDN7P",
         [] { return new CTrVeskar_DHDN7P(); },
         {3899367.897734322, 599973.858219697, 4999548.330383231},
         {3900632.108333414, 600026.129926190, 5000451.672504231}},
        {"DB_REF7P",
         [] { return new CTrVeskar_DB_REF7P(); },
         {3899367.897734322, 599973.858219697, 4999548.330383231},
         {3900632.108333414, 600026.129926190, 5000451.672504231}},
        {"STN7P",
         [] { return new CTrVeskar_STN7P(); },
         {3899977.103654789, 600125.034987533, 5000083.725983801},
         {3900022.896334280, 599874.964908258, 4999916.273917764}},
        {"BRAN_7P",
         [] { return new CTrVeskar_BRAN_7P(); },
         {3900000.000289091, 600000.000129585, 5000000.001922375},
         {3899999.999710724, 599999.999870370, 4999999.998077389}},
        {"NISA7P_Base",
         [] { return new CTrVeskar_NISA7P_Base(); },
         {3899367.854927363, 599974.172571039, 4999548.224022114},
         {3900632.150541223, 600025.818607689, 5000451.780312986}},
        {"ETRF89_7P",
         [] { return new CTrVeskar_ETRF89_7P(); },
         {3900000, 600000, 5000000},
         {3900000, 600000, 5000000}},
    };
    double worst = 0;
    for (const auto& c : cases) {
        std::unique_ptr<CTrVeskarState> state(c.make());
        for (int direction = 0; direction < 2; ++direction) {
            CXLuskSysDtm* sys =
                direction == 0 ? state->GetSysDtmSource() : state->GetSysDtmTarget();
            const double* expected = direction == 0 ? c.source : c.target;
            // A new point for each direction, because tr_ECF2XYZ changes the coordinates in place
            // and the second set has to start from the same position as the first.
            CXKvKoord p(3900000, 600000, 5000000, 0, 0, 0, 0, 0, 0);
            p.tr_ECF2XYZ(*sys);
            const double got[3] = {p.x(), p.y(), p.z()};
            for (int k = 0; k < 3; ++k) {
                // The tolerance is a micrometre, while the expected values are given to a
                // nanometre, so their rounding plays no part.
                EXPECT_NEAR(got[k], expected[k], 1e-6) << c.what << " direction " << direction;
                // Collected over all families and both directions, so the line printed at the end
                // shows how much of the tolerance was used even when every check passes.
                worst = std::max(worst, std::fabs(got[k] - expected[k]));
            }
        }
    }
    std::printf("worst deviation from PROJ: %.3g m\n", worst);
}

}  // namespace
