// The numbers that turn each built-in 16-bit array into a raster: origin and
// spacing of latitude B (x) and longitude L (y) in degrees, node counts,
// scale and offset (node = raw / scale + offset), and the array itself.
#pragma once

namespace trafokerndata {

struct RasterGeometry {
    double x0;
    double y0;
    unsigned long nX;
    unsigned long nY;
    double dx;
    double dy;
};

struct BuiltInRaster {
    RasterGeometry geometry;
    double scale;
    double offset;
    // nX * nY values, row after row; constant data of the library.
    const unsigned short* raw;
};

extern const BuiltInRaster kDbrefGeoidPrecise;
extern const BuiltInRaster kRestfehlerNnundulation;
extern const BuiltInRaster kDhdnYPosdiffL1;
extern const BuiltInRaster kDhdnXPosdiffB1;
extern const BuiltInRaster kDhdnYRestfehlerL1;
extern const BuiltInRaster kDhdnXRestfehlerB1;
extern const BuiltInRaster kDhdnYPosdiffL2;
extern const BuiltInRaster kDhdnXPosdiffB2;
extern const BuiltInRaster kDhdnYRestfehlerL2;
extern const BuiltInRaster kDhdnXRestfehlerB2;
extern const BuiltInRaster kStnYPosdiffL;
extern const BuiltInRaster kStnXPosdiffB;
extern const BuiltInRaster kBranOldstnXPosdiffB;
extern const BuiltInRaster kBranOldstnYPosdiffL;
extern const BuiltInRaster kBranOldstnZPosdiffH;
extern const BuiltInRaster kZPatchDhhn92sub;
// The three empty patches.
extern const BuiltInRaster kEmptyPatch;
extern const BuiltInRaster kSecGrid;

}  // namespace trafokerndata
