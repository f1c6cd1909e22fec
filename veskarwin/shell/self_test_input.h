// The self-test's input "InputKoordinaten.txt": line 1 the number of rows,
// then one row per line: ten texts, "#" or four more texts, then up to ten
// row numbers (counted from 1) of the rows that are its expected results.
#pragma once

#include <wx/string.h>

#include <vector>

struct SSelfTestRow {
    wxString T[14];
    int N[10] = {};
};

struct SelfTestInput {
    // The number in line 1.
    unsigned long rowCount = 0;
    // At most as many rows as lines follow line 1 (a larger count only adds
    // rows that stay empty and never fit).
    std::vector<SSelfTestRow> rows;
};

// Reads the file (encoding by automatic conversion); false when it is no
// regular file or cannot be opened or read.
bool ReadSelfTestFile(const wxString& path, SelfTestInput& input);
// One row from the tokens of a line.
SSelfTestRow ParseSelfTestRow(const wxString& line);
