// A transformation patch read from a binary patch file: a header and three
// quantised raster components (X and Y latitude and longitude corrections in
// degrees, Z a height correction in metres, all indexed by latitude and
// longitude in degrees). The header can be read alone, cheaply; the data are
// checked against the file's digests and loaded once, on first demand, under
// the patch's own lock.
//
// Binary patch file: header (1659 bytes, or 1363 in version 1), components
// X, Y and Z (each a 54-byte head, nY row counts, nY x offsets and the 16-bit
// node values), then two digest texts: the first 16 characters of the
// upper-case hex MD5 of the content and the first 64 of the upper-case hex
// SHA-512 of the content followed by the first digest. The content is every
// byte before the digests, with each zero byte taken as 0xFF. The digests are
// an integrity check, not a proof of origin.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <functional>
#include <memory>

#include "trafokern/export.h"
#include "trafokern/raster.h"
#include "trafokern/raster_tag.h"
#include "trafokern/veskar_patch_header.h"

class TRAFOKERN_API CXVeskarPatchRO {
  public:
    CXVeskarPatchRO();
    virtual ~CXVeskarPatchRO();
    CXVeskarPatchRO(const CXVeskarPatchRO&) = delete;
    CXVeskarPatchRO& operator=(const CXVeskarPatchRO&) = delete;

    // False: the components come from a file, not from a patch library.
    virtual bool IsPatchDll();
    // Full path of the file the patch was read from; empty before a read.
    virtual wxString GetPatchFileName();
    virtual wxString GetPatchID() const;
    // "<PatchID>_P<PatchVersion>", the version with at least two digits.
    virtual wxString GetPatchName() const;
    // The components after a successful data load, null before.
    virtual CXRaster* GetComponentX();
    virtual CXRaster* GetComponentY();
    virtual CXRaster* GetComponentZ();
    // Zeroes the header and the three records. The views stay (they then fail
    // every interpolation) and a data load is not attempted again.
    virtual void ClearStructure();
    virtual SVeskarPatch* GetVeskarPatchStruct();

    // Loads the patch from the file that an earlier read stored; throws 1216
    // when there is none.
    virtual long ReadRasterBin(long offset);
    // Loads the whole patch once: checks both digests (code 9 on failure),
    // reads header and components and returns the file position after the
    // Z component. The first call decides: when it throws, every later call
    // returns 0 without reading.
    virtual long ReadRasterBin(const wxFileName& name, long offset);
    // Reads the header only and stores the file name; returns the position
    // after the header, 0 when the file cannot be opened (no error). A file
    // that ends inside the header throws 1215.
    virtual long ReadRasterBinHeader(const wxFileName& name, long offset);

    // Checks the digest of kind `type` at the end of the zero-terminated
    // text and cuts it off (in place), so that a second call sees the text
    // before it.
    virtual bool CheckStringCheckSum(char* text, int type);
    // True when both digests of the file are right (the file read from its
    // first byte); false also when it cannot be opened.
    virtual bool CheckRasterCheckSum(const wxFileName& name);
    // Makes *buffer a zero-terminated malloc'd buffer of end + 1 bytes
    // (growing an existing one) and reads bytes start to end - 1 of the file
    // into the same positions, each zero byte as 0xFF when zeroAsFF is set.
    // Bytes the file does not have are zero; when it cannot be opened the
    // buffer keeps what it held. The caller frees it with free().
    virtual void GetStringFromFile(const wxFileName& name, char** buffer, long start, long end,
                                   bool zeroAsFF);

    // A version 1 header with the fields that version has, the texts cut to
    // leave a zero byte; `header` must not be null.
    static std::unique_ptr<SVeskarPatchOld_tag> New_SVeskarPatchOld(const SVeskarPatch* header);

  protected:
    // The once-only rule of ReadRasterBin under the patch's lock: the first
    // call reads and, when that gives a position, runs `makeComponents`.
    long LoadOnce(const wxFileName& name, long offset, const std::function<void()>& makeComponents);
    // The load itself: digests, header and the three components.
    virtual long ReadRasterBinInternal(const wxFileName& name, long offset);
    // Reads one component into `record`; returns the position after it, 0
    // when the file cannot be opened. A component that does not fit into the
    // file before its digests throws 1215.
    virtual long ReadRasterCompBin(const wxFileName& name, SRaster_tag& record, long offset);

    wxCriticalSection m_loadLock;
    bool m_loaded = false;
    long m_loadResult = 0;
    std::unique_ptr<CXRaster> m_componentX;
    std::unique_ptr<CXRaster> m_componentY;
    std::unique_ptr<CXRaster> m_componentZ;
    SVeskarPatch m_header{};
    SRaster_tag m_recordX;
    SRaster_tag m_recordY;
    SRaster_tag m_recordZ;
    wxFileName m_fileName;

  private:
    // The header at `offset` into m_header; 0 when the file cannot be opened.
    long ReadHeader(const wxFileName& name, long offset);
    void StoreFileName(const wxFileName& name);
};
