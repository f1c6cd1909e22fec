// The points of one coordinate file, read as the file run and the file view
// read them: in the caller's mode, but when the very first read of a
// two-dimensional run finds no point, once more from the start in three
// dimensions (with a message), which then holds for the rest of the file.
#pragma once

#include <wx/stream.h>

class CXKvPoint;

class PointSource {
  public:
    enum Result { kPoint, kEnd, kBadLine };

    PointSource(wxInputStream& in, bool twoDimensional, bool allowRetry);

    // kBadLine for a line that is no point of the current kind and for a
    // number that cannot be read.
    Result Next(CXKvPoint& point);
    bool IsTwoDimensional() const { return m_twoDimensional; }
    bool SwitchedToThreeDimensions() const { return m_switched; }

  private:
    int Read(CXKvPoint& point);

    wxInputStream& m_in;
    bool m_twoDimensional;
    bool m_allowRetry;
    bool m_first = true;
    bool m_switched = false;
};
