// Equality of polynomials with its listing on the standard output, the
// printout, and the order of polynomials with parents.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "polynom_test_support.h"
#include "trafokern/poly_with_parent.h"

namespace {

CXPolynomArtNorm power;
CXPolynomArtTsch chebyshev;

// Called once per polynomial, it gives two equal objects with coefficients of their own, so a
// change to one shows up as a difference.
void Base(CXPolynom& p) {
    Fill(p, &power, 2, 2, {1, 2, 3, 4}, 10, 20, 1000);
    p.SetName("A");
}

// Differing coefficients give one line apiece, while a difference in degrees, normalisation,
// origin, name or data pointers prints both polynomials in full. Another basis kind makes them
// unequal without printing anything.
TEST(Polynom, EqualityComparesEverythingAndListsWhatDiffers) {
    const struct {
        const char* what;
        // Changes b, or both.
        std::function<void(CXPolynom& a, CXPolynom& b)> change;
        bool equal;
        std::string listing;
    } cases[] = {
        {"unchanged", [](CXPolynom&, CXPolynom&) {}, true, ""},
        {"one coefficient", [](CXPolynom&, CXPolynom& p) { p.GetParameter()[2] = 3.5; }, false,
         "different parameter 3.000000 3.500000\n"},
        {"two coefficients, all listed",
         [](CXPolynom&, CXPolynom& p) {
             // Indices 0 and 3 differ with equal ones between them, so the comparison must not
             // stop at the first difference.
             p.GetParameter()[0] = -1;
             p.GetParameter()[3] = 0.25;
         },
         false, "different parameter 1.000000 -1.000000\ndifferent parameter 4.000000 0.250000\n"},
        {"NaN coefficients on both sides",
         [](CXPolynom& a, CXPolynom& b) {
             // NaN is unequal even to itself, so identical NaN coefficients count as different.
             a.GetParameter()[1] = NAN;
             b.GetParameter()[1] = NAN;
         },
         false, "different parameter nan nan\n"},
        {"other basis kind", [](CXPolynom&, CXPolynom& p) { p.SetPolynomArt(&chebyshev); }, false,
         ""},
        // The listing shows the low 32 bits of each pointer.
        {"origin and data pointers",
         [](CXPolynom&, CXPolynom& p) {
             p.SetX0Y0(10.5, 20);
             // These addresses are made up and must not be dereferenced; they serve as numbers to
             // print.
             p.SetUserData(reinterpret_cast<void*>(0x123456789abcULL));
             p.SetSecondUserData(reinterpret_cast<void*>(0xfULL));
             p.SetDependencyData(reinterpret_cast<void*>(0xdeadbeef00ULL));
         },
         false,
         "different m n or other\n2 2 1000.000000 10.000000 20.000000 A 0 0\n"
         "2 2 1000.000000 10.500000 20.000000 A 56789abc f adbeef00\n"},
        {"normalisation", [](CXPolynom&, CXPolynom& p) { p.SetNormierung(999); }, false,
         "different m n or other\n2 2 1000.000000 10.000000 20.000000 A 0 0\n"
         "2 2 999.000000 10.000000 20.000000 A 0 0 0\n"},
        {"name", [](CXPolynom&, CXPolynom& p) { p.SetName("B"); }, false,
         "different m n or other\n2 2 1000.000000 10.000000 20.000000 A 0 0\n"
         "2 2 1000.000000 10.000000 20.000000 B 0 0 0\n"},
    };
    for (const auto& c : cases) {
        CXPolynom a;
        CXPolynom b;
        Base(a);
        Base(b);
        c.change(a, b);
        // One capture spans both operators, which is why a != that listed nothing would fail
        // below.
        testing::internal::CaptureStdout();
        const bool equal = a == b;
        const bool unequal = a != b;
        const std::string listing = testing::internal::GetCapturedStdout();
        EXPECT_EQ(equal, c.equal) << c.what;
        EXPECT_EQ(unequal, !c.equal) << c.what;
        // Both operators list, so the listing comes twice.
        EXPECT_EQ(listing, c.listing + c.listing) << c.what;
        // The destructor reports user data that is still set on stderr, so the made-up pointer is
        // cleared before b goes out of scope.
        b.SetUserData(nullptr);
    }
}

TEST(Polynom, EqualityOfTheSameObjectAndWithoutBasisKinds) {
    CXPolynom a;
    // With NaN as coefficient and origin, a comparison by value would say unequal. That a == a
    // holds shows that identity is decided first.
    Fill(a, nullptr, 1, 1, {NAN}, NAN, 0, 1);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(a == a);
    CXPolynom none;
    CXPolynom noneEither;
    EXPECT_TRUE(none == noneEither);
    CXPolynom powered;
    powered.SetPolynomArt(&power);
    // A missing basis kind equals another missing one but differs from a present one, again
    // without a listing.
    EXPECT_FALSE(none == powered);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Polynom, PrintoutListsDegreesOriginAndCoefficients) {
    CXPolynom p;
    // Values appear with six decimals, the coefficients one per line in storage order.
    Fill(p, &power, 1, 2, {7, -0.125}, 3.5, 4, 1000);
    testing::internal::CaptureStdout();
    p.PolynomOut();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "1 2\n3.500000 4.000000\n7.000000\n-0.125000\n");
}

// Takes and returns pairs of (y0, x0), in the order of the sort keys, while SetX0Y0 wants x first;
// hence second before first in the call.
std::vector<std::pair<double, double>> Sorted(std::vector<std::pair<double, double>> y0x0) {
    // Sized once up front: the list keeps pointers into this vector, and growing it later would
    // leave them dangling. Sorting moves the pointers, not the polynomials.
    std::vector<CXPolyWithParent> polys(y0x0.size());
    XPolyWithParentList list;
    for (size_t i = 0; i < y0x0.size(); ++i) {
        polys[i].SetX0Y0(y0x0[i].second, y0x0[i].first);
        list.Append(&polys[i]);
    }
    list.Sort(CXPolyWithParent::PolynomWithParentCompare);
    std::vector<std::pair<double, double>> order;
    for (const CXPolyWithParent* p : list) order.emplace_back(p->GetY0(), p->GetX0());
    return order;
}

TEST(Polynom, PolynomsWithParentsSortByY0ThenX0) {
    using Order = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Sorted({{1, 5}, {0, 9}, {1, 2}}), (Order{{0, 9}, {1, 2}, {1, 5}}));

    // y0 decides first, so (2, 0) comes after (1, 5) despite its smaller x0. A NaN in either key,
    // on either side, gives 1.
    const struct {
        double y0a, x0a, y0b, x0b;
        int expected;
    } cases[] = {
        {1, 5, 1, 5, 0},   {0, 5, 1, 0, -1},  {2, 0, 1, 5, 1},   {1, 2, 1, 3, -1},  {1, 3, 1, 2, 1},
        {NAN, 0, 1, 0, 1}, {1, 0, NAN, 0, 1}, {1, NAN, 1, 0, 1}, {1, 0, 1, NAN, 1},
    };
    for (const auto& c : cases) {
        CXPolyWithParent a, b;
        a.SetX0Y0(c.x0a, c.y0a);
        b.SetX0Y0(c.x0b, c.y0b);
        // The comparison function receives addresses of list elements, and the elements are
        // themselves pointers, hence the extra level.
        const CXPolyWithParent* pa = &a;
        const CXPolyWithParent* pb = &b;
        EXPECT_EQ(CXPolyWithParent::PolynomWithParentCompare(&pa, &pb), c.expected)
            << c.y0a << " " << c.x0a << " / " << c.y0b << " " << c.x0b;
    }
}

// Assignment and copy constructor both carry the count along. Counts of 3 and 1 still compare
// equal, so == cannot tell whether the parents agree.
TEST(Polynom, ParentCountIsCopiedButNotCompared) {
    CXPolyWithParent a;
    Base(a);
    a.SetNParents(3);
    CXPolyWithParent b;
    b = a;
    EXPECT_EQ(b.GetNParents(), 3u);
    EXPECT_EQ(CXPolyWithParent(a).GetNParents(), 3u);
    b.SetNParents(1);
    EXPECT_TRUE(a == b);
}

}  // namespace
