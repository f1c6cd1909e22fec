// A coordinate triple of the grid projections.
#pragma once

namespace kvdgm {

// Geographic side: x latitude, y longitude (degrees), h height (metres).
// Grid side: the projection's x and y, h unchanged unless a datum changes it.
template <class T>
struct koord {
    T x{}, y{}, h{};
};

}  // namespace kvdgm
