// The three height polynomials against values evaluated from their formula
// and coefficient tables; a step of 1000 m in each coordinate tells a
// transposed table apart.
#include <gtest/gtest.h>

#include "datumcalc.h"
#include "trafokerndata/polynome_de.h"

namespace {

using Getter = CXPolynom* (CXPolynomeDE::*)() const;

const struct {
    const char* name;
    Getter getter;
    // Keep the order of each row: for BRAN the value near 5.8 million comes first, while DHDN and
    // STN have theirs of that size second.
    double x0, y0;
    // At (X0, Y0), (X0 + 1000, Y0), (X0, Y0 + 1000), (X0 + 50000, Y0 - 30000).
    double expected[4];
} kPolynomials[] = {
    {"DHDN",
     &CXPolynomeDE::GetPolynomHeightDHDN,
     3550769.71,
     5598827.05,
     {356.036706, 357.0079613336037, 356.49092950809865, 410.8972673456865}},
    {"STN",
     &CXPolynomeDE::GetPolynomHeightSTN,
     3719085.03,
     5884510.63,
     {106.97634, 107.45607088679105, 107.21634483156139, 292.9974967445128}},
    {"BRAN",
     &CXPolynomeDE::GetPolynomHeightBRAN,
     5825783.18,
     32802806.1,
     {62.3816639, 62.40742824871265, 63.18481493986614, 64.13299339586668}},
};

// Step k belongs to expected[k], so the two lists must keep the same order. For DHDN the step in x
// gives 357.008 and the step in y 356.491, which is how exchanged coordinates are noticed.
const double kSteps[4][2] = {{0, 0}, {1000, 0}, {0, 1000}, {50000, -30000}};

// A missing polynomial ends only this function, leaving the remaining ones unchecked; the calling
// test itself carries on.
void ExpectValues(CXPolynomeDE& holder) {
    for (const auto& p : kPolynomials) {
        SCOPED_TRACE(p.name);
        CXPolynom* polynom = (holder.*p.getter)();
        ASSERT_NE(polynom, nullptr);
        for (int k = 0; k < 4; ++k) {
            DB_koord koord{};
            koord.x = p.x0 + kSteps[k][0];
            koord.y = p.y0 + kSteps[k][1];
            // TrPunkt reports success as 0 and leaves the height in z, which starts at zero, so a
            // call that wrote nothing would fail the next check.
            EXPECT_EQ(polynom->TrPunkt(&koord), 0);
            EXPECT_NEAR(koord.z, p.expected[k], 1e-9) << "point " << k;
        }
    }
}

TEST(HeightPolynomials, GiveTheHeightsOfTheirTables) {
    CXPolynomeDE holder;
    ExpectValues(holder);
    for (const auto& p : kPolynomials) {
        CXPolynom* polynom = (holder.*p.getter)();
        EXPECT_EQ(polynom->GetM(), 6);
        EXPECT_EQ(polynom->GetN(), 6);
        EXPECT_EQ(polynom->GetNormierung(), 1000);
        EXPECT_EQ(polynom->GetX0(), p.x0);
        EXPECT_EQ(polynom->GetY0(), p.y0);
        // Compares pointers: the three polynomials must refer to one common basis object, not to
        // equal copies.
        EXPECT_EQ(polynom->GetPolynomArt(), holder.GetPolynomHeightDHDN()->GetPolynomArt());
    }
    EXPECT_EQ(holder.GetPolynomHeightDHDN()->GetPolynomArt()->GetPolynomKind(), 0u);
}

TEST(HeightPolynomials, ClearEmptiesAndInitRestores) {
    CXPolynomeDE holder;
    holder.ClearHeightPolynome();
    for (const auto& p : kPolynomials) EXPECT_EQ((holder.*p.getter)(), nullptr) << p.name;
    // Clearing a holder that is already empty must do no harm, and the init after it must still
    // build all three.
    holder.ClearHeightPolynome();
    holder.InitHeightPolynome();
    ExpectValues(holder);
    // Again over existing polynomials.
    holder.InitHeightPolynome();
    ExpectValues(holder);
}

}  // namespace
