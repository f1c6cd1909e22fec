// The dense matrix: operations, inversion, refusals and the faults that
// throw instead of ending the process.
#include "trafokern/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "plane_test_support.h"

namespace {

using Rows = std::vector<std::vector<double>>;

// rows must hold at least one row, since the column count is taken from rows[0]; the other rows
// are expected to be as long.
CXMatrix Make(const Rows& rows) {
    CXMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            m.set_element(static_cast<int>(i), static_cast<int>(j), rows[i][j]);
    return m;
}

Rows ValuesOf(const CXMatrix& m) {
    Rows rows(m.get_zeilen(), std::vector<double>(m.get_spalten()));
    for (int i = 0; i < m.get_zeilen(); ++i)
        for (int j = 0; j < m.get_spalten(); ++j) rows[i][j] = m.get_element(i, j);
    return rows;
}

// What op prints on the standard output.
std::string Printed(const std::function<void()>& op) {
    // op must return normally for the capture to end, so operations that throw are wrapped in
    // Thrown inside op.
    testing::internal::CaptureStdout();
    op();
    return testing::internal::GetCapturedStdout();
}

// op changes the matrix made from input in place. For a refused operation expected repeats input,
// which checks that the message came without a change to the values.
struct OperationCase {
    const char* what;
    Rows input;
    std::function<void(CXMatrix&)> op;
    Rows expected;
    std::string output;
};

// uebernehme reads this as an upper triangle packed column by column: {1}, {2, 3}, {4, 5, 6}, so
// size 3 uses 3 * 4 / 2 = 6 values. uebernehme_teilvector(2, 3) instead takes 3 values from index
// 2 on, 3, 4, 5, as a column.
const double kP6[] = {1, 2, 3, 4, 5, 6};

TEST(Matrix, OperationsGiveTheirResultsAndMessages) {
    // zentrierung subtracts the mean of all elements, not that of a column, so 1 becomes 1 - 2.5 =
    // -1.5. Operations such as cut_spalte, diagonale and transponiere_Matrix give the matrix a new
    // shape, which expected shows as well.
    const OperationCase cases[] = {
        {"invert", {{2, 1}, {1, 1}}, [](CXMatrix& m) { m.invert(); }, {{1, -1}, {-1, 2}}, ""},
        {"invert 3x3",
         {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}},
         [](CXMatrix& m) {
             // The copy must be taken before invert overwrites m. This matrix is the left factor
             // of the product, so the inverse times the original is checked here.
             const CXMatrix a = m;
             m.invert();
             m.multipliziere_matrix(&a);
         },
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         ""},
        {"inverse times column",
         {{2, 1}, {1, 1}},
         [](CXMatrix& m) {
             m.invert();
             const CXMatrix c = Make({{3}, {2}});
             m.multipliziere_matrix(&c);
         },
         {{1}, {1}},
         ""},
        {"2x3 times 2x3 is refused",
         {{1, 2, 3}, {4, 5, 6}},
         [](CXMatrix& m) {
             // 3 columns meet 2 rows. The line about the sizes is printed first, then the one of
             // the operation that gives up, and m keeps its values.
             const CXMatrix b = Make({{1, 1, 1}, {1, 1, 1}});
             m.multipliziere_matrix(&b);
         },
         {{1, 2, 3}, {4, 5, 6}},
         "teste_verkettbarkeit: Die Matrizen sind nicht verkettbar.\n"
         "multipliziere_matrix: Abruch !!!\n"},
        {"a times b into this",
         {{9}},
         [](CXMatrix& m) {
             const CXMatrix a = Make({{1, 2}});
             const CXMatrix b = Make({{3}, {4}});
             m.multipliziere_matrix(&a, &b);
         },
         {{11}},
         ""},
        {"uebernehme mirrors the upper triangle",
         {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}},
         [](CXMatrix& m) { m.uebernehme(3, kP6); },
         {{1, 2, 4}, {2, 3, 5}, {4, 5, 6}},
         ""},
        {"uebernehme_teilvector",
         {{9}},
         [](CXMatrix& m) { m.uebernehme_teilvector(2, 3, kP6); },
         {{3}, {4}, {5}},
         ""},
        {"cut_spalte",
         {{1, 2, 3}, {4, 5, 6}},
         [](CXMatrix& m) { m.cut_spalte(0); },
         {{2, 3}, {5, 6}},
         ""},
        {"cut_zeile",
         {{1, 2}, {3, 4}, {5, 6}},
         [](CXMatrix& m) { m.cut_zeile(1); },
         {{1, 2}, {5, 6}},
         ""},
        {"zeilensumme", {{1, 2}, {3, 4}}, [](CXMatrix& m) { m.zeilensumme(); }, {{3}, {7}}, ""},
        {"diagonale", {{1, 2}, {3, 4}}, [](CXMatrix& m) { m.diagonale(); }, {{1}, {4}}, ""},
        {"zentrierung",
         {{1, 2}, {3, 4}},
         [](CXMatrix& m) { m.zentrierung(); },
         {{-1.5, -0.5}, {0.5, 1.5}},
         ""},
        {"trans",
         {{1, 2, 3}, {4, 5, 6}},
         [](CXMatrix& m) { m.trans(); },
         {{1, 4}, {2, 5}, {3, 6}},
         ""},
        {"transponiere_Matrix",
         {{0}},
         [](CXMatrix& m) {
             const CXMatrix b = Make({{1, 2}});
             m.transponiere_Matrix(&b);
         },
         {{1}, {2}},
         ""},
        {"wurzel", {{4, 9}}, [](CXMatrix& m) { m.wurzel(); }, {{2, 3}}, ""},
        {"einheitsmatrix",
         {{5, 5}, {5, 5}},
         [](CXMatrix& m) { m.erzeuge_einheitsmatrix(); },
         {{1, 0}, {0, 1}},
         ""},
        {"einheitsmatrix of 1x2 is refused",
         {{5, 5}},
         [](CXMatrix& m) { m.erzeuge_einheitsmatrix(); },
         {{5, 5}},
         "\n**********************************************\nEinheitsmatrizen sind quadratisch "
         "!!!\n**********************************************\n"},
        {"zahlmatrix", {{5, 5}}, [](CXMatrix& m) { m.erzeuge_zahlmatrix(7); }, {{7, 7}}, ""},
        {"skalar", {{1, -2}}, [](CXMatrix& m) { m.matrix_skalar_mult(3); }, {{3, -6}}, ""},
        {"addiere",
         {{1, 2}},
         [](CXMatrix& m) {
             const CXMatrix b = Make({{10, 20}});
             m.addiere(&b);
         },
         {{11, 22}},
         ""},
        {"addiere of other shape is refused",
         {{1, 2}},
         [](CXMatrix& m) {
             // 1x2 and 2x1 could be multiplied, but addition needs equal shapes; the message is
             // still the one about chaining.
             const CXMatrix b = Make({{1}, {2}});
             m.addiere(&b);
         },
         {{1, 2}},
         "teste_verkettbarkeit: Die Matrizen sind nicht verkettbar.\naddiere_Matrix: Abruch !!!\n"},
        {"addiere without elements is refused",
         {{1, 2}},
         [](CXMatrix& m) {
             const CXMatrix b;
             m.addiere(&b);
         },
         {{1, 2}},
         "\naddiere_Matrix: Abruch !!!\n"},
        {"a plus b into this, also with itself",
         {{1, 2}},
         [](CXMatrix& m) { m.addiere(m, m); },
         {{2, 4}},
         ""},
        {"a minus b into this",
         {{0}},
         [](CXMatrix& m) {
             m.subtrahiere(Make({{5, 5}}), Make({{1, 2}}));
         },
         {{4, 3}},
         ""},
        // b has as many rows as this matrix has columns: subtracted over this shape.
        {"subtrahiere_matrix with b's rows equal to the columns",
         {{10, 10}},
         [](CXMatrix& m) {
             // m is 1x2 and b is 2x3: b's 2 rows match m's 2 columns, which is enough to be
             // accepted. Only the elements within m's shape count, 10 - 1 = 9 and 10 - 2 = 8; the
             // rest of b is ignored.
             const CXMatrix b = Make({{1, 2, 3}, {4, 5, 6}});
             m.subtrahiere_matrix(&b);
         },
         {{9, 8}},
         ""},
        {"dupliziere by reference refuses a first element of -1",
         {{1}},
         [](CXMatrix& m) {
             // The reference form takes -1 in the first element as the sign of a matrix without
             // values, so this filled source is refused; the pointer form in the next case accepts
             // the same values.
             m.dupliziere(Make({{-1, 2}}));
         },
         {{1}},
         "CXMatrix::dupliziere: m_Elementee nicht belegt\n"},
        {"dupliziere by pointer takes it",
         {{1}},
         [](CXMatrix& m) {
             const CXMatrix b = Make({{-1, 2}});
             m.dupliziere(&b);
         },
         {{-1, 2}},
         ""},
        {"dupliziere of an empty matrix is refused",
         {{1}},
         [](CXMatrix& m) {
             const CXMatrix b;
             m.dupliziere(&b);
         },
         {{1}},
         "dupliziere: CXMatrix::Elemente nicht belegt\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CXMatrix m = Make(c.input);
        EXPECT_EQ(Printed([&] { c.op(m); }), c.output);
        const Rows got = ValuesOf(m);
        // Sizes are asserted before any element is compared, because operations may change the
        // shape and a wrong one would index past the vectors.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].size(), c.expected[i].size());
            for (size_t j = 0; j < got[i].size(); ++j)
                EXPECT_NEAR(got[i][j], c.expected[i][j], 1e-14) << i << "," << j;
        }
    }
    EXPECT_DOUBLE_EQ(Make({{1, 2}, {3, 4}}).mittelwert(), 2.5);
}

TEST(Matrix, InverseOfRandomMatricesGivesIdentity) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> value(-1, 1);
    for (int round = 0; round < 200; ++round) {
        // The diagonal lies between 4 and 6, while the three other values of a row add up to at
        // most 3 in size.
        CXMatrix a(4, 4);
        // Diagonally dominant: every pivot of the elimination stays away from 0.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) a.set_element(i, j, value(random) + (i == j ? 5 : 0));
        // Both copies are taken from a before the inversion; the product is a times its inverse,
        // the other order than in the 3x3 case above.
        CXMatrix product = a;
        CXMatrix inverse = a;
        inverse.invert();
        product.multipliziere_matrix(&inverse);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                ASSERT_NEAR(product.get_element(i, j), i == j ? 1 : 0, 1e-12) << round;
    }
}

// This matrix is its own inverse, but the elimination divides by the diagonal element as it
// stands, here 0, without exchanging rows. invert does not throw for it, so a caller has to look
// for infinite or NaN values.
TEST(Matrix, ZeroPivotGivesNonFiniteValues) {
    CXMatrix m = Make({{0, 1}, {1, 0}});
    m.invert();
    bool nonFinite = false;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) nonFinite = nonFinite || !std::isfinite(m.get_element(i, j));
    EXPECT_TRUE(nonFinite);
}

struct FaultCase {
    const char* what;
    std::function<void()> op;
    int code;
    std::string message;
};

TEST(Matrix, FaultsPrintAndThrowInsteadOfEndingTheProcess) {
    const FaultCase cases[] = {
        {"get_zeilen unset", [] { CXMatrix().get_zeilen(); }, -1,
         "\n** Error ** m_Zeilen: Es wurden keine Zeilen gesetzt"},
        {"get_spalten unset", [] { CXMatrix().get_spalten(); }, -1,
         "\n** Error ** m_Spalten: Es wurden keine Spalten gesetzt"},
        {"get_element outside", [] { CXMatrix(2, 3).get_element(2, 0); }, -1,
         "\n** Error **  get_element: Das Element: (2,0)"},
        {"get_element negative", [] { CXMatrix(2, 3).get_element(0, -1); }, -1,
         "\n** Error **  get_element: Das Element: (0,-1)"},
        {"get_element without elements", [] { CXMatrix().get_element(0, 0); }, -1,
         "\n** Error **  get_element: Das Element: (0,0)"},
        {"invert non-square", [] { CXMatrix(2, 3).invert(); }, 1,
         "invert: Matrix ist nicht quadratisch!\ninvert: Abruch !!!\n"},
        {"diagonale non-square", [] { CXMatrix(2, 3).diagonale(); }, 1, "\n Fehler in der Diag\n"},
        {"mittelwert without elements", [] { CXMatrix().mittelwert(); }, -1,
         "mittelwert: Abruch !!!\n"},
        {"load_matrix of a missing file", [] { CXMatrix().load_matrix("/nonexistent/m.txt", 1); },
         1,
         "\nload_matrix: Fehler beim Oeffnen der Datei */nonexistent/m.txt* aufgetreten.\n"
         "load_matrix: Abbruch !!!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the lambda so that the exception can still be examined after the
        // capture has ended.
        std::unique_ptr<CXKvException> e;
        const std::string out = Printed([&] { e = Thrown(c.op); });
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetCode(), c.code);
        EXPECT_EQ(e->GetMessage(), c.message);
        EXPECT_EQ(out, c.message);
    }
}

TEST(Matrix, SubtractionThatThrowsLeavesTheMatrixUnchanged) {
    // The shapes are accepted, 2 rows against 2 columns. The element (0, 0) could still be
    // subtracted, 5 - 1 = 4, before reading (0, 1) of b throws; the 5 expected below shows that no
    // partial result stays in m.
    CXMatrix m = Make({{5, 6}, {7, 8}});
    // b has as many rows as m has columns, but lacks the column 1.
    const CXMatrix b = Make({{1}, {2}});
    testing::internal::CaptureStdout();
    const auto e = Thrown([&] { m.subtrahiere_matrix(&b); });
    testing::internal::GetCapturedStdout();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCode(), -1);
    EXPECT_EQ(ValuesOf(m), (Rows{{5, 6}, {7, 8}}));
}

// Negative sizes are refused, and so is 100000 x 100000: its 10^10 elements are beyond the int
// range and would take 80 GB at 8 bytes each.
TEST(Matrix, SizesThatCannotBeHeldLeaveNoElements) {
    for (const auto& size : {std::pair{-2, 3}, std::pair{3, -1}, std::pair{100000, 100000}}) {
        const int rows = size.first, columns = size.second;  // captured below
        SCOPED_TRACE(rows);
        // Starts with elements so that the refusal is seen to drop them; the sizes count as unset
        // afterwards and get_zeilen throws.
        CXMatrix m(2, 2);
        EXPECT_EQ(Printed([&] { m.reserviere_Matrix_speicher(rows, columns); }),
                  "zu wenig Speicher\n");
        EXPECT_EQ(m.existiert_matrix(), 0);
        EXPECT_EQ(Printed([&] { EXPECT_NE(Thrown([&] { m.get_zeilen(); }), nullptr); }),
                  "\n** Error ** m_Zeilen: Es wurden keine Zeilen gesetzt");
    }
}

TEST(Matrix, CopyOutlivesItsSource) {
    auto source = std::make_unique<CXMatrix>(Make({{1, 2}, {3, 4}}));
    source->set_name("quelle");
    CXMatrix copied(*source);
    CXMatrix assigned;
    assigned = *source;
    // Self-assignment must not release the elements before they are copied.
    assigned = assigned;
    // The source is gone before the copies are read: elements or a name shared with it would be
    // freed memory in the checks below.
    source.reset();
    for (const CXMatrix* m : {&copied, &assigned}) {
        EXPECT_EQ(ValuesOf(*m), (Rows{{1, 2}, {3, 4}}));
        EXPECT_STREQ(m->GetName(), "quelle");
        EXPECT_EQ(m->get_counter(), -1);
    }
}

TEST(Matrix, SetElementOutsideReportsOnStandardError) {
    CXMatrix m(1, 1);
    testing::internal::CaptureStderr();
    // Row 1 is outside a 1x1 matrix. Unlike get_element, set_element does not throw: it prints to
    // the standard error and leaves the elements alone.
    m.set_element(1, 0, 5);
    CXMatrix().set_element(0, 0, 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "element[1,0] does not exsist\nelement[0,0] does not exsist\n");
    EXPECT_EQ(m.get_element(0, 0), 0);
}

TEST(Matrix, NameNullIsNoName) {
    CXMatrix m;
    // The text NULL stands for no name; GetName then prints a message and gives a null pointer
    // instead of throwing.
    m.set_name("NULL");
    EXPECT_EQ(Printed([&] { EXPECT_EQ(m.GetName(), nullptr); }),
              "\n** Error **  CXMatrix::get_name: Die Matrix besizt keinen Namen");
}

TEST(Matrix, OutputListsTheRows) {
    CXMatrix m = Make({{1.5, -2}});
    m.set_name("M");
    EXPECT_EQ(Printed([&] { m.matrix_output(); }),
              "Matrixname: M\n|       1.500000     -2.000000 |\n\n");
    // A matrix without elements prints nothing here and does not throw, although get_zeilen would.
    EXPECT_EQ(Printed([] { CXMatrix().matrix_output(); }), "");
}

}  // namespace
