/*
 * Hands out the points of a stream one by one and turns the reader's return codes and exceptions
 * into three results. Read makes a single attempt in the current mode; Next adds the one retry,
 * which replaces the reader and changes the mode. Only the first call of Next can retry, so the
 * number of dimensions is settled before a second point is asked for.
 */
#include "point_source.h"

#include <wx/msgdlg.h>

#include "text_table.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

PointSource::PointSource(wxInputStream& in, bool twoDimensional, bool allowRetry)
    : m_in(in),
      m_reader(std::in_place, in),
      m_twoDimensional(twoDimensional),
      m_allowRetry(allowRetry) {}

int PointSource::Read(CXKvPoint& point) {
    try {
        return m_reader->Read(point, nullptr, m_twoDimensional, false, nullptr);
    } catch (CXKvException* e) {
        // The exception arrives as a pointer, so the catcher frees it. The result 1 makes it count
        // as a bad line, which on the first read also leads to the retry.
        delete e;
        return 1;
    }
}

PointSource::Result PointSource::Next(CXKvPoint& point) {
    int r = Read(point);
    const bool first = m_first;
    m_first = false;
    // Only code 1 leads here: an empty file gives 2 and ends at once, without a second pass.
    if (first && r == 1 && m_twoDimensional && m_allowRetry) {
        // A fresh reader: its read-ahead goes, the encoding is found anew.
        m_reader.reset();
        m_in.SeekI(0);
        m_reader.emplace(m_in);
        m_twoDimensional = false;
        r = Read(point);
        if (r == 0) {
            m_switched = true;
            wxMessageBox(wxString::FromUTF8("Die Koordinaten sind dreidimensional.\n"
                                            "Die Höheninformationen werden ignoriert!"),
                         VeskarText(612), wxOK | wxCENTRE);
        } else {
            // The second attempt found no point either, so the mode goes back and the caller gets
            // that attempt's result.
            m_twoDimensional = true;
        }
    }
    if (r == 0) return kPoint;
    return r == 2 ? kEnd : kBadLine;
}
