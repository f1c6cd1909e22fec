/*
 * Gathers formatted point lines in one byte block so that the stream gets few large writes. The
 * block goes out when a finished line brings it to the block size, on Flush and on destruction, so
 * the stream must outlive the writer.
 */
#include "trafokern/point_line_writer.h"

#include <wx/stream.h>

#include "point_line_format.h"
#include "trafokern/kv_point.h"

namespace trafokern {

namespace {

// z below this means "no height", as for PunktOutSol.
constexpr double kNoHeightBelow = -999999999.9999;

}  // namespace

PointLineWriter::PointLineWriter(wxOutputStream& out, size_t blockSize)
    : m_out(out), m_blockSize(blockSize) {
    // The spare bytes hold the line that crosses the limit, as the size is tested only after a
    // whole line.
    m_block.reserve(blockSize + 1024);
}

PointLineWriter::~PointLineWriter() {
    Flush();
}

void PointLineWriter::WriteSol(const CXKvPoint& p, bool stochastic, bool noHeight) {
    AppendSolLine(m_block, p, stochastic, noHeight, Continuation::kFile);
    EndLine();
}

void PointLineWriter::WriteSol(const CXKvPoint& p) {
    WriteSol(p, p.GetStochFlag(), p.z() < kNoHeightBelow);
}

void PointLineWriter::WriteLLh(const CXKvPoint& p, bool stochastic, bool noHeight) {
    AppendLLhLine(m_block, p, stochastic, noHeight);
    EndLine();
}

void PointLineWriter::WriteLLh(const CXKvPoint& p) {
    WriteLLh(p, p.GetStochFlag(), p.z() < kNoHeightBelow);
}

void PointLineWriter::EndLine() {
    m_block += '\n';
    if (m_block.size() >= m_blockSize) Flush();
}

bool PointLineWriter::Flush() {
    if (!m_block.empty()) {
        // The write stands before m_ok so that it runs even after a failure.
        m_ok = m_out.Write(m_block.data(), m_block.size()).LastWrite() == m_block.size() && m_ok;
        m_block.clear();
    }
    return m_ok;
}

}  // namespace trafokern
