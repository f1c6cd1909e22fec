// The text pieces shared by the viewer's ".param" files and the overview's
// ".cfg" files: tokens, numbers read from the start of a text, and the block
// of ten georeference values that starts with a line "2 2".
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <functional>

// The tokens between blanks, tabs, CRs and LFs.
wxArrayString SplitViewerTokens(const wxString& line);
// The number the text's leading part forms (after leading white space);
// 0 when it does not start with one.
double LeadingNumber(const wxString& text);

// Collects the georeference values of "2 2" blocks line by line: after the
// start line, the next line gives values 0 and 1 (its first two tokens) and
// each of the following eight lines one value (the whole line). A later
// block overwrites an earlier one.
class CGeoreferenceBlock {
  public:
    // Whether the line belongs to a block (its start or one of its values).
    bool Take(const wxString& line);
    bool HasValues() const { return m_found; }
    const std::array<double, 10>& Values() const { return m_values; }

  private:
    std::array<double, 10> m_values{};
    int m_next = -1;  // index of the next value line, -1 outside a block
    bool m_found = false;
};

// Calls onLine for every line of the file (encoding from a byte-order mark,
// else UTF-8); false when the file cannot be read.
bool ForEachFileLine(const wxString& path, const std::function<void(const wxString&)>& onLine);
