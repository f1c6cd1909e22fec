/*
 * Reads the patch files of one directory and keeps the patches in a process-wide cache.
 * ReadAllPatches holds the directory lock for its whole run, so a second caller waits and then
 * finds the cache filled. The first scan to reach its end stores its patches and marks the cache;
 * later calls take the list from there without touching the disk. A file that cannot be opened or
 * that throws a CXKvException is left out, and the scan goes on.
 */
#include "trafokern/veskar_patch_files.h"

#include <wx/log.h>

#include <cstdio>
#include <memory>
#include <new>

#include "patch_cache.h"
#include "patch_directory.h"
#include "trafokern/kv_exception.h"

namespace {

void Print(std::FILE* stream, const wxString& text) {
    std::fputs(text.utf8_str().data(), stream);
}

// The patch of one file, or null when the file could not be opened (gone
// since the listing, or not readable).
CXVeskarPatchRO* ReadPatchFile(const wxString& path, bool headersOnly, bool verbose) {
    // Owns the patch until the return, so a read that throws or gives 0 frees it.
    std::unique_ptr<CXVeskarPatchRO> patch(new (std::nothrow) CXVeskarPatchRO);
    if (!patch) throw new CXKvException("not enough memory", 1600);
    const wxFileName name(path);
    long position = 0;
    if (headersOnly) {
        if (verbose) Print(stderr, "loading patch file header: " + path + "\n");
        // This path reads the header alone and does not check the digests, unlike ReadRasterBin.
        position = patch->ReadRasterBinHeader(name, 0);
    } else {
        if (verbose) Print(stdout, "loading patch file: " + path + "\n");
        position = patch->ReadRasterBin(name, 0);
    }
    return position > 0 ? patch.release() : nullptr;
}

}  // namespace

CVeskarPatchFiles::CVeskarPatchFiles() : m_directory(trafokern::ChoosePatchDirectory()) {}

CVeskarPatchFiles::~CVeskarPatchFiles() = default;

void CVeskarPatchFiles::SetVerbose(int verbose) {
    m_verbose = verbose;
}

void CVeskarPatchFiles::SetMode(bool mode) {
    m_mode = mode;
}

XVeskarPatchList* CVeskarPatchFiles::GetPatches() {
    return &m_patches;
}

void CVeskarPatchFiles::ReadAllPatchesHeader() {
    ReadAllPatches(1);
}

void CVeskarPatchFiles::ReadAllPatches(int headersOnly) {
    wxCriticalSectionLocker scan(trafokern::PatchDirectoryLock());
    // Cleared before the cache is asked, so a repeated call replaces the list instead of doubling
    // it.
    m_patches.clear();
    trafokern::PatchCache& cache = trafokern::PatchCache::Instance();
    if (cache.IsFilled()) {
        if (m_verbose) Print(stderr, "fetching all patches from static cache\n");
        cache.AppendTo(m_patches);
        return;
    }

    if (m_verbose)
        Print(stderr, wxString(headersOnly ? "reading all patch headers" : "reading all patches") +
                          " from directory: " + m_directory.GetFullPath() + "\n");
    // Leaves before MarkFilled, so the next call looks for the directory again.
    if (!m_directory.IsOk() || !m_directory.DirExists()) return;
    for (const wxString& path : trafokern::ListPatchFiles(m_directory)) {
        try {
            if (CXVeskarPatchRO* patch = ReadPatchFile(path, headersOnly != 0, m_verbose != 0))
                m_patches.push_back(patch);
        } catch (CXKvException* e) {
            // The exception is thrown as a pointer, and the handler has to delete it.
            const std::unique_ptr<CXKvException> owned(e);
            if (m_verbose)
                wxLogInfo("exception while reading file\n%s\n%s", path, e->GetErrorText());
        }
    }

    if (m_verbose) Print(stderr, "storing all patches to static cache\n");
    // The key joins patch ID and version. A patch that the cache refuses still stays in m_patches.
    for (CXVeskarPatchRO* patch : m_patches) {
        const wxString name = patch->GetPatchName();
        if (cache.Store(name, patch) != 0)
            Print(stderr, "Error: failed to store '" + name + "' patch in cache.\n");
    }
    // Comes last, so an exception that escapes the loops leaves the cache unmarked. A directory
    // without patch files is marked too.
    cache.MarkFilled();
}
