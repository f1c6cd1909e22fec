// The dense matrix on the console and in matrix text files: a name word,
// then blocks of "rows columns" followed by the values row by row.
#include <cstdio>
#include <memory>
#include <string>

#include "c_format.h"
#include "matrix_fail.h"
#include "plane_console.h"
#include "trafokern/matrix.h"
#include "word_reader.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::WordReader;

namespace {

const char* const kDashes = " --------------------------------------------------------\n";
const char* const kStars = "\n***************************************************\n";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The prompt must be visible before the console waits for the answer.
void Prompt(const char* text) {
    PrintOut(text);
    std::fflush(stdout);
}

// Both sizes, or none changed.
bool ReadSizes(WordReader& in, int& rows, int& columns) {
    int r = 0;
    int c = 0;
    if (!in.Int(r) || !in.Int(c)) return false;
    rows = r;
    columns = c;
    return true;
}

void SkipValues(WordReader& in, int rows, int columns) {
    double value = 0;
    const long count = static_cast<long>(rows) * columns;
    for (long k = 0; k < count && in.Number(value); ++k) {
    }
}

// The position of the file's end (-1 when it cannot be told), the read
// position kept: found once, as seeking drops what is buffered.
long FileEnd(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end;
}

// Bytes from the read position to end.
long long BytesLeft(std::FILE* file, long end) {
    const long here = std::ftell(file);
    if (here < 0 || end < 0) return 0;
    return end > here ? end - here : 0;
}

// Refuses a block whose sizes promise more values than the rest of the file
// can hold (every value takes a character and a separator, the last one no
// separator), before its storage is reserved: a short file must not make the
// matrix reserve gigabytes of zeros. Negative sizes are left to the
// reservation, which refuses them.
void CheckBlockFits(std::FILE* file, long end, const char* path, int number, int rows,
                    int columns) {
    if (rows <= 0 || columns <= 0) return;
    const long long promised = static_cast<long long>(rows) * columns;
    if (promised <= (BytesLeft(file, end) + 1) / 2) return;
    trafokern::MatrixFail(CFormat("\nload_matrix: Die Datei *%s* enthaelt weniger Werte, als "
                                  "Matrix Nr %d (%i x %i) verlangt.\nload_matrix: Abbruch !!!\n",
                                  path, number, rows, columns),
                          1);
}

}  // namespace

void CXMatrix::matrix_output() const {
    if (!m_elements) return;
    std::string text = "Matrixname: " + trafokern::Utf8(m_name) + "\n";
    for (int i = 0; i < m_rows; ++i) {
        text += "| ";
        for (int j = 0; j < m_columns; ++j) text += CFormat("%14.6f", At(i, j));
        text += " |\n";
    }
    PrintOut(text + "\n");
}

void CXMatrix::matrix_input() {
    m_elements.reset();
    PrintOut(kDashes);
    PrintOut(" Matrizeneingabe : Bitte geben Sie das Matrizenformat an \n");
    WordReader in(stdin);
    int rows = 0;
    int columns = 0;
    Prompt(" Zeilen  :");
    in.Int(rows);
    Prompt(" Spalten :");
    in.Int(columns);
    reserviere_Matrix_speicher(rows, columns);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            Prompt(CFormat("(%2i,%2i)", i, j).c_str());
            in.Number(At(i, j));
        }
        PrintOut("\n");
    }
    PrintOut(kDashes);
}

void CXMatrix::AppendBlock(const char* path, bool interactive) const {
    File file(path ? std::fopen(path, "a") : nullptr);
    if (!file) {
        PrintOut(
            "\n ** Error ** CXMatrix::save_matrix: beim Anlegen der Datei aufgetreten. Abbruch.");
        return;
    }
    // A matrix without elements has no block to write.
    if (!m_elements) return;
    std::string text = CFormat("%i %i\n", m_rows, m_columns);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j)
            text += interactive ? CFormat("%f ", At(i, j)) : CFormat("%10.6f ", At(i, j));
        text += "\n";
    }
    std::fputs(text.c_str(), file.get());
}

void CXMatrix::save_matrix(const char* path) const {
    AppendBlock(path, false);
}

void CXMatrix::save_matrix() const {
    Prompt("Speichern: Bitte den Namen der Datei eingeben :");
    std::string path;
    WordReader(stdin).Word(path);
    AppendBlock(path.c_str(), true);
}

void CXMatrix::load_matrix(const char* path) {
    LoadBlock(path, 0, true);
}

void CXMatrix::load_matrix(const char* path, int block) {
    LoadBlock(path, block, false);
}

void CXMatrix::LoadBlock(const char* path, int block, bool ask) {
    File file(path ? std::fopen(path, "r") : nullptr);
    if (!file) {
        trafokern::MatrixFail(CFormat("\nload_matrix: Fehler beim Oeffnen der Datei *%s* "
                                      "aufgetreten.\nload_matrix: Abbruch !!!\n",
                                      path ? path : ""),
                              1);
    }
    PrintOut("\n Die Datei wurde gefunden.");
    std::string name;
    WordReader listing(file.get());
    listing.Word(name);
    PrintOut(CFormat("\n Name : %s \n", name.c_str()));
    PrintOut(kStars);
    int rows = 0;
    int columns = 0;
    for (int number = 1; ReadSizes(listing, rows, columns); ++number) {
        PrintOut(CFormat(" Matrix Nr %d ", number));
        PrintOut(CFormat(" Format: %i, %i\n", rows, columns));
        SkipValues(listing, rows, columns);
    }
    PrintOut(kStars);
    Prompt("\n Bitte Nummer der zu ladenen Matrix eingeben: ");
    if (ask) WordReader(stdin).Int(block);

    // A file with fewer blocks leaves the sizes of the last block read.
    std::rewind(file.get());
    WordReader in(file.get());
    in.Word(name);
    rows = 0;
    columns = 0;
    // Every block passed over is held to its sizes too: when the file has
    // fewer blocks than asked for, the last one's sizes are reserved.
    const long end = FileEnd(file.get());
    int number = 1;
    for (; number < block && ReadSizes(in, rows, columns); ++number) {
        CheckBlockFits(file.get(), end, path, number, rows, columns);
        SkipValues(in, rows, columns);
    }
    if (ReadSizes(in, rows, columns))
        CheckBlockFits(file.get(), end, path, number, rows, columns);
    reserviere_Matrix_speicher(rows, columns);
    for (long k = 0; k < Count() && in.Number(m_elements[k]); ++k) {
    }
}
