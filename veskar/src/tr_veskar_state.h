// A state: everything the service library knows about one official
// coordinate system (a Land system, a variant of one, a patched copy, or one
// of the frames DB_REF and ETRS89). It borrows its rasters and polynomial from
// the process-wide grid holders, owns its seven-parameter sub-state and, when
// it comes from a patch library, its patch.
#pragma once

#include <wx/string.h>

#include "coord_system.h"
#include "datumcalc.h"
#include "state_description.h"
#include "trafokern/dgm.h"
#include "trafokern/polynom.h"
#include "trafokern/raster.h"
#include "trafokern/raster_shared_cells.h"
#include "trafokern/veskar_patch_ro.h"
#include "trafokerndata/grids_de.h"

class CTrVeskarState : public CXCoordSystem {
  public:
    CTrVeskarState();
    // Everything but the patch, its components and the two patch flags; the
    // sub-state is cloned.
    CTrVeskarState(const CTrVeskarState& other);
    CTrVeskarState& operator=(const CTrVeskarState&) = delete;
    // Deletes the sub-state and a held library patch.
    ~CTrVeskarState() override;

    // A new state of the same class, copied without patch.
    virtual CTrVeskarState* CloneWithoutPatch() = 0;
    // The seven-parameter sub-state; CXKvException 10 when there is none.
    virtual CTrVeskarState* Get7PState();
    virtual void SetInfo(const SStateDescription& info);
    virtual void SetCode(wxString text);
    virtual void SetShortCode(wxString text);
    virtual void SetName(wxString text);
    virtual void SetDatum(wxString text);
    virtual void SetPositionStatus(wxString text);
    virtual void SetEpsg(wxString text);
    virtual void SetEllipsoid(wxString text);
    virtual void SetProjection(wxString text);
    virtual void SetHeightSystem(wxString text);
    virtual void SetExtra(wxString text);
    virtual void SetDescription(wxString text);
    virtual void SetPatched(int patched);
    virtual void SetPatchVersion(int version);
    // Replaces the patch (a held library patch is deleted) and takes the new
    // one's components; null detaches.
    virtual void SetPatch(CXVeskarPatchRO* patch);
    // Not owned; null detaches.
    virtual void SetDgm(CDgm* dgm);
    virtual void SetPatchFromFile(bool fromFile);
    // *h := terrain height at (xy[0], xy[1]) in the model's coordinates;
    // false (and 0) without terrain model.
    virtual bool GetDgmHeight(const double* xy, double* h);
    virtual bool IsPatchFromFile();
    // Reads a file patch's data once; false when that read fails or throws
    // (nothing changed). True otherwise, also without patch.
    virtual bool LoadPatch();
    // Changes nothing.
    virtual bool UnloadPatch();
    // Attaches the patch of the named patch library unless a file patch is
    // held; the exception of the library's loader passes on.
    virtual bool LoadPatchDll(wxString libraryName);
    virtual int GetPatched();
    // p: projected coordinates, easting first (metres). p->z += polynomial at
    // (p->x, p->y); returns the new p->z, or 0 without polynomial.
    virtual double GetPolynomHeight(DB_koord* p);
    // BL: latitude and longitude in radians. True but for Berlin Soldner.
    virtual bool IsInside(const double* BL);
    virtual SStateDescription GetInfo();
    virtual wxString GetShortCode();
    virtual wxString GetDatum();
    virtual wxString GetPositionStatus();
    virtual wxString GetEpsg();
    virtual wxString GetEllipsoid();
    virtual wxString GetProjection();
    virtual wxString GetHeightSystem();
    virtual wxString GetExtra();
    virtual wxString GetDescription();
    virtual wxString GetName();
    virtual wxString GetCode();
    virtual int GetPatchVersion();
    virtual CXPolynom* GetPolynom();
    // Residuals and position differences of B and L in degrees; geoid,
    // undulation, position difference h and the Z patch in metres.
    virtual CXGridsDE* GetRestfehlerB();
    virtual CXGridsDE* GetRestfehlerL();
    virtual CXGridsDE* GetDbRefGeoid();
    virtual CXGridsDE* GetRestfehlerNNUndulation();
    virtual CXGridsDE* GetPosDiffB();
    virtual CXGridsDE* GetPosDiffL();
    virtual CXGridsDE* GetPosDiffH();
    // The patch's latitude and longitude corrections (degrees) and height
    // correction (metres); null without patch.
    virtual CXRaster* GetXPatch();
    virtual CXRaster* GetYPatch();
    virtual CXRaster* GetZPatch();
    // The same components with their kinds, for sampling in shared cells.
    const CXRasterRef& GetXPatchRef() const { return m_xPatch; }
    const CXRasterRef& GetYPatchRef() const { return m_yPatch; }
    const CXRasterRef& GetZPatchRef() const { return m_zPatch; }
    virtual CXGridsDE* GetZPatchDhhn92sub();
    // Empty without patch.
    virtual wxString GetPatchFileName();

    bool IsDhdn() const { return m_isDhdn; }
    bool IsStn() const { return m_isStn; }
    bool IsBran() const { return m_isBran; }
    bool Is7PState() const { return m_is7PState; }
    bool IsBra7() const { return m_isBra7; }
    CDgm* GetDgm() const { return m_dgm; }

  protected:
    // For the family constructors: ellipsoid and projection of both records
    // (strip 0, no forced strip) and the parameters of each direction (tx,
    // ty, tz in m, scale in ppm, rx, ry, rz in arc seconds).
    void SetSystems(const char* ellipsoid, const char* projection, const double source[7],
                    const double target[7]);
    // Takes a sub-state that the constructor made (owned).
    void Set7PState(CTrVeskarState* subState);

    CDgm* m_dgm = nullptr;
    CTrVeskarState* m_7PState = nullptr;
    SStateDescription m_info;
    bool m_isDhdn = false;
    bool m_isStn = false;
    bool m_isBran = false;
    bool m_is7PState = false;
    bool m_isBra7 = false;
    CXPolynom* m_polynom = nullptr;
    CXGridsDE* m_posDiffB = nullptr;
    CXGridsDE* m_posDiffL = nullptr;
    CXGridsDE* m_posDiffH = nullptr;
    CXGridsDE* m_restfehlerB = nullptr;
    CXGridsDE* m_restfehlerL = nullptr;
    CXGridsDE* m_restfehlerNNUndulation = nullptr;
    CXGridsDE* m_dbRefGeoid = nullptr;
    CXGridsDE* m_zPatchDhhn92sub = nullptr;

  private:
    void TakeComponents();
    void DeleteLibraryPatch();
    // The file patch's data; 0 when they cannot be read.
    long ReadFilePatch();

    CXVeskarPatchRO* m_patch = nullptr;
    // The patch's components with their kinds.
    CXRasterRef m_xPatch;
    CXRasterRef m_yPatch;
    CXRasterRef m_zPatch;
    bool m_patchFromFile = false;
    bool m_patchLoaded = false;
};
