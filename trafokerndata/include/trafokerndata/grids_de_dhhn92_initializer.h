// The grid initializer the system uses: every raster a CXGridsDEDhhn92, so
// the DHHN92 system's shifts are in force, and its own mapping for Bremen and
// Hamburg (DHHN85 shift) and Schleswig-Holstein (DHHN92 shift).
#pragma once

#include "trafokerndata/export.h"
#include "trafokerndata/grids_de_initializer.h"

class TRAFOKERNDATA_API CXGridsDEDhhn92Initializer : public CXGridsDEInitializer {
  public:
    CXGridsDEDhhn92Initializer();
    ~CXGridsDEDhhn92Initializer() override;

    double GetHeightShift_BREM() override;
    double GetHeightShift_HAMB() override;
    double GetHeightShift_SLHO() override;
    // Creates each raster with the int constructor of CXGridsDEDhhn92 and
    // loads it. No memory for one: CXKvException "not enough memory" 2000;
    // the rasters made before stay owned.
    void initialize() override;
};
