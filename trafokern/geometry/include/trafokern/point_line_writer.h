// The points of one output stream, formatted into a block that goes to the
// stream whole: the file loop's writer. Its bytes are those PunktOutSol and
// PunktOutLLh write through a text stream with LF line ends in UTF-8; a line
// of an ASCII point makes no wxString, no printf and no heap allocation once
// the block has grown.
#pragma once

#include <string>

#include "trafokern/export.h"

class CXKvPoint;
class wxOutputStream;

namespace trafokern {

class TRAFOKERN_API PointLineWriter {
  public:
    static constexpr size_t kDefaultBlockSize = 64 * 1024;

    // blockSize: bytes gathered before they go to out.
    explicit PointLineWriter(wxOutputStream& out, size_t blockSize = kDefaultBlockSize);
    // Writes what is left (see Flush).
    ~PointLineWriter();
    PointLineWriter(const PointLineWriter&) = delete;
    PointLineWriter& operator=(const PointLineWriter&) = delete;

    // The lines of PunktOutSol and PunktOutLLh, with the same choices of the
    // flags by the forms without them.
    void WriteSol(const CXKvPoint& p, bool stochastic, bool noHeight);
    void WriteSol(const CXKvPoint& p);
    void WriteLLh(const CXKvPoint& p, bool stochastic, bool noHeight);
    void WriteLLh(const CXKvPoint& p);

    // Hands the gathered bytes to the stream; false when it did not take
    // them all, now or at an earlier block.
    bool Flush();
    // False once the stream did not take a block.
    bool Ok() const { return m_ok; }

  private:
    void EndLine();

    wxOutputStream& m_out;
    size_t m_blockSize;
    std::string m_block;
    bool m_ok = true;
};

}  // namespace trafokern
