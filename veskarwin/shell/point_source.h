// The points of one coordinate file, read as the file run and the file view
// read them: in the caller's mode, but when the very first read of a
// two-dimensional run finds no point, once more from the start in three
// dimensions (with a message), which then holds for the rest of the file.
// The stream is read through one block reader, set up once per file.
#pragma once

#include <wx/stream.h>

#include <optional>

#include "trafokern/point_line_reader.h"

class CXKvPoint;

class PointSource {
  public:
    enum Result { kPoint, kEnd, kBadLine };

    // in must be able to seek back to its start for the retry.
    PointSource(wxInputStream& in, bool twoDimensional, bool allowRetry);

    // kBadLine for a line that is no point of the current kind and for a
    // number that cannot be read.
    Result Next(CXKvPoint& point);
    bool IsTwoDimensional() const { return m_twoDimensional; }
    bool SwitchedToThreeDimensions() const { return m_switched; }
    // The input position behind the last point read (wxInvalidOffset when
    // the stream cannot tell).
    wxFileOffset Position() const { return m_reader->Tell(); }

  private:
    int Read(CXKvPoint& point);

    wxInputStream& m_in;
    std::optional<trafokern::PointLineReader> m_reader;
    bool m_twoDimensional;
    bool m_allowRetry;
    bool m_first = true;
    bool m_switched = false;
};
