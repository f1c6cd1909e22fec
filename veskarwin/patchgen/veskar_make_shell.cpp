/*
 * Fills the templates of one patch run and writes the results to its work directory. MakeBatch
 * must come first: it resolves the directories that MakePolCfg and MakeDoAll reuse, and both
 * return 1 without them.
 */
#include "veskar_make_shell.h"

#include <wx/msgdlg.h>

#include "batch_file.h"
#include "platform/batch.h"
#include "text_table.h"

namespace {

// The order must match the values array in MakeBatch, since values are assigned to keys by
// position.
const char* const kKeys[] = {"%%JGD_FILE%%", "%%WEEK_FILE%%", "%%PATCH_FILE%%", "%%PATCH_ID%%",
                             "%%COMMENT%%"};

}  // namespace

CVeskarMakeShell::CVeskarMakeShell() {
    for (const char* key : kKeys) AddEntry(key, 0);
}

int CVeskarMakeShell::MakeBatch(const wxString& templateName, const wxString& targetName,
                                const wxString& jgdFile, const wxString& weekFile,
                                const wxString& patchFile, const wxString& comment, int patchId) {
    const wxString values[] = {jgdFile, weekFile, patchFile, wxString::Format("%d", patchId),
                               comment};
    SetValues(values, 5);
    // Resolved anew on each call, so a failure here also blocks the later steps, even after an
    // earlier success.
    m_haveDirs = JapanDirs(static_cast<unsigned long>(patchId), m_dirs);
    if (!m_haveDirs) {
        wxMessageBox(VeskarText(523), VeskarText(524), wxOK, nullptr);
        return 1;
    }
    EnsureDir(m_dirs.workDir);
    EnsureDir(m_dirs.templateDir);
    return Make(wxFileName(m_dirs.templateDir, templateName),
                wxFileName(m_dirs.workDir, targetName));
}

int CVeskarMakeShell::MakePolCfg() {
    if (!m_haveDirs) return 1;
    if (!CreateEmptyFile(InDir(m_dirs.workDir, "dummy.dat"))) return 1;
    // The target is created before the template is read, so a missing template can leave an empty
    // Pol.cfg behind although the result is 1.
    const wxString target = InDir(m_dirs.workDir, "Pol.cfg");
    // The configuration is the template as it stands, without replacements.
    if (!CreateEmptyFile(target)) return 1;
    wxArrayString lines;
    if (!ReadTemplateLines(InDir(m_dirs.templateDir, "Pol.temp.cfg"), lines)) return 1;
    return WriteLines(target, lines) ? 0 : 1;
}

int CVeskarMakeShell::MakeDoAll() {
    if (!m_haveDirs) return 1;
    // The order is that of execution, one call line for each batch file.
    const std::string text =
        BatchLines({platform::batch_call("mkraster.bat"), platform::batch_call("prepare.bat"),
                    platform::batch_call("mkmodel.bat")});
    return WriteTextFile(InDir(m_dirs.workDir, "doall.bat"), text) ? 0 : 1;
}
