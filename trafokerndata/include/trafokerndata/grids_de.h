// One built-in German correction raster: a raster of doubles (latitude B as
// the first, longitude L as the second coordinate, both in degrees) that one
// loader call fills from a constant 16-bit array of the library, plus the
// shifts of the four height systems against DHHN92 (metres).
//
// Node (c, r) of a loaded raster lies at B = x0 + c * dx, L = y0 + r * dy and
// holds raw / scale + offset. Position differences and residuals of B and L
// are in degrees; geoid, undulation, height differences and the Z patch in
// metres.
#pragma once

#include "trafokern/raster_double.h"
#include "trafokerndata/export.h"

namespace trafokerndata {
struct BuiltInRaster;
}

class TRAFOKERNDATA_API CXGridsDE : public CXRasterDouble {
  public:
    // An empty raster; the shifts are 0 until InitShifts.
    CXGridsDE();
    // An empty raster with this class's shifts (the int is not used).
    explicit CXGridsDE(int unused);
    CXGridsDE(const CXGridsDE&) = delete;
    CXGridsDE& operator=(const CXGridsDE&) = delete;
    ~CXGridsDE() override;

    // Each loader replaces geometry, scale, offset and nodes with its
    // built-in raster and returns 0; a failure to get memory for the nodes
    // throws the raster's CXKvException.
    // Old-S42/83 differences of Brandenburg: B and L in degrees, h in metres.
    virtual int get_bran_oldstn_x_posdiff_B();
    virtual int get_bran_oldstn_y_posdiff_L();
    virtual int get_bran_oldstn_z_posdiff_h();
    // The precise geoid of DB_REF and the residual undulation (metres).
    virtual int get_dbref_geoid_precise() = 0;
    virtual int get_restfehler_nnundulation() = 0;
    // DHDN position differences and residuals, area 1 and area 2 (degrees).
    virtual int get_dhdn_y_posdiff_L1();
    virtual int get_dhdn_x_posdiff_B1();
    virtual int get_dhdn_y_restfehler_L1();
    virtual int get_dhdn_x_restfehler_B1();
    virtual int get_dhdn_y_posdiff_L2();
    virtual int get_dhdn_x_posdiff_B2();
    virtual int get_dhdn_y_restfehler_L2();
    virtual int get_dhdn_x_restfehler_B2();
    // S42/83 position differences (degrees).
    virtual int get_stn_y_posdiff_L();
    virtual int get_stn_x_posdiff_B();

    // Sets the four shifts to this class's values.
    virtual void InitShifts();
    virtual double GetDhhn12Shift() { return m_Dhhn12Shift; }
    virtual double GetDhhn85Shift() { return m_Dhhn85Shift; }
    virtual double GetDhhn92Shift() { return m_Dhhn92Shift; }
    virtual double GetHn76Shift() { return m_Hn76Shift; }

    // The Z patch that DHHN92 subtracts (metres).
    virtual int GetZPatchDhhn92sub() = 0;
    // Empty patches: one cell of 999999999 degrees, every node 0.
    virtual int GetXPatchsub();
    virtual int GetYPatchsub();
    virtual int GetZPatchsub();
    // A placeholder of one cell whose four nodes decode to 1.7e+308; nothing
    // in the system builds it.
    virtual int GetSecGrid();

  protected:
    // Scale and offset, then the geometry, then the nodes; returns 0.
    int Load(const trafokerndata::BuiltInRaster& raster);

    double m_Hn76Shift = 0;
    double m_Dhhn85Shift = 0;
    double m_Dhhn12Shift = 0;
    double m_Dhhn92Shift = 0;
};
