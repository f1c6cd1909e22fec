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
    for (int number = 1; number < block && ReadSizes(in, rows, columns); ++number)
        SkipValues(in, rows, columns);
    ReadSizes(in, rows, columns);
    reserviere_Matrix_speicher(rows, columns);
    for (long k = 0; k < Count() && in.Number(m_elements[k]); ++k) {
    }
}
