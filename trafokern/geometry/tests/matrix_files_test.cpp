// Matrix text files and the console forms that read the standard input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plane_test_support.h"
#include "trafokern/matrix.h"

namespace {

using Rows = std::vector<std::vector<double>>;

Rows ValuesOf(const CXMatrix& m) {
    // get_zeilen throws on a matrix without elements, so such a matrix is given as no rows; a load
    // whose sizes take no storage then compares equal to Rows{}.
    if (!m.existiert_matrix()) return {};
    Rows rows(m.get_zeilen(), std::vector<double>(m.get_spalten()));
    for (int i = 0; i < m.get_zeilen(); ++i)
        for (int j = 0; j < m.get_spalten(); ++j) rows[i][j] = m.get_element(i, j);
    return rows;
}

struct Loaded {
    Rows values;
    std::string output;
};

// Loads block, counted from 1, into a fresh 1x1 matrix, so nothing is left over from an earlier
// load. Meant for files that load_matrix accepts; the refused ones go through Thrown.
Loaded Load(const std::string& path, int block) {
    CXMatrix m(1, 1);
    testing::internal::CaptureStdout();
    m.load_matrix(path.c_str(), block);
    const std::string output = testing::internal::GetCapturedStdout();
    return {ValuesOf(m), output};
}

const char* const kStars = "\n***************************************************\n";

// The output expected up to the question for the number: the name, then one line per block between
// the stars. The question is printed even though Load passes the number as an argument.
std::string Listing(const std::string& name, const std::string& blocks) {
    return "\n Die Datei wurde gefunden.\n Name : " + name + " \n" + kStars + blocks + kStars +
           "\n Bitte Nummer der zu ladenen Matrix eingeben: ";
}

TEST(MatrixFile, SaveAppendsBlocksAndLoadTakesTheChosenOne) {
    TempDir dir;
    // save_matrix writes only sizes and values, while load_matrix takes the first word of the file
    // as its name, so this line has to stand before the first block.
    const std::string path = dir.Write("m.txt", "matrizen\n");
    CXMatrix a(2, 2);
    a.set_element(0, 0, 1.5);
    a.set_element(1, 1, -2);
    CXMatrix b(1, 3);
    b.erzeuge_zahlmatrix(1234.5678904);
    // Six decimals are kept: 1234.5678904 is written as 1234.567890 and comes back as 1234.56789.
    // Its 11 characters overrun the width of 10 that pads 1.500000 in the first block, so only the
    // blank behind each value keeps them apart.
    a.save_matrix(path.c_str());
    b.save_matrix(path.c_str());
    EXPECT_EQ(ReadFile(path),
              "matrizen\n2 2\n  1.500000   0.000000 \n  0.000000  -2.000000 \n"
              "1 3\n1234.567890 1234.567890 1234.567890 \n");

    const Loaded second = Load(path, 2);
    EXPECT_EQ(second.values, (Rows{{1234.56789, 1234.56789, 1234.56789}}));
    EXPECT_EQ(second.output,
              Listing("matrizen", " Matrix Nr 1  Format: 2, 2\n Matrix Nr 2  Format: 1, 3\n"));
    EXPECT_EQ(Load(path, 1).values, (Rows{{1.5, 0}, {0, -2}}));
    // Fewer blocks than asked for: the size of the last block, all 0.
    EXPECT_EQ(Load(path, 5).values, (Rows{{0, 0, 0}}));
}

// The first case in numbers: n is the name, 2 2 the sizes, 1 and 2 the first row. x is no number,
// so the second row stays 0 and the 4 behind it is not taken either. Asked for block 2, the load
// falls back on the last size listed, 2 x 2, filled with 0.
TEST(MatrixFile, DamagedFilesEndTheListingWhereTheyStopMakingSense) {
    TempDir dir;
    struct Case {
        const char* what;
        const char* text;
        int block;
        Rows values;
        const char* blocks;
        const char* more;
    } cases[] = {
        {"a word among the values ends the listing and the values", "n 2 2 1 2 x 4 1 1 5", 1,
         Rows{{1, 2}, {0, 0}}, " Matrix Nr 1  Format: 2, 2\n", ""},
        {"the block after it is out of reach", "n 2 2 1 2 x 4 1 1 5", 2, Rows{{0, 0}, {0, 0}},
         " Matrix Nr 1  Format: 2, 2\n", ""},
        {"a word as size", "n 1 1 7 one 1 8", 1, Rows{{7}}, " Matrix Nr 1  Format: 1, 1\n", ""},
        {"negative sizes take no storage", "n -2 3 1 1 5", 1, Rows{},
         " Matrix Nr 1  Format: -2, 3\n Matrix Nr 2  Format: 1, 1\n", "zu wenig Speicher\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the same file; opening it for output empties it first, so no text of
        // the case before remains.
        const Loaded loaded = Load(dir.Write("bad.txt", c.text), c.block);
        EXPECT_EQ(loaded.output, Listing("n", c.blocks) + c.more);
        EXPECT_EQ(loaded.values, c.values);
    }
    // Values as the C library writes them.
    const Loaded special = Load(dir.Write("special.txt", "n 1 3 nan -inf +2.5"), 1);
    // The elements are compared one by one because NaN is unequal to itself; without this ASSERT a
    // missing row would be indexed.
    ASSERT_EQ(special.values.size(), 1u);
    EXPECT_TRUE(std::isnan(special.values[0][0]));
    EXPECT_EQ(special.values[0][1], -INFINITY);
    EXPECT_EQ(special.values[0][2], 2.5);
}

TEST(MatrixFile, BlocksThatPromiseMoreValuesThanTheFileHoldsAreRefused) {
    TempDir dir;
    // refusedBlock can be lower than block, because blocks that are passed over are checked too.
    // In the case that is one value short, block 1 uses up 1 1 5, and block 2 asks for 2 * 2 = 4
    // values where 3 remain.
    struct Case {
        const char* what;
        const char* text;
        int block;
        int refusedBlock;  // 0: loaded
        const char* format;
    } cases[] = {
        // 16 bytes that once reserved 12.8 GB of zeros.
        {"a huge block with one value", "n\n40000 40000 1\n", 1, 1, "40000 x 40000"},
        {"the same block passed over for a later one", "n\n40000 40000 1\n", 2, 1, "40000 x 40000"},
        {"a product beyond the int range", "n 2000000000 2000000000 1", 1, 1,
         "2000000000 x 2000000000"},
        {"one value short of the sizes", "n 1 1 5 2 2 1 2 3", 2, 2, "2 x 2"},
        {"the values exactly filling the rest", "n 1 1 5 2 2 1 2 3 4", 2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Write("short.txt", c.text);
        CXMatrix m(1, 1);
        m.set_element(0, 0, 7);
        testing::internal::CaptureStdout();
        const auto e = Thrown([&] { m.load_matrix(path.c_str(), c.block); });
        const std::string output = testing::internal::GetCapturedStdout();
        if (c.refusedBlock == 0) {
            EXPECT_EQ(e, nullptr);
            EXPECT_EQ(ValuesOf(m), (Rows{{1, 2}, {3, 4}}));
            continue;
        }
        ASSERT_NE(e, nullptr);
        const std::string message = "\nload_matrix: Die Datei *" + path +
                                    "* enthaelt weniger Werte, als Matrix Nr " +
                                    std::to_string(c.refusedBlock) + " (" + c.format +
                                    ") verlangt.\nload_matrix: Abbruch !!!\n";
        EXPECT_EQ(e->GetCode(), 1);
        EXPECT_EQ(e->GetMessage().utf8_string(), message);
        // Only the end of the output is compared, as the listing before it differs from case to
        // case. The message must be both printed and carried by the exception.
        EXPECT_TRUE(output.ends_with(kStars +
                                     std::string("\n Bitte Nummer der zu ladenen Matrix "
                                                 "eingeben: ") +
                                     message));
        // Refused before anything was reserved: the matrix is as it was.
        EXPECT_EQ(ValuesOf(m), (Rows{{7}}));
    }
}

TEST(MatrixFile, LongNamesAreReadWhole) {
    TempDir dir;
    const std::string longName(80, 'n');
    const Loaded loaded = Load(dir.Write("m.txt", longName + "\n1 1\n3\n"), 1);
    EXPECT_EQ(loaded.values, (Rows{{3}}));
    EXPECT_EQ(loaded.output, Listing(longName, " Matrix Nr 1  Format: 1, 1\n"));
}

TEST(MatrixConsole, SaveAsksForTheFileName) {
    TempDir dir;
    // Far more than the 39 characters a fixed buffer would have held.
    const std::string path = dir.Path(std::string(120, 'f') + ".txt");
    StdinFrom(dir, path + "\n");
    CXMatrix m(1, 2);
    m.set_element(0, 0, 0.25);
    testing::internal::CaptureStdout();
    m.save_matrix();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Speichern: Bitte den Namen der Datei eingeben :");
    // The form that asks for the name writes its values without padding and, like the other one,
    // writes no name line.
    EXPECT_EQ(ReadFile(path), "1 2\n0.250000 0.000000 \n");
}

TEST(MatrixConsole, SaveToAFolderThatIsMissingReports) {
    CXMatrix m(1, 1);
    testing::internal::CaptureStdout();
    // A save that cannot create its file prints and returns, whereas load_matrix throws for a
    // missing file.
    m.save_matrix("/nonexistent/m.txt");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n ** Error ** CXMatrix::save_matrix: beim Anlegen der Datei aufgetreten. Abbruch.");
}

TEST(MatrixConsole, LoadAsksForTheBlockNumber) {
    TempDir dir;
    const std::string path = dir.Write("m.txt", "n\n1 1\n5\n1 1\n6\n");
    StdinFrom(dir, "2\n");
    CXMatrix m;
    testing::internal::CaptureStdout();
    m.load_matrix(path.c_str());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ValuesOf(m), (Rows{{6}}));
}

TEST(MatrixConsole, InputReadsSizesAndElements) {
    TempDir dir;
    // Two sizes, then the elements row by row. The prompts expected below run together because the
    // line ends of the input never reach the output.
    StdinFrom(dir, "2\n2\n1 2\n3 4.5\n");
    CXMatrix m;
    testing::internal::CaptureStdout();
    m.matrix_input();
    const std::string dashes = " --------------------------------------------------------\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              dashes +
                  " Matrizeneingabe : Bitte geben Sie das Matrizenformat an \n Zeilen  : Spalten "
                  ":( 0, 0)( 0, 1)\n( 1, 0)( 1, 1)\n" +
                  dashes);
    EXPECT_EQ(ValuesOf(m), (Rows{{1, 2}, {3, 4.5}}));
}

}  // namespace
