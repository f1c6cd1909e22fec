/*
 * Turns the command line into a Settings value in one pass from left to right. A word that starts
 * with plus or minus is an option and may consume the word after it; of the rest, the first names
 * the input and the second the output. Options take effect where they stand, so "-q" silences only
 * what is written after it, and "-?" keeps later words from being looked at. Errors are thrown as
 * pointers to new CXKvException objects and have to be caught as pointers.
 */
#include "options.h"

#include <fcntl.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "trafokern/kv_exception.h"

namespace veskarcmd {

namespace {

[[noreturn]] void UsageError(const wxString& message) {
    throw new CXKvException(message, 1);
}

// The empty word is no option, since its first character is the terminating zero. A negative
// number such as "-5" is one.
bool IsOptionWord(const char* word) {
    return word[0] == '+' || word[0] == '-';
}

// A value that is not a whole number gives the same error as a missing one.
bool ParseInt(const char* text, int& value) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    // "3x" stops at the x and "" consumes nothing; both fail. The limits matter where long is
    // wider than int.
    if (end == text || *end != 0 || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// ToCDouble expects a decimal point whatever the locale; isfinite turns away "inf" and "nan".
bool ParseDouble(const char* text, double& value) {
    const wxString word(text);
    return !word.empty() && word.ToCDouble(&value) && std::isfinite(value);
}

// Reads the words; i stands on the option whose value is asked for.
class Words {
  public:
    Words(int argc, char** argv) : m_argc(argc), m_argv(argv) {}
    bool HasNext(int i) const { return i + 1 < m_argc; }
    // The next word when it exists and is no option word.
    bool HasPlainNext(int i) const { return HasNext(i) && !IsOptionWord(m_argv[i + 1]); }

  private:
    int m_argc;
    char** m_argv;
};

// fcntl fails when descriptor 2 is closed, so a program started without a standard error gets code
// -99 here.
void Redirect() {
    if (fcntl(2, F_GETFD) == -1 || std::freopen("/dev/null", "w", stderr) == nullptr)
        throw new CXKvException("stderr kann nicht umgelenkt werden.", -99);
}

[[noreturn]] void NotAvailable(const char* option, bool hasArgument) {
    UsageError(wxString::Format(
        hasArgument ? "Option '%s' nicht verfuegbar, TODO" : "Option '%s' ohne Argument verwendet",
        option));
}

}  // namespace

wxString MapLandAbbreviation(const wxString& value) {
    static const char* const kTable[][2] = {
        {"BW", "BAWU"}, {"BY", "BAYE"}, {"BE", "BERL"}, {"BB", "BRAN"},
        {"HB", "BREM"}, {"HH", "HAMB"}, {"HE", "HESS"}, {"MV", "MEVO"},
        {"NI", "NISA"}, {"NW", "NOWE"}, {"RP", "REPF"}, {"SL", "SAAR"},
        {"SN", "SACH"}, {"ST", "SAAN"}, {"SH", "SLHO"}, {"TH", "THUE"},
    };
    for (const auto& entry : kTable) {
        const wxString upper(entry[0]);
        // Only all upper or all lower case matches: "ni" gives "NISA", while "Bw" falls through
        // unchanged.
        if (value == upper || value == upper.Lower()) return entry[1];
    }
    return value;
}

Settings ParseArguments(int argc, char** argv) {
    Settings s;
    const Words words(argc, argv);
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const wxString word(argv[i]);
        if (word == "-?") {
            s.usage = true;
            return s;
        } else if (word == "-time") {
            s.timing = true;
        } else if (word == "+l" || word == "-ntv2") {
        } else if (word == "-v") {
            s.verbosity = 1;
            // "-v -2D" keeps level 1 and leaves "-2D" to the next turn of the loop.
            if (words.HasPlainNext(i)) s.verbosity = std::atoi(argv[++i]);
        } else if (word == "-n") {
            if (!words.HasNext(i)) UsageError("rcv_id ist ungueltig.");
            s.receiverId = argv[++i];
        } else if (word == "-al") {
            if (!words.HasNext(i)) UsageError("autostate-Datei ist ungueltig.");
            s.autoStateFile = argv[++i];
        } else if (word == "-q") {
            Redirect();
        } else if (word == "-t") {
            // A "-t" at the end is no usage error: the transformation keeps its value, empty by
            // default.
            if (words.HasNext(i)) s.transformation = argv[++i];
        } else if (word == "-nh") {
            // HasNext rather than HasPlainNext, so that a negative height such as "-nh -3.5" is
            // accepted as the value.
            if (!words.HasNext(i) || !ParseDouble(argv[i + 1], s.defaultHeight))
                UsageError("Ungueltige Hoehe gegeben.");
            ++i;
        } else if (word == "-2D") {
            s.twoD = true;
        } else if (word == "-llh") {
            s.etrs89Format = 1;
        } else if (word == "+llh") {
            s.landFormat = 1;
        } else if (word == "-utm") {
            s.etrs89Format = 2;
        } else if (word == "-dhhn92") {
            s.heightFlags = 1;
        } else if (word == "-alp0" || word == "-alp1" || word == "-alp2") {
        } else if (word == "-alf" || word == "-als") {
            NotAvailable(argv[i], words.HasPlainNext(i));
        } else if (word == "-st") {
            if (!words.HasNext(i) || !ParseInt(argv[i + 1], s.strip))
                UsageError("Kein Streifen oder keine Zonenkennziffer gegeben.");
            ++i;
        } else if (word == "-s") {
            s.listStates = true;
        } else if (word == "-l") {
            if (!words.HasNext(i)) UsageError("Kein Bundesland gegeben.");
            s.land = MapLandAbbreviation(wxString::FromUTF8(argv[++i]));
        } else if (word == "+S") {
            s.stochastic = true;
        } else if (IsOptionWord(argv[i])) {
            UsageError(wxString::Format("Unbekannte Option: %s", word));
        } else if (files == 0) {
            s.inputFile = argv[i];
            ++files;
        } else if (files == 1) {
            s.outputFile = argv[i];
            ++files;
        } else {
            UsageError(wxString::Format("zu viele File Optionen: %s", word));
        }
    }
    return s;
}

}  // namespace veskarcmd
