// A transformation patch that can be built and written: its three components
// are rasters of doubles, built from a text patch pair or read from a binary
// patch file, and written as a binary patch file or as C source.
//
// Text patch pair: two text files read line by line in step. The first holds
// the header line "# x0 y0 nX nY dx dy" and one line "name x y z" per grid
// node with the node's source coordinates, row by row (row i at
// y = y0 + i dy, node j at x = x0 + j dx); the same line of the second file
// holds the target coordinates under the same name, or the name "OUTSIDE"
// for a node without correction. Other "#" lines and empty lines of the
// first file are skipped with the second file's line.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <memory>
#include <string>

#include "trafokern/export.h"
#include "trafokern/raster_double.h"
#include "trafokern/veskar_patch_ro.h"

class TRAFOKERN_API CXVeskarPatch : public CXVeskarPatchRO {
  public:
    // Empty components and a zero header; 1219 when the components cannot
    // be created.
    CXVeskarPatch();
    ~CXVeskarPatch() override;

    // False here; true for a patch supplied by a patch library.
    bool IsPatchDll() override;
    // The rasters of doubles (empty until built or read).
    CXRaster* GetComponentX() override;
    CXRaster* GetComponentY() override;
    CXRaster* GetComponentZ() override;

    using CXVeskarPatchRO::ReadRasterBin;
    // As for the read-only patch; the components are then built as rasters
    // of doubles from the records.
    long ReadRasterBin(const wxFileName& name, long offset) override;

    virtual CXRasterDouble* GetComponentX_Native();
    virtual CXRasterDouble* GetComponentY_Native();
    virtual CXRasterDouble* GetComponentZ_Native();
    // The quantised components as C declarations in name + "_mod1", "_mod2"
    // and "_mod3" (X, Y, Z). 0 all written, 1 when a file could not be.
    virtual int WriteCHeader(wxString name);
    // The header fields and the three components to the standard output.
    virtual void GiveOverview();
    // Builds the components from a text patch pair: target minus source per
    // node, 0 for an "OUTSIDE" node and for a node without a line. Throws
    // 1206 to 1214 for a pair that cannot be read.
    virtual void ReadPatch(wxString first, wxString second);
    // No effect: a patch library patch loads its library here.
    virtual void Create(wxString name);

    // Version 2 and the given fields; each text (null for none) is cut to
    // leave its field's last byte zero. GPS week and time and the trailing
    // values stay.
    void SetUpPatch(const char* country, const char* comment, const char* patchID, const char* name,
                    unsigned long patchVersion, unsigned short value, const char* datum,
                    const char* lagestatus, const char* epsgCode, const char* ellipsoid,
                    const char* project, const char* heightsystem);
    // Quantises each component to 16 bits (0 .. 65533 between its minimum
    // and maximum) into its record; the values themselves stay.
    void UpdateSVeskarPatch();
    // Writes the binary patch file with both digests at offset (appended when
    // not 0): format 0 or 2 with the 1659-byte header, format 1 with the
    // 1363-byte version 1 header; any other format throws 1222 before the
    // file is touched. Returns the position after the second digest, or 0
    // with "crc check failed!" on the standard error stream when any part
    // cannot be written or the written file fails its digest check.
    long WriteRasterBin(const wxFileName& name, long offset, int format);

  protected:
    // Writes one component from its record at offset; the position after
    // it, 0 when it cannot be written.
    virtual long WriteRasterCompBin(const wxFileName& name, const CXRasterDouble& raster,
                                    const SRaster_tag& record, long offset);

    bool m_isPatchDll = false;
    std::unique_ptr<CXRasterDouble> m_rasterX;
    std::unique_ptr<CXRasterDouble> m_rasterY;
    std::unique_ptr<CXRasterDouble> m_rasterZ;

  private:
    // Writes at `end` the digest of kind `type` of the file's bytes before
    // end (each zero byte taken as 0xFF), read into *buffer from start on,
    // the bytes before start being those of the previous call. The position
    // after the digest, 0 when it cannot be written.
    virtual long WriteRasterCheckSum(const wxFileName& name, int type, long start, long end,
                                     char** buffer);
    // The header in the layout of the format, 1222 for an unknown one.
    std::string HeaderBytes(int format) const;
};
