// The block reader against ReadPoint on generated files: every call must give
// the same code, values (bit for bit), name, line count and echo, and the
// stream must stand where ReadPoint leaves it.
#include "trafokern/point_line_reader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "point_test_streams.h"
#include "trafokern/kv_exception.h"

using trafokern::PointLineReader;

namespace {

// The first two differ in the mark alone, their lines are the same bytes; the UTF-16 kinds are
// converted by Encode. Failure messages print these as 0 to 3.
enum class Encoding { kUnmarked, kUtf8, kUtf16LE, kUtf16BE };

// Lines of every kind; those marked latin1 are valid only in unmarked files.
struct Piece {
    std::string text;
    // Set for text that is not valid UTF-8, such as a lone FC byte. Corpus leaves it out of marked
    // files, so Encode never has to convert it to UTF-16.
    bool latin1;
};

const std::vector<Piece>& Pieces() {
    // Built once and picked by index, so adding, removing or moving an entry changes the files of
    // all seeds. Entries that end in a backslash join whatever line is drawn next. "P18" is given
    // with its length, 10, to keep the zero inside it. "Stra\xC3\x9F" is split before the "e"
    // because a hex escape would otherwise swallow that letter as a further digit.
    static const std::vector<Piece> pieces = {
        {"P1 5812345.6789 3456789.0123 45.6", false},
        {"  P\xC3\xA4 52 30 15.12345 13 24 36.00000 123.4567", false},
        {"P3 5800000 3500000 50 0.01 0.01 0.02", false},
        {"P4 52 30 15.12345 13 24 36.00000 123.4567 \\", false},
        {"   1.2345678901235e-02   2.0000000000000e-02   3.0e-02 \\", false},
        {"# comment", false},
        {"#", false},
        {"  #  note \xC3\xB6", false},
        {"", false},
        {"   \t", false},
        {"P5 1 2 3 # note", false},
        {"P6 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", false},
        {"P7 1e-400 2 3", false},
        {"P8 1e999 2 3", false},
        {"P9 +1.5 -.5 5.", false},
        {"P10 1,5 2 3", false},
        {"P11 nan 2 3", false},
        {"P12 0x10 2 3", false},
        {"P13 1 2 \\ # x", false},
        {"P14 a\\b 1 2 3", false},
        {"P15 52 30 0 10 0 0", false},
        {"P16 -0 -0.0 4.9e-324 2.2250738585072011e-308", false},
        {"P17 0.1000000000000000055511151231257827 1e22 123456789012345678901234567890", false},
        {std::string("P18 1\0 2 3", 10), false},
        {"M\xFC"
         "ller 1 2 3",
         true},
        {"\xC0\x80 1 2 3", true},
        {"Stra\xC3\x9F"
         "e\t1\t2\t3\t0.1\t0.2\t0.3\t0.4\t0.5\t0.6",
         false},
        {"\\", false},
        {"P19 1 2 3 \\\\", false},
        {std::string(70000, 'L') + " 1 2 3", false},
        {"P20 " + std::string(400, '1') + " 2 3", false},
    };
    return pieces;
}

std::string Encode(const std::string& utf8, Encoding encoding) {
    if (encoding == Encoding::kUnmarked || encoding == Encoding::kUtf8) return utf8;
    // Passing the length keeps a zero character inside the text, which then becomes a zero code
    // unit.
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    std::string out;
    for (wxUniChar c : text) {
        const unsigned v = c.GetValue();
        // Each character becomes one 16-bit unit, so this holds for code points up to U+FFFF,
        // which covers the pieces above. For example U+00E4 gives E4 00 in little-endian and 00 E4
        // in big-endian order.
        const char lo = static_cast<char>(v & 0xFF), hi = static_cast<char>(v >> 8);
        if (encoding == Encoding::kUtf16LE)
            out += {lo, hi};
        else
            out += {hi, lo};
    }
    return out;
}

const char* Mark(Encoding encoding) {
    switch (encoding) {
        case Encoding::kUtf8:
            return "\xEF\xBB\xBF";
        case Encoding::kUtf16LE:
            return "\xFF\xFE";
        case Encoding::kUtf16BE:
            return "\xFE\xFF";
        default:
            return "";
    }
}

// A seeded file of 60 lines with random line ends; the last may have none.
std::string Corpus(unsigned seed, Encoding encoding) {
    // The generator's sequence is fixed by the C++ standard, and the raw numbers are reduced with
    // % and not through a distribution, whose results may differ between libraries. A seed named
    // in a failure message thus rebuilds the same file anywhere.
    std::mt19937 random(seed);
    const auto& pieces = Pieces();
    const char* ends[] = {"\n", "\r\n", "\r"};
    std::string file = Mark(encoding);
    for (int i = 0; i < 60; ++i) {
        const Piece& piece = pieces[random() % pieces.size()];
        // A skipped piece has used one draw but writes no line and draws no line end. Marked files
        // can therefore be shorter than 60 lines, and the same seed gives them other content than
        // the unmarked file.
        if (piece.latin1 && encoding != Encoding::kUnmarked) continue;
        file += Encode(piece.text, encoding);
        // The draw for "no line end" happens for the last line alone. If that line stays open in a
        // UTF-8 file, the bad bytes added below run on from it and spoil it as well.
        if (i < 59 || random() % 2) file += Encode(ends[random() % 3], encoding);
    }
    // A UTF-8 file may hold a byte sequence that is not UTF-8: a bad line.
    if (encoding == Encoding::kUtf8) file += "\xFF 1 2 3\n";
    return file;
}

// What one call gave, a thrown error included.
struct Outcome {
    // The reader's own codes, 0 for a point, 1 for an unrecognised line and 2 for the end, or 3
    // from Call.
    int result;
    std::string error;
    std::string name;
    // Kept as raw bytes for memcmp. Comparing doubles with == would treat -0.0 and 0.0 as equal
    // and a NaN as different from itself.
    unsigned char values[9 * sizeof(double)];
    bool stoch;
    int lineCounter;
    long position;  // after the call; -1 where it is not compared
};

bool operator==(const Outcome& a, const Outcome& b) {
    return a.result == b.result && a.error == b.error && a.name == b.name &&
           std::memcmp(a.values, b.values, sizeof a.values) == 0 && a.stoch == b.stoch &&
           a.lineCounter == b.lineCounter && a.position == b.position;
}

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    // The name is cut because one piece has a name of 70000 characters. The nine values are not
    // printed, so two outcomes that look alike in a message differ in those or in the rest of the
    // name.
    return os << "{" << o.result << " " << o.error << " " << o.name.substr(0, 20) << " stoch "
              << o.stoch << " lines " << o.lineCounter << " at " << o.position << "}";
}

// One read; 3 for a thrown error.
Outcome Call(const std::function<int()>& read, CXKvPoint& p, const int& counter) {
    Outcome o{};
    try {
        // The exception is thrown as a pointer, so the handler owns it and must delete it once the
        // message is copied.
        o.result = read();
    } catch (CXKvException* e) {
        o.result = 3;
        o.error = std::string(e->GetMessage().utf8_str());
        delete e;
    }
    // Name, values, flag and count are taken after a throw as well, so both readers must also
    // leave the point and the counter in the same state when they fail.
    o.name = std::string(p.GetName().utf8_str());
    p.get_vX(reinterpret_cast<double*>(o.values));
    o.stoch = p.GetStochFlag();
    o.lineCounter = counter;
    // Callers that want the position compared overwrite this afterwards.
    o.position = -1;
    return o;
}

struct Reading {
    std::vector<Outcome> calls;
    std::string echoed;
    long position;
};

// Reads until code 2 (200 calls at most). readerCalls > 0 makes a fresh
// reader after that many calls, comparing the stream position there.
template <class Read>
Reading ReadAll(wxInputStream& in, ReadMode mode, Read read) {
    // The echo passes through two streams into this string. wxEOL_UNIX keeps its line ends at "\n"
    // on every platform, as the expected texts have them.
    wxString echoText;
    wxStringOutputStream echoOut(&echoText);
    wxTextOutputStream echo(echoOut, wxEOL_UNIX);
    Reading reading;
    // One point and one counter serve all calls. What a bad line leaves unchanged is thus the
    // content of an earlier call, and a reader that cleared or half filled the point would be
    // noticed.
    CXKvPoint p;
    int counter = 0;
    // The limit stops a reader that never reports the end; a thrown error does not end the loop.
    // The generated files have at most 61 lines, so 200 calls are enough to reach code 2.
    for (int i = 0; i < 200; ++i) {
        reading.calls.push_back(read(in, p, &echo, mode, &counter, i));
        if (reading.calls.back().result == 2) break;
    }
    // Must come before echoText is read, so that nothing held back in the text stream is missing.
    echo.Flush();
    reading.echoed = std::string(echoText.utf8_str());
    reading.position = static_cast<long>(in.TellI());
    return reading;
}

// Pass false for positions where the stream cannot tell them; the outcomes then keep the -1 from
// Call.
Reading ReadWithReadPoint(wxInputStream& in, ReadMode mode, bool positions) {
    return ReadAll(in, mode,
                   [&](wxInputStream& s, CXKvPoint& p, wxTextOutputStream* echo, ReadMode m,
                       int* counter, int) {
                       Outcome o = Call(
                           [&] {
                               return p.ReadPoint(s, echo, m == ReadMode::k2D,
                                                  m == ReadMode::kAllow2D, counter);
                           },
                           p, *counter);
                       if (positions) o.position = static_cast<long>(s.TellI());
                       return o;
                   });
}

// A new reader every `renew` calls, its read-ahead handed back in between;
// with one reader its own position after every call.
Reading ReadWithBlocks(wxInputStream& in, ReadMode mode, size_t block, int renew) {
    std::unique_ptr<PointLineReader> reader;
    Reading reading = ReadAll(in, mode,
                              [&](wxInputStream& s, CXKvPoint& p, wxTextOutputStream* echo,
                                  ReadMode m, int* counter, int i) {
                                  // Made on the first call and again after each reset, so a new
                                  // reader starts from wherever its predecessor left the stream.
                                  if (!reader) reader = std::make_unique<PointLineReader>(s, block);
                                  Outcome o = Call(
                                      [&] {
                                          return reader->Read(p, echo, m == ReadMode::k2D,
                                                              m == ReadMode::kAllow2D, counter);
                                      },
                                      p, *counter);
                                  // With renew 5 this is true after calls 5, 10, 15 and so on. The
                                  // reader has to go before TellI is asked, because while it lives
                                  // the stream may stand further on, behind the block it read
                                  // ahead. Calls in between keep -1.
                                  if (renew > 0 && (i + 1) % renew == 0) {
                                      reader.reset();
                                      o.position = static_cast<long>(s.TellI());
                                  } else if (renew == 0) {
                                      // The reader stays alive here, so its own Tell is asked and
                                      // not the stream, which may already be ahead.
                                      o.position = static_cast<long>(reader->Tell());
                                  }
                                  return o;
                              });
    // ReadAll noted the final position while a reader could still hold read-ahead. Destroying it
    // first and asking again gives the position that a caller would find.
    reader.reset();
    reading.position = static_cast<long>(in.TellI());
    return reading;
}

void ExpectSame(const Reading& expected, const Reading& actual, const std::string& where) {
    // Checked first, since the loop uses one index for both lists. A failed ASSERT leaves just
    // this function; the test goes on with its next combination.
    ASSERT_EQ(expected.calls.size(), actual.calls.size()) << where;
    for (size_t i = 0; i < expected.calls.size(); ++i) {
        Outcome e = expected.calls[i];
        // Where the block reader gave no position, the reference position is blanked too, on a
        // copy, so the remaining fields are still compared.
        if (actual.calls[i].position < 0) e.position = -1;
        ASSERT_EQ(e, actual.calls[i]) << where << " call " << i;
    }
    EXPECT_EQ(expected.echoed, actual.echoed) << where;
    EXPECT_EQ(expected.position, actual.position) << where;
}

const ReadMode kModes[] = {ReadMode::k3D, ReadMode::kAllow2D, ReadMode::k2D};
// Small blocks put the borders inside things that belong together: with 1 the CR and LF of one
// line end come from different blocks, and with 2 the three-byte UTF-8 mark is split.
const size_t kBlocks[] = {1, 2, 3, 7, 64, PointLineReader::kDefaultBlockSize};

TEST(PointLineReader, AgreesWithReadPointOnGeneratedFiles) {
    const Encoding encodings[] = {Encoding::kUnmarked, Encoding::kUtf8, Encoding::kUtf16LE,
                                  Encoding::kUtf16BE};
    for (unsigned seed = 1; seed <= 6; ++seed)
        for (Encoding encoding : encodings) {
            const std::string file = Corpus(seed, encoding);
            for (ReadMode mode : kModes) {
                // The reference is read once for each file and mode, then compared with twelve
                // block runs: six block sizes, each with one lasting reader and with a new one
                // every five calls.
                wxMemoryInputStream reference(file.data(), file.size());
                const Reading expected = ReadWithReadPoint(reference, mode, true);
                for (size_t block : kBlocks)
                    for (int renew : {0, 5}) {
                        wxMemoryInputStream in(file.data(), file.size());
                        ExpectSame(expected, ReadWithBlocks(in, mode, block, renew),
                                   "seed " + std::to_string(seed) + " encoding " +
                                       std::to_string(static_cast<int>(encoding)) + " mode " +
                                       std::to_string(static_cast<int>(mode)) + " block " +
                                       std::to_string(block) + " renew " + std::to_string(renew));
                    }
            }
        }
}

// A stream that cannot seek: an unmarked file, read by one reader.
TEST(PointLineReader, AgreesWithReadPointOnAForwardOnlyStream) {
    for (unsigned seed = 1; seed <= 6; ++seed)
        for (size_t block : kBlocks) {
            const std::string file = Corpus(seed, Encoding::kUnmarked);
            ForwardOnlyStream reference(file);
            // No positions are taken here, so the expected ones are -1. As renew is 0 below, the
            // reader's Tell is compared with them and must also give -1 on this stream.
            const Reading expected = ReadWithReadPoint(reference, ReadMode::k3D, false);
            ForwardOnlyStream in(file);
            Reading actual = ReadWithBlocks(in, ReadMode::k3D, block, 0);
            ExpectSame(expected, actual,
                       "seed " + std::to_string(seed) + " block " + std::to_string(block));
        }
}

// Blank lines joined to a lone "#" make a comment, not a point named "#",
// which would be written as a line that reads back as a comment; a "#" joined
// to a word stays a point name. Both readers agree, and what they read is
// written and read back as the same points.
TEST(PointLineReader, AJoinedLineThatBeginsWithALoneHashIsAComment) {
    const struct {
        const char* label;
        std::string bytes;
        std::vector<std::string> names;
        // A joined comment is echoed as one line, without the backslash and the line end that
        // joined it: "  \\\n# 1000 2000 3" gives "  # 1000 2000 3". In the second case the empty
        // line that follows is skipped and not echoed.
        std::string echoed;
    } cases[] = {
        {"blank line joined to a comment",
         "  \\\n# 1000 2000 3\nP2 1000 2000 4\n",
         {"P2"},
         "  # 1000 2000 3\n"},
        {"backslash alone, then a lone #, then an empty line",
         "\\\n#\n\nP2 1000 2000 4\n",
         {"P2"},
         "#\n"},
        {"two continuations",
         "\\\n \\\n# 1000 2000 3\nP2 1000 2000 4\n",
         {"P2"},
         " # 1000 2000 3\n"},
        {"# joined to a word", "  \\\n#x 1000 2000 3\n", {"#x"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        wxMemoryInputStream reference(c.bytes.data(), c.bytes.size());
        const Reading expected = ReadWithReadPoint(reference, ReadMode::k3D, true);
        for (size_t block : kBlocks) {
            wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
            ExpectSame(expected, ReadWithBlocks(in, ReadMode::k3D, block, 0),
                       "block " + std::to_string(block));
        }
        EXPECT_EQ(expected.echoed, c.echoed);
        std::vector<std::string> names;
        std::string written;
        for (const Outcome& o : expected.calls) {
            if (o.result != 0) continue;
            names.push_back(o.name);
            // Fixed coordinates will do, as the round trip compares names alone.
            CXKvPoint p(wxString::FromUTF8(o.name), 1000, 2000, 3, 0, 0, 0, 0, 0, 0);
            written += WrittenText([&](wxTextOutputStream& out) { p.PunktOutSol(out); });
        }
        EXPECT_EQ(names, c.names);
        wxMemoryInputStream again(written.data(), written.size());
        std::vector<std::string> reread;
        for (const Outcome& o : ReadWithReadPoint(again, ReadMode::k3D, false).calls)
            if (o.result == 0) reread.push_back(o.name);
        // A point wrongly named "#" would be written as a line that reads back as a comment, so
        // its name would be missing from this list.
        EXPECT_EQ(reread, c.names);
    }
}

TEST(PointLineReader, AFailingStreamThrowsTheReadError) {
    // The four places of failure: before any byte, after a complete line, where a backslash calls
    // for a continuation line, and in the look-ahead behind a CR.
    for (const char* bytes : {"", "P1 1 2 3\n", "P1 1 2 \\\n", "P1 1 2 3\r"}) {
        ForwardOnlyStream in(bytes, wxSTREAM_READ_ERROR);
        PointLineReader reader(in);
        CXKvPoint p;
        ExpectStreamReadError([&] {
            // Points that were complete before the failure still come out with code 0; the loop is
            // meant to end by the throw. The echo and the counter may both be null.
            while (reader.Read(p, nullptr, false, false, nullptr) == 0) {
            }
        });
    }
}

}  // namespace

namespace {

long PeakKilobytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // The highest resident size of the process so far, in kilobytes on Linux. It never falls, so a
    // difference of two calls shows just the growth beyond the earlier peak.
    return usage.ru_maxrss;
}

// A logical line past the bound is one bad line (1), counted, and not kept:
// the reader goes on behind its end, which its continuation decides.
TEST(PointLineReader, ALineLongerThanTheBoundIsSkippedWithoutBeingKept) {
    constexpr size_t kBound = PointLineReader::kMaxLineBytes;
    // The stream delivers head, then count times fill, then tail, without the long line being
    // stored in the table. The lengths sit right at the bound: "Q " plus kBound - 1 is one byte
    // too long, while the eight bytes of "Q 1 2 3 " plus kBound - 8 fit exactly.
    const struct {
        const char* label;
        std::string head;
        // In bytes, not characters. The UTF-16 case needs an even number here, or the units of the
        // tail would be read shifted by one byte.
        size_t count;
        char fill;
        // In the UTF-16 tail the zero before a digit is written \000, since an octal escape takes
        // up to three digits and "\03" would be a single character. Nine units make the 18 bytes
        // given as length.
        std::string tail;
        size_t block;
        // The global struct from the test streams header, named with :: because Call in this file
        // is the function above. Lines are counted per call here: n backslashes at the end of the
        // stream give 1 + n, as each one joins another empty read.
        std::vector<::Call> calls;
    } cases[] = {
        {"64 MB without a line end, then a point",
         "P1 1 2 3\nQ ",
         64 * kBound,
         '5',
         "\nP3 7 8 9",
         PointLineReader::kDefaultBlockSize,
         {{0, "P1", 1}, {1, "P1", 1}, {0, "P3", 1}}},
        {"one byte past the bound, CR LF, inside one large block",
         "Q ",
         kBound - 1,
         '5',
         "\r\nP3 7 8 9\n",
         4 * kBound,
         {{1, "", 1}, {0, "P3", 1}, {2, "P3", 1}}},
        {"exactly the bound is still read",
         "Q 1 2 3 ",
         kBound - 8,
         ' ',
         "\nP3 7 8 9\n",
         PointLineReader::kDefaultBlockSize,
         {{0, "Q", 1}, {0, "P3", 1}, {2, "P3", 1}}},
        {"a backslash inside the long line continues it",
         "Q ",
         2 * kBound,
         '\\',
         "\nmore\nP3 7 8 9\n",
         PointLineReader::kDefaultBlockSize,
         {{1, "", 2}, {0, "P3", 1}, {2, "P3", 1}}},
        {"a joined line that grows past the bound",
         "Q \\\n",
         2 * kBound,
         '6',
         " \\\n1 2\nP3 7 8 9\n",
         PointLineReader::kDefaultBlockSize,
         {{1, "", 3}, {0, "P3", 1}, {2, "P3", 1}}},
        {"backslashes at the end join the empty reads behind them, one each",
         "",
         kBound - 100,
         '\\',
         "",
         PointLineReader::kDefaultBlockSize,
         {{1, "", static_cast<int>(kBound - 100 + 1)}, {2, "", 1}, {2, "", 1}}},
        {"UTF-16 past the bound",
         Utf16LeWithMark("P1 1 2 3\n"),
         2 * kBound + 2,
         '\0',
         std::string("\n\0P\0003\0 \0007\0 \08\0 \0009\0", 18),
         PointLineReader::kDefaultBlockSize,
         {{0, "P1", 1}, {1, "P1", 1}, {0, "P3", 1}}},
    };
    // Taken before the first long line is read, so the check below measures what the readers add.
    const long before = PeakKilobytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LongLineStream in(c.head, c.count, c.fill, c.tail);
        PointLineReader reader(in, c.block);
        std::vector<::Call> calls;
        CXKvPoint p;
        // Makes as many calls as the case lists and does not read on to code 2, so a list may stop
        // at the last point of interest.
        for (size_t i = 0; i < c.calls.size(); ++i) {
            int lines = 0;
            const int result = reader.Read(p, nullptr, false, false, &lines);
            calls.push_back({result, p.GetName().ToStdString(), lines});
        }
        EXPECT_EQ(calls, c.calls);
    }
    // 64 MB went through; the reader kept about one bound of it at a time.
    // (A sanitizer's allocator keeps freed memory a while: no bound to see.)
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(PeakKilobytes() - before, 24 * 1024);
#else
    (void)before;
#endif
}

}  // namespace
