// The holder of the 19 built-in German correction rasters, shared by every
// state of the service library, and the answerer of each Land's height shift
// against DHHN92. The rasters are null until initialize has run, which
// happens once, under the caller's lock; afterwards everything is only read.
#pragma once

#include <memory>

#include "trafokerndata/export.h"
#include "trafokerndata/grids_de.h"

class TRAFOKERNDATA_API CXGridsDEInitializer {
  public:
    CXGridsDEInitializer();
    CXGridsDEInitializer(const CXGridsDEInitializer&) = delete;
    CXGridsDEInitializer& operator=(const CXGridsDEInitializer&) = delete;

    // The shift of the Land's height system against DHHN92 in metres. They
    // read the shifts below and so throw before initialize.
    virtual double GetHeightShift_BREM();
    virtual double GetHeightShift_HAMB();
    virtual double GetHeightShift_SLHO();
    virtual double GetHeightShift_MEVO();
    virtual double GetHeightShift_SACH();
    virtual double GetHeightShift_BRAO();
    virtual double GetHeightShift_REPF();
    virtual double GetHeightShift_SAAR();
    virtual double GetHeightShift_NISA();
    virtual double GetHeightShift_NOWE();
    virtual double GetHeightShift_HESS();
    virtual double GetHeightShift_BAWU();
    virtual double GetHeightShift_BAYE();
    virtual double GetHeightShift_THUE();
    virtual double GetHeightShift_BRAN();
    virtual double GetHeightShift_BERL();
    virtual double GetHeightShift_SAAN();
    // Creates and loads the 19 rasters; runs once in the holder's life.
    virtual void initialize() = 0;
    // Deletes the rasters; the states only borrow them.
    virtual ~CXGridsDEInitializer();

    // The rasters, owned by the holder; null before initialize.
    CXGridsDE* get_dbref_geoid_precise() const { return Grid(kDbrefGeoidPrecise); }
    CXGridsDE* get_restfehler_nnundulation() const { return Grid(kRestfehlerNnundulation); }
    CXGridsDE* get_dhdn_y_posdiff_L1() const { return Grid(kDhdnYPosdiffL1); }
    CXGridsDE* get_dhdn_x_posdiff_B1() const { return Grid(kDhdnXPosdiffB1); }
    CXGridsDE* get_dhdn_y_restfehler_L1() const { return Grid(kDhdnYRestfehlerL1); }
    CXGridsDE* get_dhdn_x_restfehler_B1() const { return Grid(kDhdnXRestfehlerB1); }
    CXGridsDE* get_dhdn_y_posdiff_L2() const { return Grid(kDhdnYPosdiffL2); }
    CXGridsDE* get_dhdn_x_posdiff_B2() const { return Grid(kDhdnXPosdiffB2); }
    CXGridsDE* get_dhdn_y_restfehler_L2() const { return Grid(kDhdnYRestfehlerL2); }
    CXGridsDE* get_dhdn_x_restfehler_B2() const { return Grid(kDhdnXRestfehlerB2); }
    CXGridsDE* get_stn_y_posdiff_L() const { return Grid(kStnYPosdiffL); }
    CXGridsDE* get_stn_x_posdiff_B() const { return Grid(kStnXPosdiffB); }
    CXGridsDE* get_bran_oldstn_x_posdiff_B() const { return Grid(kBranOldstnXPosdiffB); }
    CXGridsDE* get_bran_oldstn_y_posdiff_L() const { return Grid(kBranOldstnYPosdiffL); }
    CXGridsDE* get_bran_oldstn_z_posdiff_h() const { return Grid(kBranOldstnZPosdiffH); }
    CXGridsDE* GetXPatchsub() const { return Grid(kXPatchsub); }
    CXGridsDE* GetYPatchsub() const { return Grid(kYPatchsub); }
    CXGridsDE* GetZPatchsub() const { return Grid(kZPatchsub); }
    CXGridsDE* GetZPatchDhhn92sub() const { return Grid(kZPatchDhhn92sub); }

    // The shifts of the DB_REF geoid raster (metres). Before initialize there
    // is none: CXKvException "grids not initialized" with code 2001.
    double GetDhhn12Shift() const;
    double GetDhhn85Shift() const;
    double GetDhhn92Shift() const;
    double GetHn76Shift() const;

  protected:
    // The rasters in the order initialize builds them.
    enum Slot {
        kDbrefGeoidPrecise,
        kRestfehlerNnundulation,
        kDhdnYPosdiffL1,
        kDhdnXPosdiffB1,
        kDhdnYRestfehlerL1,
        kDhdnXRestfehlerB1,
        kDhdnYPosdiffL2,
        kDhdnXPosdiffB2,
        kDhdnYRestfehlerL2,
        kDhdnXRestfehlerB2,
        kStnYPosdiffL,
        kStnXPosdiffB,
        kBranOldstnXPosdiffB,
        kBranOldstnYPosdiffL,
        kBranOldstnZPosdiffH,
        kXPatchsub,
        kYPatchsub,
        kZPatchsub,
        kZPatchDhhn92sub,
        kSlotCount
    };

    // Takes grid (not null) into the slot, replacing what it held, then fills
    // it with the loader of the slot's name. A loader's failure passes to the
    // caller; the grid stays owned.
    void LoadGrid(Slot slot, CXGridsDE* grid);
    int CheckCheckSum() { return 0; }

  private:
    CXGridsDE* Grid(Slot slot) const { return m_grids[slot].get(); }
    // The geoid raster that holds the shifts, or the exception.
    CXGridsDE& ShiftSource() const;

    std::unique_ptr<CXGridsDE> m_grids[kSlotCount];
};
