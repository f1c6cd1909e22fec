// The points of one text stream, read in large blocks: the file loop's
// reader. It gives what repeated CXKvPoint::ReadPoint calls give on the same
// stream (result codes, values, names, line counts, echo), but detects the
// encoding once, splits and tokenizes lines in its own buffer and parses
// numbers without a locale. An ASCII line makes no wxString and no heap
// allocation once the buffers have grown; other lines take the decoding of
// ReadPoint.
#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "trafokern/export.h"

class CXKvPoint;
class wxInputStream;
class wxTextOutputStream;

namespace trafokern {

enum class TextEncoding;
class JoinedLine;

// The point of one logical line, as ReadPoint reads it: the parse step of
// PointLineReader::Read, for callers that cut the lines in one place and
// parse them in another.
class TRAFOKERN_API PointLineParser {
  public:
    // 0 point read, 1 a line that is no point; the point takes the line's
    // first token as name either way. A value that is not a number throws
    // CXKvException code 1.
    int Parse(CXKvPoint& point, std::string_view line, bool twoD, bool allow2D);

  private:
    void SetName(CXKvPoint& point, std::string_view name);
    wxString m_name;
};

class TRAFOKERN_API PointLineReader {
  public:
    static constexpr size_t kDefaultBlockSize = 64 * 1024;
    // A logical line longer than this (bytes) is no point line: it is
    // skipped to its end without being kept, and read as a bad line (1).
    static constexpr size_t kMaxLineBytes = 1024 * 1024;

    // Detects the encoding of in as ReadPoint does (a byte-order mark, else
    // UTF-8 with Latin-1 lines), once: on a stream that cannot seek, where
    // ReadPoint looks for a mark again at every call, a UTF-16 stream stays
    // UTF-16. blockSize (bytes, at least 1) is how much is read at a time.
    explicit PointLineReader(wxInputStream& in, size_t blockSize = kDefaultBlockSize);
    // Hands the bytes read ahead back to the stream, so that it stands behind
    // the last line end read, as after ReadPoint.
    ~PointLineReader();
    PointLineReader(const PointLineReader&) = delete;
    PointLineReader& operator=(const PointLineReader&) = delete;

    // The next point, as CXKvPoint::ReadPoint(in, echo, twoD, allow2D,
    // lineCounter): 0 point read, 1 unrecognised or bad line, 2 the end was
    // met. A value that is not a number throws CXKvException code 1, a
    // failing stream CXKvException("read error in point stream", 1).
    int Read(CXKvPoint& point, wxTextOutputStream* echo, bool twoD, bool allow2D, int* lineCounter);
    // Whether the last Read met the end of the stream (thrown or not): where
    // the stream of the ReadPoint loop reports Eof.
    bool EndMet() const { return m_endMet; }

    // Read in two steps: ReadLine echoes the comment lines and gives the
    // next logical line that may be a point (valid until the next call), a
    // line that cannot be read, or the end; PointLineParser::Parse of that
    // line completes Read. Counts lines and throws as Read does. With
    // stopAtComment it returns kComment behind each comment line it echoed
    // (and does not read on), so that a caller keeps no more than one
    // comment's echo per call; the next call goes on as Read would have.
    enum class Line { kPoint, kBad, kEnd, kComment };
    Line ReadLine(std::string_view& line, wxTextOutputStream* echo, int* lineCounter,
                  bool stopAtComment = false);

    // Where the stream would stand after the reads so far, as after
    // ReadPoint (the stream itself stands up to one block further on);
    // wxInvalidOffset when the stream cannot tell.
    wxFileOffset Tell() const;

  private:
    enum class Logical { kLine, kNothing, kBad, kComment };

    // Bytes taken from the stream but not yet read.
    size_t Ahead() const;
    bool Fill();
    size_t TakeBytes(char* to, size_t wanted);
    bool NextPhysical();
    bool NextByteLine();
    bool NextUnitLine();
    bool Classify(std::string_view bytes);
    void Keep(std::string_view bytes);
    bool Finish(std::string_view bytes);
    bool ReadPhysical(int* lineCounter);
    Logical NextLogical(std::string_view& line, wxTextOutputStream* echo, int* lineCounter,
                        bool stopAtComment);

    wxInputStream& m_in;
    TextEncoding m_encoding;
    size_t m_unitSize;
    std::vector<char> m_block;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    // A code unit looked at after a lone CR and not yet taken.
    char m_pending[4];
    size_t m_pendingSize = 0;
    // Whether this call of Read met the end, as ReadPoint's stream would have.
    bool m_endMet = false;
    std::string m_carry;  // a line split over blocks
    // The current physical line is past kMaxLineBytes; whether it holds a
    // backslash.
    bool m_overlong = false;
    bool m_overlongSlash = false;
    std::string m_decoded;  // a non-ASCII line as UTF-8
    // A logical line of several physical ones.
    std::unique_ptr<JoinedLine> m_joined;
    std::string_view m_text;  // the current physical line as UTF-8
    wxString m_wide;          // a decoded line
    PointLineParser m_parser;
};

}  // namespace trafokern
