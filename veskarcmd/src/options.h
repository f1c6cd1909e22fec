// The console program's settings, collected from its command line.
#pragma once

#include <wx/string.h>

namespace veskarcmd {

struct Settings {
    bool usage = false;  // "-?": the usage text and nothing else
    bool timing = false;
    int verbosity = 0;
    wxString receiverId;     // kept, not used
    wxString autoStateFile;  // kept, not used
    wxString transformation;
    double defaultHeight = 0;
    bool twoD = false;
    int etrs89Format = 2;  // 1 geographic, 2 projected
    int landFormat = 2;
    int heightFlags = 0;
    int strip = 0;
    bool listStates = false;
    wxString land;
    bool stochastic = false;
    // Null for the standard streams; they point into argv.
    const char* inputFile = nullptr;
    const char* outputFile = nullptr;
};

// Parses argv[1..argc-1] word by word, up to "-?"; an error leaves as CXKvException*
// (code 1 for a usage error, -99 when the standard error cannot be
// redirected). "-q" redirects the standard error at once.
Settings ParseArguments(int argc, char** argv);

// "BW"/"bw" and the other abbreviations of the Länder to their codes; any
// other value unchanged.
wxString MapLandAbbreviation(const wxString& value);

}  // namespace veskarcmd
