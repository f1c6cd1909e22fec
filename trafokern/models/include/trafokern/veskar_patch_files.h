// The patch directory of the installation and the process-wide cache of its
// patches. The first scan that finds the directory reads its patch files and
// fills the cache; every later scan, by any object of the process, hands out
// the cached patches without reading a file. Cached patches live as long as
// the process; nothing deletes them.
#pragma once

#include <wx/filename.h>

#include <vector>

#include "trafokern/export.h"
#include "trafokern/veskar_patch_ro.h"

// Patches handed out by the directory; the list does not own them.
using XVeskarPatchList = std::vector<CXVeskarPatchRO*>;

class TRAFOKERN_API CVeskarPatchFiles {
  public:
    // Chooses the directory, once: below TARVO_USER_DIR or TARVO_GLOBAL_DIR
    // (components/veskar/patch), below TARVO_ROOT_DIR (veskar/patch), else
    // below the home directory (.tarvo/veskar/patch); the first variable that
    // is set and not empty wins.
    CVeskarPatchFiles();
    virtual ~CVeskarPatchFiles();
    // Copies share the patches.
    CVeskarPatchFiles(const CVeskarPatchFiles&) = default;
    CVeskarPatchFiles& operator=(const CVeskarPatchFiles&) = default;

    // Non-zero: scans report their steps.
    virtual void SetVerbose(int verbose);

    // Replaces the list with the patches of the directory: read from the
    // cache once it is filled (whatever headersOnly says), else from every
    // "*.bin" file of the directory (any letter case, no sub-directories,
    // names sorted), by header only or whole with their digests checked.
    // Files that are no valid patch are skipped. A missing directory gives
    // an empty list and leaves the cache to a later scan.
    void ReadAllPatches(int headersOnly = 0);
    void ReadAllPatchesHeader();
    // The list of the last scan; the patches must not be deleted.
    XVeskarPatchList* GetPatches();
    // Stored and copied; no further effect.
    void SetMode(bool mode);

  private:
    wxFileName m_directory;
    int m_verbose = 0;
    XVeskarPatchList m_patches;
    bool m_mode = false;
};
