// The transformation panel's runs: one point from its entry panel to the
// result lists, a whole file through the file run, the content frames, the
// protocol display and saving a result list.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "display_file.h"
#include "file_dialog.h"
#include "file_panels.h"
#include "grafical_overview.h"
#include "input_output.h"
#include "protocol_file.h"
#include "result_controls.h"
#include "single_input.h"
#include "text_table.h"
#include "transform_modul.h"
#include "veskar_daten.h"
#include "veskar_settings.h"

namespace {

// A whole number with the base taken from the text ("0x" hexadecimal, "0"
// octal, else decimal); false for anything else or beyond int.
bool ReadWholeNumber(const wxString& text, int& value) {
    // strtol skips leading blanks but stops at trailing ones, so " 32" reads as 32 and "32 " is
    // refused. With base 0, "010" gives 8 and "0x1F" gives 31.
    const wxScopedCharBuffer bytes = text.utf8_str();
    // An empty text has to be caught here, because strtol would leave end on the terminating zero
    // and the text would pass as 0.
    if (bytes.length() == 0) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    const long read = std::strtol(bytes.data(), &end, 0);
    // The comparison with the int limits matters where long is wider than int: there 3000000000 is
    // a valid long and leaves errno at 0.
    if (errno != 0 || *end != 0 || read < INT_MIN || read > INT_MAX) return false;
    value = static_cast<int>(read);
    return true;
}

// The line break goes before a new line and not after it, so the list does not end in an empty
// line that OnSaveList would write to the file.
void AppendLine(wxTextCtrl* list, const wxString& line) {
    list->AppendText(list->GetLastPosition() > 0 ? "\n" + line : line);
}

}  // namespace

void CKvTransformModul::OnTransform(wxCommandEvent&) {
    const std::unique_ptr<DB_koord> in(CVeskarDaten::NewKoordRecord());
    const std::unique_ptr<DB_koord> out(CVeskarDaten::NewKoordRecord());
    int ok = 0;
    // Both kinds of run take the height and the strip from m_request, so they must be stored
    // before either starts. On a bad text the user has already had the message and nothing is
    // transformed.
    ReadHeightAndStrip(ok);
    if (!ok) return;
    if (m_mode->GetSelection() == 0)
        TransformSinglePoint(in.get(), out.get());
    else if (m_mode->GetSelection() == 1)
        TransformFile();
}

void CKvTransformModul::TransformSinglePoint(DB_koord* in, DB_koord* out) {
    const bool checked = m_approx->IsChecked(), enabled = m_approx->IsEnabled();
    wxString echo;
    // InputEntry gives null for a format outside 0 to 2; the run then ends without a result, just
    // as when ReadPoint refuses the entry.
    CKvSingleInput* entry = InputEntry(Setting(SSettings::m_nInCoordType));
    const bool read = entry && entry->ReadPoint(checked, enabled, echo, in);
    if (!read) return;
    int result = 0;
    {
        // The inner block ends the busy cursor before a result or an error message is shown.
        wxBusyCursor wait;
        // The last argument 0 asks for a fresh service set-up, since Land, strip or height may
        // have changed since the previous point.
        result = m_request->Transform(m_currentHandle, in, out, 0);
    }
    if (result == 0)
        ShowResult(out, echo);
    else
        ShowErrorMessage(result);
}

void CKvTransformModul::TransformFile() {
    wxString inPath, outPath;
    m_inFile->GetPath(inPath);
    m_outFile->GetPath(outPath);
    if (inPath.empty()) return Message(VeskarText(400));
    if (outPath.empty()) return Message(VeskarText(401));
    wxBusyCursor wait;
    // This is true for Cartesian output as well; the geographic format alone gives false.
    const bool projectedOutput = Setting(SSettings::m_nOutCoordType) != CVeskarDaten::kGeographic;
    CInputOutput run(inPath, outPath, m_2DTo3D);
    // The window ids stand in the order SideTexts expects: system, format, projection, Land; first
    // the input side, then the output side.
    run.SetSystemTexts(SideTexts(10007, 10009, 10011, 10013),
                       SideTexts(10023, 10025, 10027, 10029));
    // The run tells the user how it went itself.
    run.TransformFile(m_currentHandle, m_request.get(), projectedOutput, true);
    // The points in the overview are dropped after a file run whatever its outcome.
    if (m_overview) m_overview->ClearPoints();
}

// The casts are unchecked: the first three ids must belong to existing wxChoice controls and the
// last to an existing wxComboBox. The order of the returned texts is that of the parameters.
wxArrayString CKvTransformModul::SideTexts(int systemId, int formatId, int projectionId,
                                           int landId) const {
    wxArrayString texts;
    for (int id : {systemId, formatId, projectionId})
        texts.Add(static_cast<wxChoice*>(FindWindow(id))->GetStringSelection());
    texts.Add(static_cast<wxComboBox*>(FindWindow(landId))->GetStringSelection());
    return texts;
}

void CKvTransformModul::ReadHeightAndStrip(int& ok) {
    ok = 1;
    // A box that is ticked but disabled counts as not ticked, here and for the strip below.
    if (m_approx->IsChecked() && m_approx->IsEnabled()) {
        wxString text = m_approxText->GetValue();
        // A decimal comma is accepted by turning it into a point, so "123,45" is read as 123.45.
        text.Replace(",", ".");
        double height = 0;
        if (!ReadFiniteDouble(text, height)) {
            ok = 0;
            Message(VeskarText(409), wxOK);
            return;
        }
        m_request->SetApproxHeight(1, &height);
    } else {
        // m_request outlives the run, so the flag has to be cleared explicitly; otherwise the
        // height of an earlier run would still apply.
        const double none = 0.0;
        m_request->SetApproxHeight(0, &none);
    }
    if (m_strip->IsChecked() && m_strip->IsEnabled()) {
        int strip = 0;
        if (!ReadWholeNumber(m_stripText->GetValue(), strip)) {
            ok = 0;
            Message(VeskarText(410), wxOK);
            return;
        }
        // When the strip text is refused above, the new height is already stored; that has no
        // effect, because the run stops and the next one sets both values again.
        m_request->SetStrip(true, &strip);
    } else {
        const int none = 0;
        m_request->SetStrip(false, &none);
    }
}

void CKvTransformModul::ShowResult(const DB_koord* out, const wxString& echo) {
    CKvSingleInput* entry = OutputEntry(Setting(SSettings::m_nOutCoordType));
    if (!entry) return;
    const wxString result = entry->ShowPoint(out);
    // The counter rises only when a result is shown, so failed points leave no gap. The same
    // number, padded to three places as in "  7", begins the line in both lists and ties input to
    // output.
    const wxString counter = wxString::Format("%3d", ++m_resultCounter);
    AppendLine(m_inList, counter + "  " + echo);
    AppendLine(m_outList, counter + "  " + result);
}

void CKvTransformModul::ClearResults() {
    if (CKvSingleInput* entry = OutputEntry(Setting(SSettings::m_nOutCoordType))) entry->Clear();
    m_inList->Clear();
    m_outList->Clear();
    if (m_overview) m_overview->ClearPoints();
    // The next result starts again at 1, in step with the emptied lists.
    m_resultCounter = 0;
}

bool CKvTransformModul::ConfirmLargeFile(wxString path) {
    wxFile file;
    // A file that is missing or cannot be opened passes without a question; the callers deal with
    // it afterwards.
    if (!wxFileExists(path) || !file.Open(path, wxFile::read)) return true;
    // The division drops the remainder: 513023 bytes count as 500 KB and pass, 513024 bytes count
    // as 501 KB and bring up the question.
    const wxFileOffset kilobytes = file.Length() / 1024;
    if (kilobytes <= 500) return true;
    const wxString question = wxString::Format(
        wxString::FromUTF8(
            "Die Datei %s\nhat eine Groeße von %dKB.\n\nDie Darstellung von Dateien dieser "
            "Groeße wird nicht empfohlen.\nStattdessen sollten Sie einen herkoemmlichen Editor "
            "zur Anzeige verwenden.\n\nWollen Sie trotzdem fortfahren?"),
        path, static_cast<int>(std::min<wxFileOffset>(kilobytes, INT_MAX)));
    return wxMessageBox(question, VeskarText(612), wxYES_NO | wxICON_INFORMATION, this) == wxYES;
}

void CKvTransformModul::GetColumnHeaders(wxArrayString& headers, int& kind, bool input) {
    wxComboBox* list = input ? m_inLand : m_outLand;
    const auto set = [&](const char* x, const char* y, const char* z, int k) {
        headers.Add(wxString::FromUTF8(x));
        headers.Add(wxString::FromUTF8(y));
        headers.Add(wxString::FromUTF8(z));
        kind = k;
    };
    if (!list->IsEnabled()) return set("East [m]", "North [m]", "Ellipsoidische Höhe [m]", 3);
    const SStateInfo* record = SelectedRecord(list);
    // Without a selected record neither headers nor kind is touched, so the caller's starting
    // values stay in force.
    if (!record) return;
    if (record->projectionId == 1)
        return set("Rechtswert [m]", "Hochwert [m]", "Höhe über NHN [m]", 2);
    if (record->projectionId == 2)
        return set("East [m]", "North [m]", "Ellipsoidische Höhe [m]", 3);
    set("Rechtswert [m]", "Hochwert [m]", "Höhe [m]", 2);
}

void CKvTransformModul::OnShowInputFile(wxCommandEvent&) {
    ShowFileContent(true);
}

void CKvTransformModul::OnShowOutputFile(wxCommandEvent&) {
    ShowFileContent(false);
}

void CKvTransformModul::ShowFileContent(bool input) {
    wxString path;
    if (input)
        m_inFile->GetPath(path);
    else
        m_outFile->GetPath(path);
    if (path.empty()) return Message(VeskarText(input ? 400 : 401));
    if (!ConfirmLargeFile(path)) return;
    wxArrayString headers;
    int kind = 2;
    GetColumnHeaders(headers, kind, input);
    CFileContentFrame* frame = input ? m_inContent : m_outContent;
    // The 2D-to-3D flag is passed for the input file only.
    const int result = frame->ShowFile(path, headers, kind, input && m_2DTo3D);
    if (result != 0) {
        // A frame still open from an earlier file is hidden, so that its old content is not taken
        // for the file just asked for.
        if (frame->IsShown()) frame->Hide();
        return;
    }
    if (frame->IsShown())
        frame->Raise();
    else
        frame->Show();
    frame->Layout();
}

void CKvTransformModul::OnShowProtocol(wxCommandEvent&) {
    const wxFileName protocol = TodaysProtocolFile();
    const wxString title = wxString::Format("Log-Datei: %s", protocol.GetFullName());
    // A missing log file passes this check, which is how control reaches the message at the end.
    if (!ConfirmLargeFile(protocol.GetFullPath())) return;
    CVeskarDisplayFile dialog(this, title);
    dialog.CreateControls();
    if (dialog.LogFileExists()) {
        dialog.LoadLogFile();
        dialog.ShowModal();
    } else {
        Message("Es existiert noch keine Log-Datei.");
    }
}

void CKvTransformModul::OnSaveList(wxCommandEvent& event) {
    wxArrayString lines;
    wxTextCtrl* list = nullptr;
    // The list that raised the event is the one saved; its lines are collected before the file
    // dialog opens.
    if (event.GetEventObject() == m_inList) list = m_inList;
    if (event.GetEventObject() == m_outList) list = m_outList;
    if (list)
        for (int i = 0; i < list->GetNumberOfLines(); ++i) lines.Add(list->GetLineText(i));
    const wxString path = ChooseFile(this, wxString::FromUTF8("Wählen Sie eine Datei"), wxString(),
                                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty()) return;
    wxFile file;
    // Overwriting is allowed here because the dialog has already asked about an existing file.
    if (!file.Create(path, true,
                     wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return;
    wxFileOutputStream stream(file);
    wxTextOutputStream text(stream, wxEOL_NATIVE, wxConvUTF8);
    // GetLineText returns lines without their break, so each gets one here, which the text stream
    // turns into the platform's line ending.
    for (const wxString& line : lines) text << line << '\n';
    text.Flush();
}
