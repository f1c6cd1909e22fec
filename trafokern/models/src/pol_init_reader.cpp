#include "pol_init_reader.h"

#include <wx/file.h>
#include <wx/log.h>

#include <climits>
#include <cstdio>

#include "c_format.h"
#include "plane_console.h"
#include "platform/descriptors.h"

namespace trafokern {

bool PolInitTokens::Word(wxString& word) {
    word = m_in.ReadWord();
    return !word.empty();
}

bool PolInitTokens::Int(int& value) {
    wxString token;
    if (!Word(token)) return false;
    long number = 0;
    if (token.ToLong(&number, 10) && number >= INT_MIN && number <= INT_MAX) {
        value = static_cast<int>(number);
    } else {
        NotANumber(token);
        value = 0;
    }
    return true;
}

bool PolInitTokens::Double(double& value) {
    wxString token;
    if (!Word(token)) return false;
    if (!token.ToCDouble(&value)) {
        NotANumber(token);
        value = 0;
    }
    return true;
}

void PolInitTokens::NotANumber(const wxString& token) const {
    wxLogWarning("\"%s\" in %s is not a number, read as 0", token, m_source);
}

wxString SourceName(const wxFile& file) {
    const std::string path = platform::descriptor_path(file.fd());
    return path.empty() ? wxString("pol-init file") : wxString::FromUTF8(path);
}

bool ReadPolygonCount(wxTextInputStream& in, long& count) {
    while (!in.GetInputStream().Eof()) {
        const wxString line = in.ReadLine();
        if (line.Contains("#")) continue;
        return line.ToLong(&count, 10);
    }
    return false;
}

bool ReadHead(PolInitTokens& tokens, PolInitHead& head) {
    const bool begun = tokens.Int(head.m[0]) && tokens.Int(head.n[0]);
    if (!begun || tokens.AtEnd()) {
        tokens.Line();
        return false;
    }
    wxString unused;
    return tokens.Int(head.m[1]) && tokens.Int(head.n[1]) && tokens.Int(head.m[2]) &&
           tokens.Int(head.n[2]) && tokens.Double(head.x0) && tokens.Double(head.y0) &&
           tokens.Word(unused);
}

bool ReadCoefficients(PolInitTokens& tokens, int m, int n, bool print,
                      std::vector<double>& coefficients) {
    const std::size_t count =
        m > 0 && n > 0 ? static_cast<std::size_t>(m) * static_cast<std::size_t>(n) : 0;
    coefficients.clear();
    while (coefficients.size() < count) {
        double c;
        if (!tokens.Double(c)) return false;
        coefficients.push_back(c);
        if (print) PrintOut(CFormat("%.5lf ", c));
    }
    return true;
}

void ReportMissingPolygons(long declared, int read) {
    wxLogWarning("Die angegebene Anzahl der Polygone (%ld) stimmt nicht mit\n", declared);
    wxLogWarning("der Anzahl der eingelesenen Polygone (%d) ueberein!!!", read);
    // Waiting in a batch or CI run would wait for ever.
    if (platform::stdin_is_terminal()) std::getchar();
}

}  // namespace trafokern
