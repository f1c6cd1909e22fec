// The polynomial list: pol-init files written here, the shift of single
// points and of arrays, and what the reader does with damaged files.
#include "trafokern/polynom_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plane_test_support.h"
#include "trafokern/kv_point.h"
#include "wx_log_capture.h"

namespace {

// Blocks of two 10 m squares sharing the edge x = 10: the first shifts by
// (1, 2, 3), the second by (10, 20, 30). Each ends with the lines the reader
// passes over; they hold numbers, so a reader that passed over too few would
// take them for the next block. With blankAfterY the last y of a block is
// followed by a blank, which leaves its line end to the first line passed
// over.
std::string Squares(const std::string& eol = "\n", bool blankAfterY = false) {
    const std::string end = blankAfterY ? " " + eol : eol + "9 9 9 9 9 9 0 0 x" + eol;
    const std::string pass = "9 9 9 9 9 9 0 0 y" + eol;
    return "1 1 1 1 1 1 0 0 first" + eol + "1.0 2.0 3.0" + eol + "5" + eol + "A 0 0" + eol +
           "B 10 0" + eol + "C 10 10" + eol + "D 0 10" + eol + "A 0 0" + end + pass +
           "1 1 1 1 1 1 10 0 second" + eol + "10 20 30" + eol + "5" + eol + "B 10 0" + eol +
           "E 20 0" + eol + "F 20 10" + eol + "C 10 10" + eol + "B 10 0" + end + pass;
}

// Standard input from /dev/null while it lives: a reader that waited for a
// key would hang wherever the test runs from a terminal.
class NoKeyboard {
  public:
    NoKeyboard() : m_saved(dup(STDIN_FILENO)) {
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, STDIN_FILENO);
        close(null);
    }
    ~NoKeyboard() {
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
    }
    NoKeyboard(const NoKeyboard&) = delete;
    NoKeyboard& operator=(const NoKeyboard&) = delete;

  private:
    int m_saved;
};

// A list with the power basis, read from text written as a file.
struct ListFile {
    explicit ListFile(const std::string& text, double norm = 1000, bool verbose = false) {
        list.SetPolynomArt(new CXPolynomArtNorm);
        list.SetNormierung(norm);
        list.SetVerbose(verbose);
        Read(text);
    }
    void Read(const std::string& text) {
        const std::string written = dir.Write("polinit.txt", text);
        path = std::filesystem::canonical(written).string();
        wxFile file(written);
        NoKeyboard keyboard;
        list.ReadPolInitFile(file);
    }
    CXKvPoint Shifted(CXKvPoint p) {
        list.TrPoint(p);
        return p;
    }
    std::vector<std::string> Logged() const {
        std::vector<std::string> texts;
        for (const LogLine& line : log.lines()) texts.push_back(line.text);
        return texts;
    }

    TempDir dir;
    WxLogCapture log;
    CXPolynomList list;
    std::string path;
};

void ExpectAt(const CXKvPoint& p, double x, double y, double z) {
    EXPECT_EQ(p.x(), x) << p.GetName();
    EXPECT_EQ(p.y(), y) << p.GetName();
    EXPECT_EQ(p.z(), z) << p.GetName();
}

// Both squares read: each shifts a point inside it alone.
void ExpectBothSquares(ListFile& f, const std::string& what) {
    SCOPED_TRACE(what);
    ExpectAt(f.Shifted(Pt(5, 5, "in first")), 6, 7, 3);
    ExpectAt(f.Shifted(Pt(15, 5, "in second")), 25, 25, 30);
}

TEST(PolynomList, ShiftsPointsByEveryPolygonHoldingThem) {
    ListFile f("2\n" + Squares());
    ExpectBothSquares(f, "two squares");
    ExpectAt(f.Shifted(Pt(25, 5, "outside")), 25, 5, 0);
    // The first shift carries the point into the second square, which
    // shifts it again.
    ExpectAt(f.Shifted(Pt(10, 5, "on the shared edge")), 21, 27, 33);
    // A, B, C, D, E and F; B and C belong to both squares.
    EXPECT_EQ(f.Logged(), std::vector<std::string>{"red 6 ppoints\n"});
}

TEST(PolynomList, ArrayShiftsEachPointOnceByTheFirstPolygonHoldingIt) {
    ListFile f("2\n" + Squares());
    CXKvPoint points[] = {Pt(5, 5, "in first"), Pt(10, 5, "on the shared edge"),
                          Pt(15, 5, "in second"), Pt(25, 5, "outside"), Pt(5, 5, "changed before")};
    points[4].SetChanged(true);
    f.list.TrPoint(points, 5);
    ExpectAt(points[0], 6, 7, 3);
    ExpectAt(points[1], 11, 7, 3);
    ExpectAt(points[2], 25, 25, 30);
    ExpectAt(points[3], 25, 5, 0);
    ExpectAt(points[4], 5, 5, 0);
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(points[i].GetChanged()) << i;
    EXPECT_FALSE(points[3].GetChanged());
}

TEST(PolynomList, EvaluatesAllThreeAtThePositionBeforeTheShift) {
    // X = 1, Y = u (m = 1, n = 2), Z = v (m = 2, n = 1); normalisation 10.
    ListFile f(
        "1\n1 1 1 2 2 1 0 0 w\n1\n0 1\n0 1\n5\nA 0 0\nB 10 0\nC 10 10\nD 0 10\nA 0 0\n-\n-\n", 10);
    ExpectAt(f.Shifted(Pt(4, 6, "P")), 5, 6.4, 0.6);
}

TEST(PolynomList, PassesOverTwoLinesAfterEachBlockWhereverTheLastYEnds) {
    for (bool blank : {false, true}) {
        ListFile f("2\n" + Squares("\n", blank));
        ExpectBothSquares(f, blank ? "blank after y" : "line end after y");
    }
}

TEST(PolynomList, CountLineVariants) {
    const struct {
        const char* what;
        std::string text;
        bool read;
    } cases[] = {
        {"plain", "2\n" + Squares(), true},
        {"comments first", "# pol-init\n  # more\n2\n" + Squares(), true},
        {"leading blanks", "   2\n" + Squares(), true},
        {"CR LF file", "# c\r\n2\r\n" + Squares("\r\n"), true},
        {"count with a comment is a comment", "2 # blocks\n" + Squares(), false},
        {"trailing blank", "2 \n" + Squares(), false},
        {"not a number", "two\n" + Squares(), false},
        {"comments only", "# a\n# b\n", false},
    };
    for (const auto& c : cases) {
        ListFile f(c.text);
        if (c.read) {
            ExpectBothSquares(f, c.what);
            EXPECT_EQ(f.Logged(), std::vector<std::string>{"red 6 ppoints\n"}) << c.what;
        } else {
            ExpectAt(f.Shifted(Pt(5, 5, c.what)), 5, 5, 0);
            EXPECT_EQ(f.Logged(), std::vector<std::string>{"no polygon count in " + f.path +
                                                           ", no polygons read"})
                << c.what;
        }
    }
}

TEST(PolynomList, FewerBlocksThanDeclaredKeepsTheCompleteOnes) {
    // Cut inside the second block's points: what was read of it is dropped,
    // not kept as an open polygon that would refuse every later point.
    const std::string whole = Squares();
    const std::string cut = whole.substr(0, whole.find("F 20 10"));
    const struct {
        const char* what;
        std::string text;
        int read;
    } cases[] = {{"a third block declared", "3\n" + whole, 2},
                 {"the second block cut", "2\n" + cut, 1}};
    for (const auto& c : cases) {
        ListFile f(c.text);
        ExpectAt(f.Shifted(Pt(5, 5, c.what)), 6, 7, 3);
        if (c.read == 2)
            ExpectAt(f.Shifted(Pt(15, 5, c.what)), 25, 25, 30);
        else
            ExpectAt(f.Shifted(Pt(15, 5, c.what)), 15, 5, 0);
        const std::string declared = c.text.substr(0, 1);
        EXPECT_EQ(
            f.Logged(),
            (std::vector<std::string>{
                "Die angegebene Anzahl der Polygone (" + declared + ") stimmt nicht mit\n",
                "der Anzahl der eingelesenen Polygone (" + std::to_string(c.read) + ") ueberein!!!",
                c.read == 2 ? "red 6 ppoints\n" : "red 5 ppoints\n"}))
            << c.what;
    }
}

TEST(PolynomList, HugeDegreesInAShortFileEndTheReadingWithoutAllocatingForThem) {
    ListFile f("2\n" + Squares().substr(0, Squares().find("1 1 1 1 1 1 10 0")) +
               "100000 100000 1 1 1 1 0 0 huge\n1 2 3\n");
    ExpectAt(f.Shifted(Pt(5, 5, "in first")), 6, 7, 3);
    ASSERT_EQ(f.Logged().size(), 3u);
    EXPECT_EQ(f.Logged()[1], "der Anzahl der eingelesenen Polygone (1) ueberein!!!");
}

TEST(PolynomList, ATokenThatIsNotANumberCountsAsZeroWithAWarning) {
    std::string text = "2\n" + Squares();
    text.replace(text.find("10 20 30"), 8, "10 2O 30");
    ListFile f(text);
    ExpectAt(f.Shifted(Pt(15, 5, "in second")), 25, 5, 30);
    EXPECT_EQ(f.Logged(),
              (std::vector<std::string>{"\"2O\" in " + f.path + " is not a number, read as 0",
                                        "red 6 ppoints\n"}));
}

TEST(PolynomList, ADegreeBelowOneIsRefusedAndTheBlocksBeforeStay) {
    std::string text = "2\n" + Squares();
    text.replace(text.find("1 1 1 1 1 1 10 0"), 1, "0");
    ListFile f("");
    auto e = Thrown([&] { f.Read(text); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 1);
    EXPECT_EQ(e->GetMessage(), "invalid polynom degree 0 1");
    ExpectAt(f.Shifted(Pt(5, 5, "in first")), 6, 7, 3);
    ExpectAt(f.Shifted(Pt(15, 5, "in second")), 15, 5, 0);
}

TEST(PolynomList, APolygonWithoutPolynomialsRefusesThePoint) {
    CXPolynomList list;
    const char text[] = "5 A 0 0 B 1 0 C 1 1 D 0 1 A 0 0\n";
    wxMemoryInputStream bytes(text, sizeof text - 1);
    wxTextInputStream in(bytes);
    PointList points;
    bool first = true;
    CXPolygon* polygon = list.ReadPolygonPoints(in, points, first);
    ASSERT_TRUE(polygon);
    EXPECT_FALSE(first);
    EXPECT_TRUE(polygon->IsClosed());
    ASSERT_EQ(polygon->GetCountOfNodes(), 5u);
    const CXKvPoint* node = polygon->GetNode(2);
    EXPECT_EQ(node->GetName(), "C");
    EXPECT_EQ(node->sx(), 0.001);
    EXPECT_EQ(node->rxy(), 0);
    EXPECT_EQ(points.size(), 4u);

    CXKvPoint p = Pt(0.5, 0.5, "P7");
    auto e = Thrown([&] { list.TrPoint(p); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 1);
    EXPECT_EQ(e->GetMessage(), "no polynom given for polygon P7");
    ExpectAt(p, 0.5, 0.5, 0);
}

TEST(PolynomList, VerboseListsZCoefficientsAndPointsOutside) {
    testing::internal::CaptureStdout();
    ListFile f("2\n" + Squares(), 1000, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3.00000 \n30.00000 \n");
    f.Shifted(Pt(25, 5, "Q9"));
    EXPECT_EQ(f.Logged().back(), "warning no polynom defined for point Q9");
}

}  // namespace
