// Byte strings through the point reader and writers.
#pragma once

#include <wx/stream.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "trafokern/kv_point.h"

class wxTextOutputStream;

enum class ReadMode { k3D, kAllow2D, k2D };

// One call of ReadPoint on `bytes` read from memory.
int ReadOnePoint(const std::string& bytes, ReadMode mode, CXKvPoint& point);

// What `write` puts into a text stream (LF line ends), as UTF-8 bytes.
std::string WrittenText(const std::function<void(wxTextOutputStream&)>& write);

// `text` (UTF-8) as UTF-16LE with its byte-order mark.
std::string Utf16LeWithMark(const std::string& text);

// The nine values x, y, z, sx, sy, sz, rxy, rxz, ryz.
using Values = std::array<double, 9>;
Values ValuesOf(const CXKvPoint& point);

// Degrees in radians, computed as the reader does.
double Rad(double degrees);

// One ReadPoint call as seen by the caller.
struct Call {
    int result;
    std::string name;
    int lineCounter;
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Call& c);

// Calls ReadPoint with one point until it returns 2 (50 calls at most); the
// echo collects the comment lines, positions the stream position after each
// call.
std::vector<Call> ReadAll(wxInputStream& in, ReadMode mode, std::string* echoed = nullptr,
                          std::vector<long>* positions = nullptr);
std::vector<Call> ReadAll(const std::string& bytes, ReadMode mode, std::string* echoed = nullptr,
                          std::vector<long>* positions = nullptr);

// Runs read and expects it to throw the point reader's read error of a
// failing stream.
void ExpectStreamReadError(const std::function<void()>& read);

// A stream that can only be read forward; behind its bytes it reports
// atEnd (the end, or a read error).
class ForwardOnlyStream : public wxInputStream {
  public:
    explicit ForwardOnlyStream(std::string bytes, wxStreamError atEnd = wxSTREAM_EOF)
        : m_bytes(std::move(bytes)), m_atEnd(atEnd) {}

  protected:
    size_t OnSysRead(void* buffer, size_t size) override;

  private:
    std::string m_bytes;
    wxStreamError m_atEnd;
    size_t m_pos = 0;
};

// Text pieces, each repeated, made as they are read, so that a test never
// holds a long line itself. It cannot seek.
class RepeatedTextStream : public wxInputStream {
  public:
    struct Piece {
        std::string text;
        size_t times;
    };
    explicit RepeatedTextStream(std::vector<Piece> pieces) : m_pieces(std::move(pieces)) {}

  protected:
    size_t OnSysRead(void* buffer, size_t size) override;

  private:
    std::vector<Piece> m_pieces;
    size_t m_piece = 0;
    size_t m_round = 0;
    size_t m_pos = 0;
};

// `count` bytes of `fill` after `head` and before `tail`.
class LongLineStream : public RepeatedTextStream {
  public:
    LongLineStream(std::string head, size_t count, char fill, std::string tail)
        : RepeatedTextStream(
              {{std::move(head), 1}, {std::string(1, fill), count}, {std::move(tail), 1}}) {}
};
