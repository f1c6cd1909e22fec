#include "kvpatchd_make_shell.h"

#include <wx/msgdlg.h>

#include "batch_file.h"

namespace {

const char* const kKeys[kGermanyValueCount] = {
    "%%LS_FILE%%",     "%%ETRF_FILE%%",   "%%BUNDESLAND%%",      "%%START_X%%",
    "%%START_Y%%",     "%%COUNT_X%%",     "%%COUNT_Y%%",         "%%SCALE_X%%",
    "%%SCALE_Y%%",     "%%PROJRSUFF%%",   "%%PROJRTO%%",         "%%PROJRFROM%%",
    "%%PLOT_PHI_FR%%", "%%PLOT_LAM_FR%%", "%%PLOT_PHI_TO%%",     "%%PLOT_LAM_TO%%",
    "%%CNT_PHI%%",     "%%CNT_LAM%%",     "%%PLOT_FRMT_WIDTH%%", "%%PLOT_FRMT_HEIGHT%%"};

}  // namespace

CKvPatchDMakeShell::CKvPatchDMakeShell() : m_clock([] { return wxDateTime::Now(); }) {
    SetKeys();
}

void CKvPatchDMakeShell::SetKeys() {
    ClearPairs();
    for (const char* key : kKeys) AddEntry(key, 0);
}

int CKvPatchDMakeShell::MakeRaster(const wxString values[kGermanyValueCount]) {
    SetValues(values, kGermanyValueCount);
    const wxDateTime now = m_clock();
    if (!GermanyDirs(now.Format("%Y%m%d_%H%M"), m_dirs)) {
        m_dirs = GeneratorDirs();
        wxMessageBox("Umgebungsvaribale TARVO_ROOT_DIR nicht gesetzt!", "VESKAR - Error", wxOK,
                     nullptr);
        return 1;
    }
    EnsureDir(m_dirs.workDir);
    EnsureDir(m_dirs.templateDir);
    const int r = MakeFromTemplate(values, "mkraster.temp.bat", "mkraster.bat");
    if (r != 0) return r;
    // Lower-case names here, unlike the Japan generator's "Pol.cfg".
    const int pol = MakeFromTemplate(values, "pol.temp.cfg", "pol.cfg");
    if (!CreateEmptyFile(InDir(m_dirs.workDir, "dummy.dat"))) return 1;
    return pol;
}

int CKvPatchDMakeShell::MakeModel(const wxString values[kGermanyValueCount]) {
    return MakeFromTemplate(values, "mkmodel.temp.bat", "mkmodel.bat");
}

int CKvPatchDMakeShell::MakeHeader(const wxString values[kGermanyValueCount]) {
    return MakeFromTemplate(values, "mkheader.temp.bat", "mkheader.bat");
}

int CKvPatchDMakeShell::MakeFromTemplate(const wxString values[kGermanyValueCount],
                                         const char* templateName, const char* targetName) {
    SetValues(values, kGermanyValueCount);
    if (m_dirs.workDir.empty()) return 1;
    return Make(wxFileName(m_dirs.templateDir, templateName),
                wxFileName(m_dirs.workDir, targetName));
}
