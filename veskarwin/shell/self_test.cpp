// The self-test of the transformation panel: it selects, types and presses
// as a user would and writes every result beside its expected value.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "panel_driver.h"
#include "record_text.h"
#include "single_input.h"
#include "text_table.h"
#include "trafokern/env_path.h"
#include "transform_modul.h"
#include "veskar_settings.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTransformButton = 10041;

const wxString kRule = wxString('-', 55) + " \n\n";

// Turns the frame setting into the text that column T[1] of the test rows holds, so 2 gives LS. A
// number outside 0 to 2 gives an empty text instead of reading past the table.
wxString FrameCode(int frame) {
    static const char* const codes[] = {"ETRF89", "DB_REF", "LS"};
    return frame >= 0 && frame < 3 ? wxString(codes[frame]) : wxString();
}

wxString KindCode(int kind) {
    static const char* const codes[] = {"KART", "ELLI", "PROJ"};
    return kind >= 0 && kind < 3 ? wxString(codes[kind]) : wxString();
}

wxString ProjectionCode(int projection) {
    static const char* const codes[] = {"GK", "UTM", "SOL"};
    return projection >= 0 && projection < 3 ? wxString(codes[projection]) : wxString();
}

// ToCDouble expects a decimal point whatever the locale. Its return value is not looked at, and an
// empty text counts as 0.
double Number(const wxString& text) {
    double value = 0;
    text.ToCDouble(&value);
    return value;
}

// Degrees, minutes and seconds in radians.
double Angle(const wxString& degrees, const wxString& minutes, const wxString& seconds) {
    // For 51, 30 and 36 this is 30/60 + 51 + 36/3600 = 51.51 degrees, about 0.8990 radians.
    return ((Number(minutes) / 60 + Number(degrees)) + Number(seconds) / 3600) / 180 * kPi;
}

wxString ItemText(wxChoice* choice) {
    return choice->GetStringSelection();
}

// The three point columns of the approximate-height and meridian lines.
wxString PointColumns(const wxString& x, const wxString& y, const wxString& z) {
    return wxString::Format(
        wxString::FromUTF8("   |   Rechtswert: %16s   Hochwert: %16s    Höhe: %16s \n"), x, y, z);
}

// Selects each control's item as a user does, in order.
void SelectItems(std::initializer_list<std::pair<wxWindow*, int>> items) {
    // The handler of one control has finished before the next item is selected, so a control whose
    // items depend on another has to stand after it in the list.
    for (const auto& [control, item] : items) SelectAndProcess(control, item);
}

// Compares in upper case, so the spelling in the list does not matter. WalkSide leaves such
// entries out.
bool IsAutoState(const wxString& text) {
    return text.Upper().Contains("AUTOSTATE");
}

}  // namespace

// Runs the whole test: ask, show the module, read the input, run the three tests, write the
// result. The tests work on the live controls and leave them at the last selection made. The
// return value is 0 on every path, also after a refusal or a failure, which are reported by
// message boxes only.
int CKvTransformModul::StartSelfTest() {
    if (wxMessageBox("Soll der Selbsttest gestartet werden?", VeskarText(612), wxYES_NO, this) !=
        wxYES)
        return 0;
    // Travels up to the main frame, which shows this module.
    wxCommandEvent show(wxEVT_MENU, 10097);
    show.SetEventObject(this);
    ProcessWindowEvent(show);
    SelectAndProcess(m_mode, 0);

    auto file = std::make_unique<wxFileName>();
    if (ReadSelfTestInput(file.get()) == 0) {
        // Has to exist before the tests run, since they append through the pointer without
        // checking it.
        m_testResult = std::make_unique<wxString>();
        TestAllCombinations();
        TestApproximateHeight();
        TestMeridian();
        const bool written = WriteSelfTestResult(file.get()) == 0;
        wxMessageBox(written ? "Der Test wurde erfolgreich beendet" : "Fehler beim Selbsttest",
                     "An den Tarvo Mitarbeiter", wxOK, this);
    }
    // Needed although WriteSelfTestResult also releases the text: that method returns early when
    // it cannot create the file.
    m_testResult.reset();
    m_testInput = SelfTestInput();
    return 0;
}

// Returns 0 when the input was read, 1 when it was not found and 2 when it was found but could not
// be read; both failures have already been reported. On success file holds the path of the input,
// from which WriteSelfTestResult takes the directory of the result.
int CKvTransformModul::ReadSelfTestInput(wxFileName* file) {
    struct Place {
        const char* variable;
        std::vector<const char*> dirs;
    };
    static const Place places[] = {
        {"QD_SRC", {"sourcen", "post", "veskar", "veskar_win", "veskarwin", "Selbsttest"}},
        {"TARVO_USER_DIR", {"components", "veskar", "selbsttest"}},
    };
    // Anything at a place counts as the input there (a directory of that name
    // as well, which then cannot be read): the user learns what stands in
    // the way instead of a search that silently goes on elsewhere.
    wxString lookedFor;
    bool found = false;
    for (const Place& place : places) {
        wxString dir;
        // A place whose variable is not set is passed over and does not appear in the list of
        // searched paths.
        if (!GetEnvPath(place.variable, &dir)) continue;
        // AssignDir drops the path of the place before. With the second variable at /data, the
        // full path becomes /data/components/veskar/selbsttest/InputKoordinaten.txt.
        file->AssignDir(dir);
        for (const char* sub : place.dirs) file->AppendDir(sub);
        file->SetFullName("InputKoordinaten.txt");
        if ((found = file->Exists(wxFILE_EXISTS_ANY))) break;
        lookedFor += "\n" + file->GetFullPath();
    }
    if (!found) {
        // Without either variable there was no place to look.
        wxMessageBox(lookedFor.empty() ? VeskarText(523) : VeskarText(525) + lookedFor,
                     VeskarText(524), wxOK, this);
        return 1;
    }
    if (!ReadSelfTestFile(file->GetFullPath(), m_testInput)) {
        wxMessageBox(VeskarText(526) + "\n" + file->GetFullPath(), VeskarText(524), wxOK, this);
        return 2;
    }
    return 0;
}

// Writes the collected text beside the input file, replacing an earlier result. 1 means that the
// file could not be created or that writing failed.
int CKvTransformModul::WriteSelfTestResult(wxFileName* inputFile) {
    const wxFileName result(inputFile->GetPath(), "Ergebnis.txt");
    wxFile out;
    if (!out.Create(result.GetFullPath(), true, wxS_DEFAULT)) return 1;
    // The stream only refers to the wxFile, so out is declared first and outlives it.
    wxFileOutputStream stream(out);
    wxTextOutputStream text(stream, wxEOL_NATIVE, wxConvUTF8);
    text << *m_testResult;
    // Flushed before IsOk is asked, so that a late write error still counts.
    text.Flush();
    m_testResult.reset();
    return stream.IsOk() ? 0 : 1;
}

wxString CKvTransformModul::SelectedCode(wxComboBox* land) const {
    const SStateInfo* record = SelectedRecord(land);
    return record ? RecordText(record->code) : wxString();
}

// Steps through the selectable combinations of one side and calls visit once for each, with the
// controls already set and their handlers run. How deep it goes depends on the state after each
// selection: a disabled projection or land box ends the descent at that level. The text passed on
// is the prefix plus the item texts selected so far.
void CKvTransformModul::WalkSide(wxChoice* system, wxChoice* format, wxChoice* projection,
                                 wxComboBox* land, const wxString& prefix,
                                 const std::function<void(const wxString&)>& visit) {
    // The system count is taken once; the others change with the selection.
    const int systems = static_cast<int>(system->GetCount());
    for (int s = 0; s < systems; ++s) {
        SelectAndProcess(system, s);
        // The format count is asked again on every pass, because the handler of a selection may
        // refill the list; the same holds for projection and land.
        for (int f = 0; f < static_cast<int>(format->GetCount()); ++f) {
            SelectAndProcess(format, f);
            const wxString head = prefix + ItemText(system) + " " + ItemText(format) + " ";
            // With the projection disabled, system and format alone make up one combination.
            if (!projection->IsEnabled()) {
                visit(head);
                continue;
            }
            for (int p = 0; p < static_cast<int>(projection->GetCount()); ++p) {
                SelectAndProcess(projection, p);
                const wxString text = head + ItemText(projection);
                if (!land->IsEnabled()) {
                    visit(text);
                    continue;
                }
                for (int l = 0; l < static_cast<int>(land->GetCount()); ++l) {
                    // Tested on the list text before selecting, so the handler never runs for such
                    // an entry.
                    if (IsAutoState(land->GetString(l))) continue;
                    SelectAndProcess(land, l);
                    visit(text + " " + land->GetStringSelection());
                }
            }
        }
    }
}

void CKvTransformModul::TestAllCombinations() {
    *m_testResult = wxString::FromUTF8("Kombination aller sinnvollen Möglichkeiten \n") + kRule;
    // The input side is the outer walk. Its visitor starts a full walk over the output side, so 10
    // input and 12 output combinations would give 120 calls of TestCombination.
    WalkSide(m_inSystem, m_inFormat, m_inProjection, m_inLand, wxString(),
             [this](const wxString& text) { TestOutputCombinations(text); });
}

void CKvTransformModul::TestOutputCombinations(const wxString& inputText) {
    WalkSide(m_outSystem, m_outFormat, m_outProjection, m_outLand, inputText + " -> ",
             [this](const wxString& text) { TestCombination(text); });
}

// Transforms the current selection and records it only when the test data has a target for it. The
// button is pressed in any case, so combinations without a target run through the transformation
// too.
void CKvTransformModul::TestCombination(const wxString& text) {
    SetTestInput();
    FindTestOutput();
    PressButton(FindWindow(kTransformButton));
    // A negative index stands for no row.
    if (m_testInputRow < 0 || m_testOutputRow < 0) return;
    const SSelfTestRow& input = m_testInput.rows[m_testInputRow];
    for (int i = 0; i < m_testNumbersPerRow; ++i) {
        // N holds row numbers counted from 1, while the index counts from 0: output row 4 is found
        // through an entry 5. The first hit ends the search, so a combination gives one line at
        // most.
        if (input.N[i] == m_testOutputRow + 1) {
            CompareWithTarget(text);
            return;
        }
    }
}

// Looks for the test row that fits one side's selection and stores its index in current. All rows
// are looked at, so the last match wins, and current keeps its value when none fits.
void CKvTransformModul::FindTestRow(int frame, int kind, int projection, wxChoice* projectionChoice,
                                    wxComboBox* land, const wxString& otherLand, bool useOtherLand,
                                    int& current) const {
    const wxString frameCode = FrameCode(frame);
    const wxString kindCode = KindCode(kind);
    const wxString projectionCode =
        projectionChoice->IsEnabled() ? ProjectionCode(projection) : wxString("XX");
    const bool landEnabled = land->IsEnabled();
    const wxString landCode = landEnabled ? SelectedCode(land) : wxString();
    for (size_t i = 0; i < m_testInput.rows.size(); ++i) {
        const SSelfTestRow& row = m_testInput.rows[i];
        if (row.T[1] != frameCode || row.T[2] != kindCode || row.T[3] != projectionCode) continue;
        // With useOtherLand, column T[5] has to match the land of the opposite side. Otherwise
        // T[4] has to match this side's own land, but only while its box is enabled.
        if (useOtherLand ? row.T[5] != otherLand : landEnabled && row.T[4] != landCode) continue;
        current = static_cast<int>(i);
    }
}

void CKvTransformModul::SetTestInput() {
    const int inFrame = Setting(SSettings::m_nInFrame);
    // Frame 2 on the output side alone: the input row is then chosen by the output side's land.
    // FindTestOutput has the mirrored condition, so the two never apply together.
    const bool other = inFrame != 2 && Setting(SSettings::m_nOutFrame) == 2;
    FindTestRow(inFrame, Setting(SSettings::m_nInCoordType), Setting(SSettings::m_nInProjection),
                m_inProjection, m_inLand, other ? SelectedCode(m_outLand) : wxString(), other,
                m_testInputRow);
    if (m_testInputRow < 0) return;
    const wxString* t = m_testInput.rows[m_testInputRow].T;
    // Kinds 0 and 2 need three texts. Kind 1 needs seven: degrees, minutes and seconds for both
    // angles, then the height.
    switch (Setting(SSettings::m_nInCoordType)) {
        case 0:
            m_inCart->SetTexts(t[7], t[8], t[9]);
            break;
        case 1:
            m_inGeogr->SetTexts(t[7], t[8], t[9], t[10], t[11], t[12], t[13]);
            break;
        case 2:
            m_inProjected->SetTexts(t[7], t[8], t[9]);
            break;
        default:
            break;
    }
}

void CKvTransformModul::FindTestOutput() {
    const int inFrame = Setting(SSettings::m_nInFrame);
    const bool other = inFrame == 2 && Setting(SSettings::m_nOutFrame) != 2;
    FindTestRow(Setting(SSettings::m_nOutFrame), Setting(SSettings::m_nOutCoordType),
                Setting(SSettings::m_nOutProjection), m_outProjection, m_outLand,
                other ? SelectedCode(m_inLand) : wxString(), other, m_testOutputRow);
}

// Appends one line with the differences of target minus result. Both row indices have to be valid
// here, which TestCombination makes sure of.
void CKvTransformModul::CompareWithTarget(const wxString& text) {
    const wxString* t = m_testInput.rows[m_testOutputRow].T;
    // Start values that stay only when the kind is none of 0 to 2; they would print as 100.00.
    double d[3] = {99.99999, 99.99999, 99.99999};
    const int kind = Setting(SSettings::m_nOutCoordType);
    if (kind == 0 || kind == 2) {
        wxString x, y, z;
        (kind == 0 ? m_outCart : m_outProjected)->GetTexts(x, y, z);
        // Metres become millimetres: a target of 5.125 against a result of 5.123 gives 2.00.
        d[0] = (Number(t[7]) - Number(x)) * 1000;
        d[1] = (Number(t[8]) - Number(y)) * 1000;
        d[2] = (Number(t[9]) - Number(z)) * 1000;
    } else if (kind == 1) {
        DB_koord point{};
        wxString echo;
        m_outGeogr->ReadPoint(false, false, echo, &point);
        // One radian is about 206264.8 arc seconds; the factor 1000 gives thousandths of a second,
        // in step with the millimetres of the height.
        const double toArcMs = 180 * 3600 / kPi * 1000;
        d[0] = (Angle(t[7], t[8], t[9]) - point.x) * toArcMs;
        d[1] = (Angle(t[10], t[11], t[12]) - point.y) * toArcMs;
        d[2] = (Number(t[13]) - point.z) * 1000;
    }
    *m_testResult +=
        wxString::Format("Input: %4d -> Output: %4d ", m_testInputRow + 1, m_testOutputRow + 1) +
        "  |  " + wxString::Format("dx = %6.2lf   dy = %6.2lf   dz = %6.2lf ", d[0], d[1], d[2]) +
        "  |  " + text + "\n";
}

wxString CKvTransformModul::SelectionText(wxChoice* system, wxChoice* format, wxChoice* projection,
                                          wxComboBox* land) const {
    return ItemText(system) + " " + ItemText(format) + " " + ItemText(projection) + " " +
           land->GetStringSelection();
}

void CKvTransformModul::AppendSelectionLine() {
    *m_testResult += SelectionText(m_inSystem, m_inFormat, m_inProjection, m_inLand) + " -> " +
                     SelectionText(m_outSystem, m_outFormat, m_outProjection, m_outLand) + "\n\n";
}

// One result line: its head, then the texts of the projected output panel.
void CKvTransformModul::AppendResultLine(const wxString& head) {
    wxString x, y, z;
    m_outProjected->GetTexts(x, y, z);
    *m_testResult += head + PointColumns(x, y, z);
}

void CKvTransformModul::TestApproximateHeight() {
    *m_testResult += wxString::FromUTF8("\n\nTesten der Naeherungshöhe \n") + kRule;
    // System comes first on both sides, since its handler may change what the controls after it
    // offer.
    SelectItems({{m_inSystem, 2},
                 {m_inFormat, 0},
                 {m_inProjection, 0},
                 {m_inLand, 0},
                 {m_outSystem, 1},
                 {m_outFormat, 0},
                 {m_outProjection, 0}});
    AppendSelectionLine();
    // Only the output row is looked up. It supplies the target line, while the input points come
    // from the rows marked NAHH.
    FindTestOutput();
    if (m_testOutputRow >= 0) {
        const wxString* t = m_testInput.rows[m_testOutputRow].T;
        *m_testResult +=
            wxString::FromUTF8("Soll-Wert (ohne Näherungshöhe):") + PointColumns(t[7], t[8], t[9]);
    }
    for (const SSelfTestRow& row : m_testInput.rows) {
        if (row.T[5] != "NAHH") continue;
        // In these rows T[9] is the approximate height and not the point's own, so the height
        // field gets a fixed text and T[9] goes into the approximation field below.
        m_inProjected->SetTexts(row.T[7], row.T[8], "-999999999");
        // Switched through the driver so that the box's handler runs, and only when it is off.
        if (!m_approx->IsChecked()) SelectAndProcess(m_approx, 1);
        m_approxText->SetValue(row.T[9]);
        PressButton(FindWindow(kTransformButton));
        AppendResultLine(wxString::Format(wxString::FromUTF8("Näherungshöhe: %16s"), row.T[9]));
    }
}

void CKvTransformModul::TestMeridian() {
    *m_testResult += "\n\nTesten der Abbildung auf den Meridian \n" + kRule;
    SelectItems({{m_inSystem, 1},
                 {m_inFormat, 0},
                 {m_inProjection, 0},
                 {m_outSystem, 2},
                 {m_outFormat, 0},
                 {m_outProjection, 0},
                 {m_outLand, 0}});
    AppendSelectionLine();
    // Once is enough: the loop changes only the strip, so every line transforms the same input
    // point.
    SetTestInput();
    for (const SSelfTestRow& row : m_testInput.rows) {
        if (row.T[5] != "FOST") continue;
        // TestApproximateHeight switches this box on, so it has to be cleared here for the
        // meridian lines.
        if (m_approx->IsChecked()) SelectAndProcess(m_approx, 0);
        if (!m_strip->IsChecked()) SelectAndProcess(m_strip, 1);
        // In the rows marked FOST, N[0] is the main meridian and not a row number as in
        // TestCombination; T[7] to T[9] are the target for that meridian.
        m_stripText->SetValue(wxString::Format("%d", row.N[0]));
        PressButton(FindWindow(kTransformButton));
        *m_testResult += "Soll-Wert:        " + PointColumns(row.T[7], row.T[8], row.T[9]);
        AppendResultLine(wxString::Format("Hauptmeridian: %3d", row.N[0]));
    }
}
