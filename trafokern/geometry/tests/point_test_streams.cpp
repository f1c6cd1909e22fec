/*
 * Runs bytes through the point reader and writers and hands the outcome back as plain values that
 * tests can compare. The ReadAll for strings wraps its bytes in a memory stream and passes them to
 * the one for streams, which reuses a single point and counter over its calls, so a name or count
 * can carry over from one call to the next. The stream classes make their bytes as they are asked
 * for and set the end or error state only in a read that yields nothing, so bytes already
 * delivered are not lost to it.
 */
#include "point_test_streams.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <cstring>

#include "trafokern/kv_exception.h"

int ReadOnePoint(const std::string& bytes, ReadMode mode, CXKvPoint& point) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    // k3D is the mode in which both flags are false.
    return point.ReadPoint(in, mode == ReadMode::k2D, mode == ReadMode::kAllow2D, nullptr);
}

std::string WrittenText(const std::function<void(wxTextOutputStream&)>& write) {
    wxString text;
    wxStringOutputStream out(&text);
    wxTextOutputStream textOut(out, wxEOL_UNIX);
    write(textOut);
    // Flushed before text is used, so that nothing still buffered is missing.
    textOut.Flush();
    return std::string(text.utf8_str());
}

std::string Utf16LeWithMark(const std::string& text) {
    const wxCharBuffer bytes = wxString::FromUTF8(text).mb_str(wxMBConvUTF16LE());
    // The length is passed because UTF-16 text holds zero bytes, "P" being 50 00, and a C string
    // would end at the first.
    return std::string("\xFF\xFE") + std::string(bytes.data(), bytes.length());
}

Values ValuesOf(const CXKvPoint& point) {
    Values v;
    point.get_vX(v.data());
    return v;
}

double Rad(double degrees) {
    return degrees * 3.141592653589793 / 180;
}

std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << "{" << c.result << ", " << c.name << ", " << c.lineCounter << "}";
}

std::vector<Call> ReadAll(wxInputStream& in, ReadMode mode, std::string* echoed,
                          std::vector<long>* positions) {
    wxString echoText;
    wxStringOutputStream echoOut(&echoText);
    wxTextOutputStream echo(echoOut, wxEOL_UNIX);
    std::vector<Call> calls;
    CXKvPoint p;
    int counter = 0;
    // The limit ends the loop if the reader never reports the end; the list then lacks its entry
    // with result 2.
    for (int i = 0; i < 50; ++i) {
        const int rc =
            p.ReadPoint(in, &echo, mode == ReadMode::k2D, mode == ReadMode::kAllow2D, &counter);
        calls.push_back({rc, std::string(p.GetName().utf8_str()), counter});
        if (positions) positions->push_back(static_cast<long>(in.TellI()));
        if (rc == 2) break;
    }
    echo.Flush();
    if (echoed) *echoed = std::string(echoText.utf8_str());
    return calls;
}

std::vector<Call> ReadAll(const std::string& bytes, ReadMode mode, std::string* echoed,
                          std::vector<long>* positions) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return ReadAll(in, mode, echoed, positions);
}

void ExpectStreamReadError(const std::function<void()>& read) {
    try {
        read();
        ADD_FAILURE() << "no exception";
    } catch (CXKvException* e) {
        EXPECT_EQ(e->GetCode(), 1);
        EXPECT_EQ(e->GetMessage(), "read error in point stream");
        delete e;
    }
}

size_t ForwardOnlyStream::OnSysRead(void* buffer, size_t size) {
    const size_t n = std::min(size, m_bytes.size() - m_pos);
    std::memcpy(buffer, m_bytes.data() + m_pos, n);
    m_pos += n;
    if (n == 0) m_lasterror = m_atEnd;
    return n;
}

// Fills the buffer across rounds and pieces: with "ab" twice and a size of 3 the first read gives
// "aba" and the next one "b".
size_t RepeatedTextStream::OnSysRead(void* buffer, size_t size) {
    char* to = static_cast<char*>(buffer);
    size_t n = 0;
    while (n < size && m_piece < m_pieces.size()) {
        const Piece& piece = m_pieces[m_piece];
        // An empty piece is skipped at once instead of being gone through `times` times.
        if (m_round == piece.times || piece.text.empty()) {
            ++m_piece;
            m_round = m_pos = 0;
            continue;
        }
        const size_t k = std::min(size - n, piece.text.size() - m_pos);
        std::memcpy(to + n, piece.text.data() + m_pos, k);
        n += k;
        m_pos += k;
        if (m_pos == piece.text.size()) {
            m_pos = 0;
            ++m_round;
        }
    }
    if (n == 0) m_lasterror = wxSTREAM_EOF;
    return n;
}
