// A small dense matrix of doubles with console input and output and a text
// file of several matrices. Element (i, j) is row i, column j, both from 0.
// Faults are reported as German texts on the standard output; the ones that
// leave no sensible result also throw CXKvException (codes -1 and 1).
#pragma once

#include <wx/string.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "trafokern/export.h"

class TRAFOKERN_API CXMatrix {
  public:
    // No elements, 0 rows and columns, counter -1.
    CXMatrix();
    // rows x columns elements, all 0.
    CXMatrix(int rows, int columns);
    // A matrix of its own: counter, name, sizes and element values.
    CXMatrix(const CXMatrix& other);
    CXMatrix& operator=(const CXMatrix& other);
    virtual ~CXMatrix();

    // Replaces the elements by rows x columns zeros. Negative sizes, more than
    // INT_MAX elements or missing memory print "zu wenig Speicher" and leave
    // the matrix without elements (and with 0 rows and columns).
    void reserviere_Matrix_speicher(int rows, int columns);
    void vernichte_element();
    int existiert_matrix() const;
    // 1 when m has elements; otherwise prints a line feed and gives 0.
    int existiert_matrix(const CXMatrix* m) const;
    // Throw code -1 when the size is 0 (not set).
    int get_zeilen() const;
    int get_spalten() const;
    int get_counter() const { return m_counter; }
    // Throws code -1 outside the matrix.
    double get_element(int i, int j) const;
    // Outside the matrix: a message on the standard error stream, no change.
    void set_element(int i, int j, double value);
    // The name as 8-bit text of the local code page.
    void set_name(const char* name);
    // Valid until the name changes; null (with a message) for "NULL".
    const char* GetName() const;

    void erzeuge_nullmatrix();
    void erzeuge_einsmatrix();
    void erzeuge_zahlmatrix(double value);
    void erzeuge_einheitsmatrix();
    // An existing n x n matrix from its upper triangle, column by column
    // (elements it lacks are reported as by set_element): p = 1 .. 6
    // gives [[1, 2, 4], [2, 3, 5], [4, 5, 6]].
    void uebernehme(int n, const double* p);
    // The n x 1 column p[start] .. p[start + n - 1].
    void uebernehme_teilvector(int start, int n, const double* p);
    // Sizes and elements of b (its counter unless -1); refused without
    // elements, the reference form also when b(0, 0) is exactly -1.
    void dupliziere(const CXMatrix* b);
    void dupliziere(const CXMatrix& b);

    // This matrix is the left operand and receives the result; a refused
    // operation leaves it unchanged.
    void addiere(const CXMatrix* b);
    // Over this matrix's shape; b may also have as many rows as this matrix
    // has columns (then a missing element of b throws code -1).
    void subtrahiere_matrix(const CXMatrix* b);
    void multipliziere_matrix(const CXMatrix* b);
    void addiere(const CXMatrix& a, const CXMatrix& b);
    void subtrahiere(const CXMatrix& a, const CXMatrix& b);
    void multipliziere_matrix(const CXMatrix* a, const CXMatrix* b);
    void matrix_skalar_mult(double factor);
    // op "p...": equal shapes; op "m...": equal shapes or b's rows equal
    // this matrix's columns.
    int teste_verkettbarkeit(const CXMatrix* b, const char* op) const;
    void trans();
    void transponiere_Matrix(const CXMatrix* b);
    // Gauss elimination without row exchanges: a zero pivot gives non-finite
    // values, not an error. A non-square matrix throws code 1.
    void invert();
    void wurzel();
    void zeilensumme();
    // Throws code 1 for a non-square matrix.
    void diagonale();
    // Throws code -1 without elements.
    double mittelwert() const;
    void zentrierung();
    void cut_zeile(int row);
    void cut_spalte(int column);

    void matrix_output() const;
    // Sizes and elements from the standard input.
    void matrix_input();
    // Appends one block "rows columns" and the rows to the file.
    void save_matrix(const char* path) const;
    // Asks for the file name on the standard input.
    void save_matrix() const;
    // Lists the blocks of a matrix file and loads the one whose number (from
    // 1) is read from the standard input, or given. Throws code 1 when the
    // file cannot be opened, or when the sizes of the block taken (or of one
    // passed over) promise more values than the rest of the file can hold;
    // the matrix is then unchanged.
    void load_matrix(const char* path);
    void load_matrix(const char* path, int block);

  protected:
    void erzeuge_HELPelement();
    void vernichte_HELPelement();

  private:
    struct FreeDeleter {
        void operator()(double* p) const noexcept { std::free(p); }
    };
    using Block = std::unique_ptr<double[], FreeDeleter>;

    // Zeroed room for rows x columns values; null when it cannot be had.
    static Block Allocate(int rows, int columns);
    long Count() const { return static_cast<long>(m_rows) * m_columns; }
    double& At(int i, int j) { return m_elements[static_cast<long>(i) * m_columns + j]; }
    double At(int i, int j) const { return m_elements[static_cast<long>(i) * m_columns + j]; }
    bool Contains(int i, int j) const;
    // Takes over sizes and elements of other, which is left without them.
    void Adopt(CXMatrix& other);
    void CopyValuesFrom(const CXMatrix& b);
    void AppendBlock(const char* path, bool interactive) const;
    void LoadBlock(const char* path, int block, bool ask);

    Block m_help;
    int m_counter = -1;
    Block m_elements;
    wxString m_name;
    std::string m_nameBytes;
    int m_rows = 0;
    int m_columns = 0;
};

// Base of computing classes; it holds nothing.
class TRAFOKERN_API CXMath {
  public:
    CXMath() = default;
    CXMath(const CXMath&) {}
    CXMath& operator=(const CXMath&) { return *this; }
    virtual ~CXMath();
};
