// Evaluation of polynomials in both bases: exact cases that pin the
// coefficient order, random polynomials against an independent reference,
// and what evaluation, degrees and copies refuse or keep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "plane_test_support.h"
#include "polynom_test_support.h"
#include "trafokern/kv_point.h"
#include "trafokern/polynom.h"
#include "wx_log_capture.h"

namespace {

// Shared by the polynomials below, which refer to them by pointer. A test that changes a basis
// object's settings should use one of its own, as the verbose one does.
CXPolynomArtNorm power;
CXPolynomArtTsch chebyshev;

// Coefficient i * m + j belongs to B_i(u) * B_j(v), with i below n and j below m. For m = 2 and n
// = 3, index 5 is i = 2, j = 1. At u = 3 and v = -2 that is 9 * -2 = -18 in powers, and T2(3) *
// T1(-2) = 17 * -2 = -34 in the Chebyshev basis.
TEST(Polynom, ExactCasesPinTheCoefficientOrder) {
    const struct {
        const char* what;
        CXPolynomArt* art;
        int m, n;
        // Index and value of the coefficients that are not zero.
        std::vector<std::pair<int, double>> set;
        // u is (x - x0) / norm and v is (y - y0) / norm: the point (130, 180) with origin (100,
        // 200) and norm 10 gives 3 and -2.
        double x0, y0, norm, x, y, expected;
    } cases[] = {
        {"default polynomial", &power, 1, 1, {}, 0, 0, 1, 123, -45, 0},
        {"6x6 coefficient 7 is u*v", &power, 6, 6, {{7, 2.0}}, 0, 0, 1000, 1000, 2000, 4.0},
        {"6x6 coefficient 1 is v", &power, 6, 6, {{1, 1.0}}, 0, 0, 1000, 1234, 567, 0.567},
        {"6x6 coefficient 6 is u", &power, 6, 6, {{6, 1.0}}, 0, 0, 1000, 1234, 567, 1.234},
        // u = 3 and v = -2 tell every product of the 2 x 3 polynomial apart.
        {"m=2 n=3 coefficient 2 is u", &power, 2, 3, {{2, 1.0}}, 100, 200, 10, 130, 180, 3},
        {"m=2 n=3 coefficient 1 is v", &power, 2, 3, {{1, 1.0}}, 100, 200, 10, 130, 180, -2},
        {"m=2 n=3 coefficient 5 is u^2 v", &power, 2, 3, {{5, 1.0}}, 100, 200, 10, 130, 180, -18},
        {"Chebyshev 3x3 coefficient 8", &chebyshev, 3, 3, {{8, 1.0}}, 0, 0, 2, 1, 1, 0.25},
        {"Chebyshev m=2 n=3 coefficient 4 is T2(u)",
         &chebyshev,
         2,
         3,
         {{4, 1.0}},
         100,
         200,
         10,
         130,
         180,
         17},
        {"Chebyshev m=2 n=3 coefficient 5 is T2(u) v",
         &chebyshev,
         2,
         3,
         {{5, 1.0}},
         100,
         200,
         10,
         130,
         180,
         -34},
    };
    for (const auto& c : cases) {
        CXPolynom p;
        Fill(p, c.art, c.m, c.n, Only(c.m, c.n, c.set), c.x0, c.y0, c.norm);
        // Exact equality is possible because the inputs are chosen for it. Even 567 / 1000 is the
        // double nearest to 0.567, which is what the literal means too.
        EXPECT_EQ(p.GetPolynomValue(c.x, c.y), c.expected) << c.what;
    }
}

// B_k(t) without recurrences.
double PowerRef(int k, double t) {
    return std::pow(t, k);
}
// The cosine form holds up to |t| = 1, the hyperbolic one beyond. acosh needs an argument of at
// least 1, so the sign is put back afterwards: T_k is odd for odd k. For T3(-1.5) the magnitude is
// 9 and the result -9.
double ChebyshevRef(int k, double t) {
    if (std::abs(t) <= 1) return std::cos(k * std::acos(t));
    const double magnitude = std::cosh(k * std::acosh(std::abs(t)));
    return t < 0 && k % 2 ? -magnitude : magnitude;
}

TEST(Polynom, RandomPolynomialsAgreeWithTheReference) {
    // A fixed seed, so a failure can be repeated with the same standard library.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coefficient(-10, 10);
    std::uniform_real_distribution<double> origin(-5e5, 5e5);
    // Beyond [-1, 1] as well: the Chebyshev basis takes u and v as they are.
    std::uniform_real_distribution<double> normalised(-1.6, 1.6);
    const struct {
        const char* what;
        CXPolynomArt* art;
        double (*basis)(int, double);
    } kinds[] = {{"power", &power, PowerRef}, {"Chebyshev", &chebyshev, ChebyshevRef}};
    // Unequal m and n expose an exchange of the two, which 6 x 6 alone would hide. With m = 1 and
    // n = 4 the polynomial depends on u alone.
    const std::pair<int, int> degrees[] = {{2, 3}, {3, 2}, {6, 6}, {1, 4}};
    for (const auto& kind : kinds) {
        for (const auto& [m, n] : degrees) {
            std::vector<double> c(static_cast<size_t>(m * n));
            for (double& value : c) value = coefficient(random);
            const double x0 = origin(random), y0 = origin(random), norm = 1000;
            CXPolynom p;
            Fill(p, kind.art, m, n, c, x0, y0, norm);
            for (int trial = 0; trial < 50; ++trial) {
                const double u = normalised(random), v = normalised(random);
                // Near 5e5 neighbouring doubles are about 6e-11 apart, so u recovered from x can
                // differ from the drawn u by some 1e-14.
                const double x = x0 + u * norm, y = y0 + v * norm;
                // The reference takes u and v as the polynomial forms them.
                const double ur = (x - x0) / norm, vr = (y - y0) / norm;
                // scale sums the absolute terms. Large terms of opposite sign can cancel to a sum
                // near zero, where a tolerance relative to the sum itself would be too strict for
                // ordinary rounding.
                double sum = 0, scale = 0;
                for (int i = 0; i < n; ++i) {
                    for (int j = 0; j < m; ++j) {
                        const double term = c[i * m + j] * kind.basis(i, ur) * kind.basis(j, vr);
                        sum += term;
                        scale += std::abs(term);
                    }
                }
                EXPECT_NEAR(p.GetPolynomValue(x, y), sum, 1e-12 * scale)
                    << kind.what << " m=" << m << " n=" << n << " u=" << ur << " v=" << vr;
            }
        }
    }
}

TEST(Polynom, TrPunktAddsToZAndLeavesTheRestBitForBit) {
    CXPolynom p;
    Fill(p, &power, 2, 2, {0.5, 0.25, 0.125, 1.0}, 10, 20, 100);
    const double expected = p.GetPolynomValue(110.1, 220.3);

    // The third value is z. The others are chosen to betray any recomputation or reformatting: a
    // neighbour of 0.2, 1e-300 and -0.0.
    DB_koord start{110.1, 220.3, 47.11, 0.1 / 3, std::nextafter(0.2, 1.0), 1e-300, -0.3, 0.7, -0.0};
    for (int form = 0; form < 2; ++form) {
        DB_koord k = start;
        // TrPunkt and TrPunktNormal have to give the same result here, and both return 0.
        EXPECT_EQ(form ? p.TrPunktNormal(&k) : p.TrPunkt(&k), 0);
        EXPECT_EQ(k.z, start.z + expected);
        DB_koord other = k;
        // z is the one field allowed to change, so it is put back before the whole structure is
        // compared. memcmp also tells -0.0 from 0.0, which == does not.
        other.z = start.z;
        EXPECT_EQ(std::memcmp(&other, &start, sizeof start), 0) << "form " << form;
    }

    CXKvPoint point = Pt(110.1, 220.3, "P1");
    point.z() = 47.11;
    EXPECT_EQ(p.TrPunkt(&point), 0);
    EXPECT_EQ(point.z(), expected + 47.11);
    EXPECT_EQ(point.x(), 110.1);
    EXPECT_EQ(point.y(), 220.3);
}

// Setting the degrees it already has leaves the coefficients alone. Going from 2 x 3 to 3 x 2
// clears them although the count stays 6, because an index changes its meaning: 2 stands for u in
// the first and for v^2 in the second.
TEST(Polynom, DegreesKeepOrClearTheCoefficients) {
    CXPolynom p;
    const std::vector<double> c = {1, 2, 3, 4, 5, 6};
    // The last two arguments are never read.
    p.SetPolynomParameter(2, 3, c.data(), nullptr, nullptr);
    p.SetPolynomGrade(2, 3);
    EXPECT_EQ(std::vector<double>(p.GetParameter(), p.GetParameter() + 6), c);
    p.SetPolynomGrade(3, 2);
    EXPECT_EQ(std::vector<double>(p.GetParameter(), p.GetParameter() + 6),
              std::vector<double>(6, 0.0));
    EXPECT_EQ(p.GetM(), 3);
    EXPECT_EQ(p.GetN(), 2);
    // The highest term is u^5 v^5, so the order is 5 + 5.
    EXPECT_EQ(CXPolynom::GetMaxOrder(6, 6), 10);
}

TEST(Polynom, RefusesDegreesBelowOneAndLeavesThePolynomialAsItWas) {
    // The product of -5 and -5 is 25, so a check of m * n alone would accept that pair.
    const std::pair<int, int> bad[] = {{0, 3}, {2, -1}, {-5, -5}, {0, 0}};
    for (const auto& degree : bad) {
        const int m = degree.first, n = degree.second;  // captured below
        CXPolynom p;
        const std::vector<double> c = {1, 2};
        p.SetPolynomParameter(1, 2, c.data(), nullptr, nullptr);
        auto e = Thrown([&] { p.SetPolynomGrade(m, n); });
        ASSERT_TRUE(e) << m << " " << n;
        EXPECT_EQ(e->GetCode(), 1);
        EXPECT_EQ(e->GetMessage(),
                  "invalid polynom degree " + std::to_string(m) + " " + std::to_string(n));
        EXPECT_EQ(p.GetM(), 1);
        EXPECT_EQ(p.GetN(), 2);
        EXPECT_EQ(p.GetParameter()[1], 2);
    }
}

// A new polynomial has neither a basis nor a normalisation other than 0. Every case supplies one
// of the two, so one reason for refusal remains.
TEST(Polynom, EvaluationRefusesAMissingBasisOrNormalisationZero) {
    CXPolynom noBasis;
    noBasis.SetNormierung(1);
    CXPolynom zeroNorm;
    zeroNorm.SetPolynomArt(&power);
    CXPolynom zeroNormChebyshev;
    zeroNormChebyshev.SetPolynomArt(&chebyshev);
    const struct {
        CXPolynom* p;
        const char* message;
    } cases[] = {{&noBasis, "error kind of polynom not initialized"},
                 {&zeroNorm, "normalization of polynom is 0"},
                 {&zeroNormChebyshev, "normalization of polynom is 0"}};
    for (const auto& c : cases) {
        WxLogCapture log;
        auto e = Thrown([&] { c.p->GetPolynomValue(1, 1); });
        ASSERT_TRUE(e) << c.message;
        EXPECT_EQ(e->GetCode(), 1);
        EXPECT_EQ(e->GetMessage(), c.message);
        // The missing basis is also logged as an error, with the text of the exception. For
        // normalisation 0 the log is not examined.
        if (c.p == &noBasis) {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].level, wxLOG_Error);
            EXPECT_EQ(log.lines()[0].text, c.message);
        }
    }
}

// Copies get an array of their own but share the basis object and the three data pointers. Those
// point at locals of this function, so no polynomial may delete them.
TEST(Polynom, CopiesOwnTheirCoefficientsAndTakeOverTheRest) {
    int user = 0, second = 0, dependency = 0;
    CXPolynom p;
    Fill(p, &chebyshev, 2, 2, {1, 2, 3, 4}, 5, 6, 7);
    p.SetName("P");
    p.SetSecondUserData(&second);
    p.SetDependencyData(&dependency);
    p.SetUserData(&user);

    CXPolynom copy(p);
    CXPolynom assigned;
    assigned = p;
    for (CXPolynom* q : {&copy, &assigned}) {
        EXPECT_TRUE(*q == p);
        EXPECT_NE(q->GetParameter(), p.GetParameter());
        EXPECT_EQ(q->GetPolynomArt(), &chebyshev);
        EXPECT_EQ(q->GetUserData(), &user);
        EXPECT_EQ(q->GetSecondUserData(), &second);
        EXPECT_EQ(q->GetDependencyData(), &dependency);
        EXPECT_EQ(q->GetPolynomValue(9, 10), p.GetPolynomValue(9, 10));
        // Cleared before the copies are destroyed, since the destructor complains about user data
        // that is still set.
        q->SetUserData(nullptr);
    }
    copy.GetParameter()[0] = 100;
    EXPECT_EQ(p.GetParameter()[0], 1);

    testing::internal::CaptureStderr();
    {
        // Destroyed at the end of the block with its user data set: the destructor writes the
        // message and does not throw.
        CXPolynom still;
        still.SetUserData(&user);
    }
    // Has to happen before p itself is destroyed; otherwise the same message would appear once
    // more when the function ends.
    p.SetUserData(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR, Exception: UserData not NULL in CXPolynom::~CXPolynom()");
}

TEST(Polynom, ChebyshevVerboseMarksEachEvaluation) {
    // A local object, because switching the shared one to verbose would make other evaluations
    // write to stderr too.
    CXPolynomArtTsch verbose;
    verbose.SetVerbose(true);
    CXPolynom p;
    Fill(p, &verbose, 1, 1, {1}, 0, 0, 1);
    testing::internal::CaptureStderr();
    p.GetPolynomValue(0, 0);
    p.GetPolynomValue(0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "++");
    EXPECT_EQ(power.GetPolynomKind(), 0u);
    EXPECT_EQ(chebyshev.GetPolynomKind(), 1u);
}

// One polynomial evaluated by several threads at once (the height
// polynomials are shared by every handle of a process): each thread must get
// the values a lone evaluation gives. Also with more coefficients than fit
// on the stack of an evaluation.
TEST(Polynom, ThreadsShareOnePolynomial) {
    // 36 coefficients in the first round and 289 in the second.
    for (int degree : {6, 17}) {
        std::mt19937 random(degree);
        std::uniform_real_distribution<double> coefficient(-1, 1);
        std::vector<double> c(static_cast<size_t>(degree * degree));
        for (double& value : c) value = coefficient(random);
        CXPolynom p;
        Fill(p, &power, degree, degree, c, 3500000, 5500000, 100000);

        // Over 20000 points u climbs to about 199 and v falls to about -101. For degree 17 the
        // product u^16 v^16 then reaches some 1e69, still well inside the range of double.
        constexpr int kThreads = 4, kPoints = 20000;
        // The thread number shifts the points, so threads work on different values at the same i
        // and a shared scratch buffer would show up as wrong results.
        auto point = [](int thread, int i) {
            return std::pair<double, double>(3500000 + 997.0 * i + thread * 13.0,
                                             5500000 - 503.0 * i + thread * 29.0);
        };
        // Filled completely before the first thread starts, so these are the values of a lone
        // evaluation.
        std::vector<std::vector<double>> expected(kThreads, std::vector<double>(kPoints));
        for (int t = 0; t < kThreads; ++t)
            for (int i = 0; i < kPoints; ++i) {
                const auto xy = point(t, i);
                expected[t][i] = p.GetPolynomValue(xy.first, xy.second);
            }
        // Each thread increments its own element, which needs no lock. The expectations on the
        // counts follow after the join, when no thread writes any more.
        std::vector<int> wrong(kThreads, 0);
        std::vector<std::thread> threads;
        // t is captured by value, since the loop variable changes while the threads are already
        // running.
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kPoints; ++i) {
                    const auto xy = point(t, i);
                    // Exact comparison: the same operations on the same numbers must give the same
                    // double, so any difference counts.
                    if (p.GetPolynomValue(xy.first, xy.second) != expected[t][i]) ++wrong[t];
                }
            });
        for (auto& thread : threads) thread.join();
        for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "degree " << degree;
    }
}

}  // namespace
