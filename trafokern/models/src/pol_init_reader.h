// The pieces of the text pol-init file that every reader of it shares; the
// layout is described with CXPolynomList.
#pragma once

#include <wx/string.h>
#include <wx/txtstrm.h>

#include <vector>

class wxFile;

namespace trafokern {

// Tokens are separated by blanks, tabs and line ends; a line end directly
// after a token is consumed with it.
class PolInitTokens {
  public:
    // source names the input in warnings.
    PolInitTokens(wxTextInputStream& in, const wxString& source) : m_in(in), m_source(source) {}

    // Each read gives false when the input ended before the token. A token
    // that is not a number gives 0, as stored files expect, with a warning
    // that names the token and the source.
    bool Word(wxString& word);
    // A decimal integer in the int range.
    bool Int(int& value);
    // A number in C notation.
    bool Double(double& value);
    bool AtEnd() const { return m_in.GetInputStream().Eof(); }
    // The rest of the current line, without its line end.
    wxString Line() { return m_in.ReadLine(); }

  private:
    void NotANumber(const wxString& token) const;

    wxTextInputStream& m_in;
    const wxString& m_source;
};

// The name of the file for messages: its path, or "pol-init file" when the
// system cannot tell.
wxString SourceName(const wxFile& file);

// Passes over the comment lines and reads the count line; false when there
// is none or it does not hold only a number.
bool ReadPolygonCount(wxTextInputStream& in, long& count);

// The degrees and the origin at the head of a block.
struct PolInitHead {
    int m[3];
    int n[3];
    double x0;
    double y0;
};

// False when the input ends before the head is complete; when it ends right
// after mX and nX, the rest of that line is read as well.
bool ReadHead(PolInitTokens& tokens, PolInitHead& head);

// m * n coefficients (none for degrees below 1, which the polynomial then
// refuses), each printed with "%.5lf " when print is set. False when the
// input ends before them; memory grows only with what the input holds.
bool ReadCoefficients(PolInitTokens& tokens, int m, int n, bool print,
                      std::vector<double>& coefficients);

// The input ended with fewer blocks than declared: the two messages, then a
// key press when a person can give one.
void ReportMissingPolygons(long declared, int read);

}  // namespace trafokern
