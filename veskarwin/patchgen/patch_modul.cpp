#include "patch_modul.h"

#include <wx/datetime.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/child_process.h"
#include "text_table.h"
#include "veskar_make_shell.h"

namespace {
GeneratorRunTexts JapanRunTexts() {
    return {VeskarText(519),
            VeskarText(520),
            VeskarText(602),
            VeskarText(522),
            VeskarText(524),
            [](long pid) {
                return VeskarText(516) + wxString::Format(" %ld ", pid) + VeskarText(521);
            }};
}

bool IsDigits(const wxString& text) {
    if (text.empty()) return false;
    for (wxUniChar c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

wxString FileStem(const wxString& path) {
    const wxFileName file(path);
    return InDir(file.GetPath(), file.GetName());
}

bool IsCalendarDate(const wxString& month, const wxString& day, const wxString& year) {
    if (!IsDigits(month) || !IsDigits(day) || !IsDigits(year)) return false;
    unsigned long m = 0, d = 0, y = 0;
    if (!month.ToULong(&m) || !day.ToULong(&d) || !year.ToULong(&y)) return false;
    if (m < 1 || m > 12 || y < 1 || y > 9999 || d < 1) return false;
    return d <=
           wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), static_cast<int>(y));
}

bool ParsePatchId(const wxString& text, unsigned long& id) {
    const std::string digits = text.utf8_string();
    if (digits.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(digits.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || value > 63) return false;
    id = value;
    return true;
}

wxString PatchFileName(unsigned long id) {
    return wxString::Format(id < 10 ? "Patch_0%lu.bin" : "Patch_%lu.bin", id);
}

CKvPatchModul::CKvPatchModul(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_run(this, ID_JAPAN_PROCESS, JapanRunTexts()) {}

void CKvPatchModul::CreateControls() {
    CreatePatchModulLayout(this, true, true);
    m_today = wxDateTime::Now().Format("%c");
    wxStaticCast(FindWindow(ID_TODAY), wxTextCtrl)->SetValue(m_today);
}

wxString CKvPatchModul::Text(int id) const {
    return wxStaticCast(FindWindow(id), wxTextCtrl)->GetValue();
}

void CKvPatchModul::SetPaths(const wxString& jgdFile, const wxString& outputPath) {
    wxStaticCast(FindWindow(ID_JGD_FILE), wxTextCtrl)->SetValue(jgdFile);
    wxStaticCast(FindWindow(ID_OUTPUT_PATH), wxTextCtrl)->SetValue(outputPath);
}

wxString CKvPatchModul::GetJgdFile() const {
    return Text(ID_JGD_FILE);
}

wxString CKvPatchModul::GetOutputPath() const {
    return Text(ID_OUTPUT_PATH);
}

bool CKvPatchModul::Refuse(int textId) {
    wxMessageBox(VeskarText(textId), VeskarText(524), wxOK | wxICON_ERROR, this);
    return true;
}

bool CKvPatchModul::CheckInputs() {
    const wxString jgd = Text(ID_JGD_FILE);
    if (!wxFileExists(jgd)) return Refuse(500);
    m_jgdStem = FileStem(jgd);
    const wxString week = Text(ID_WEEK_FILE);
    if (!wxFileExists(week)) return Refuse(501);
    m_weekStem = FileStem(week);
    m_outputPath = Text(ID_OUTPUT_PATH);
    m_comment = Text(ID_COMMENT);
    // The date is checked as a calendar date: the locale's "%x" would refuse
    // month/day/year wherever the day comes first.
    if (!IsCalendarDate(Text(ID_WEEK_MONTH), Text(ID_WEEK_DAY), Text(ID_WEEK_YEAR)))
        return Refuse(502);
    if (!ParsePatchId(Text(ID_PATCH_ID), m_patchId)) return Refuse(503);
    m_patchFile = InDir(platform::ShortPathName(m_outputPath), PatchFileName(m_patchId));
    // The question concerns the work directory that the run will write.
    GeneratorDirs dirs;
    if (JapanDirs(m_patchId, dirs) && wxDirExists(dirs.workDir)) {
        const wxString question = VeskarText(504) + wxString::Format(" %lu ", m_patchId) +
                                  VeskarText(505) + "\n" + VeskarText(506);
        if (wxMessageBox(question, VeskarText(506), wxYES_NO, nullptr) != wxYES) return true;
    }
    return false;
}

void CKvPatchModul::OnStart(wxCommandEvent&) {
    ShowStatus(this, "");
    if (CheckInputs()) return;
    auto shell = std::make_unique<CVeskarMakeShell>();
    const int id = static_cast<int>(m_patchId);
    const int raster = shell->MakeBatch("mkraster.temp.bat", "mkraster.bat", m_jgdStem, m_weekStem,
                                        m_patchFile, m_comment, id);
    const int prepare = shell->MakeBatch("prepare.temp.bat", "prepare.bat", m_jgdStem, m_weekStem,
                                         m_patchFile, m_comment, id);
    const int model = shell->MakeBatch("mkmodel.temp.bat", "mkmodel.bat", m_jgdStem, m_weekStem,
                                       m_patchFile, m_comment, id);
    const int doAll = shell->MakeDoAll();
    const int polCfg = shell->MakePolCfg();
    if (raster || prepare || model || doAll || polCfg) {
        Refuse(raster || prepare || model ? 511 : doAll ? 512 : 513);
        return;
    }
    wxProgressDialog dialog(VeskarText(514), VeskarText(515), 100, this, kGeneratorProgressStyle);
    wxSetWorkingDirectory(shell->GetWorkDir());
    m_run.Run("doall.bat > log.txt 2>&1", dialog);
    dialog.Update(100, "");
    m_run.Detach();
}

void CKvPatchModul::OnEndProcess(wxProcessEvent& event) {
    m_run.OnEnd();
    wxString status = VeskarText(516) + wxString::Format(" %d ", event.GetPid());
    if (event.GetExitCode() == 0)
        status += VeskarText(517);
    else
        status += VeskarText(518) + wxString::Format(" %d", event.GetExitCode());
    ShowStatus(this, status);
}

void CKvPatchModul::BrowseFile(int fieldId, int wildcardText) {
    wxFileDialog dialog(this, VeskarText(507), "", "", VeskarText(wildcardText),
                        wxFD_OPEN | wxFD_CHANGE_DIR);
    if (dialog.ShowModal() == wxID_OK)
        wxStaticCast(FindWindow(fieldId), wxTextCtrl)->SetValue(dialog.GetPath());
}

void CKvPatchModul::OnBrowseJgdFile(wxCommandEvent&) {
    BrowseFile(ID_JGD_FILE, 508);
}

void CKvPatchModul::OnBrowseWeekFile(wxCommandEvent&) {
    BrowseFile(ID_WEEK_FILE, 509);
}

void CKvPatchModul::OnBrowseOutputPath(wxCommandEvent&) {
    wxDirDialog dialog(this, VeskarText(510), "");
    if (dialog.ShowModal() == wxID_OK)
        wxStaticCast(FindWindow(ID_OUTPUT_PATH), wxTextCtrl)->SetValue(dialog.GetPath());
}

// clang-format off
wxBEGIN_EVENT_TABLE(CKvPatchModul, wxPanel)
    EVT_BUTTON(ID_JGD_BROWSE, CKvPatchModul::OnBrowseJgdFile)
    EVT_BUTTON(ID_WEEK_BROWSE, CKvPatchModul::OnBrowseWeekFile)
    EVT_BUTTON(ID_OUTPUT_BROWSE, CKvPatchModul::OnBrowseOutputPath)
    EVT_BUTTON(ID_JAPAN_START, CKvPatchModul::OnStart)
    EVT_END_PROCESS(ID_JAPAN_PROCESS, CKvPatchModul::OnEndProcess)
wxEND_EVENT_TABLE()
