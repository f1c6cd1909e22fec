/*
 * Turns the files of a generation into numbers and strings for the values record. ReadUtmExtent
 * reduces a point list to a start corner and node counts, while ReadAreaFiles combines the first
 * line of an area file with the grid widths of a header template, which it picks out through
 * ReadSetLine. The functions keep no state between calls: results go into the caller's arguments,
 * and the return value tells whether they may be used. TrimWildcardPatterns stands apart and only
 * prepares filter strings for file dialogs.
 */
#include "patch_values.h"

#include <wx/msgdlg.h>
#include <wx/tokenzr.h>

#include <climits>
#include <cmath>
#include <sstream>

#include "make_shell.h"

// The extent is written only on success, so a false return leaves the caller's values as they
// were.
bool ReadUtmExtent(const wxString& path, long spacingX, long spacingY, UtmExtent& extent) {
    wxArrayString lines;
    if (!ReadTemplateLines(path, lines)) return false;
    bool any = false;
    long minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const wxString& line : lines) {
        std::istringstream words(line.utf8_string());
        std::string name;
        double x, y, h;
        if (!(words >> name) || name[0] == '#' || !(words >> x >> y >> h)) continue;
        // No UTM coordinate comes near this; beyond it the integer extent is undefined.
        if (!(std::fabs(x) < 1e15) || !(std::fabs(y) < 1e15)) continue;
        // The first usable point seeds both ends of the range, so the zeros set above never count
        // as coordinates.
        if (!any) {
            // The first point is truncated, every later one rounded.
            minX = maxX = static_cast<long>(x);
            minY = maxY = static_cast<long>(y);
            any = true;
            continue;
        }
        // Adding 0.5 before floor rounds halves upward, also for negative values: 350.5 becomes
        // 351 and -2.5 becomes -2.
        const long rx = static_cast<long>(std::floor(x + 0.5));
        const long ry = static_cast<long>(std::floor(y + 0.5));
        minX = std::min(minX, rx), maxX = std::max(maxX, rx);
        minY = std::min(minY, ry), maxY = std::max(maxY, ry);
    }
    if (!any) return false;
    extent.startX = static_cast<double>(minX);
    extent.startY = static_cast<double>(minY);
    // Counts nodes, not intervals, hence the + 1. With eastings 100.7 and then 350.6 the range is
    // 100 to 351; at a spacing of 100 the integer division gives 2, so countX is 3. A single point
    // gives 1.
    extent.countX = (maxX - minX) / spacingX + 1;
    extent.countY = (maxY - minY) / spacingY + 1;
    return true;
}

void ReadSetLine(const wxString& line, const wxString& prefix, double& value) {
    if (!line.StartsWith(prefix)) return;
    // Parsing into a local keeps value untouched when the text is no number. ToCDouble expects a
    // decimal point whatever the locale is.
    double number = 0;
    if (line.AfterLast('=').ToCDouble(&number)) value = number;
}

namespace {

// Cuts the file entries to their last component at `separator`.
void CutToName(wxString values[kGermanyValueCount], wxUniChar separator) {
    // AfterLast returns the whole string when the separator does not occur, so an entry written
    // with the other separator stays uncut.
    values[GV_LS_FILE] = values[GV_LS_FILE].AfterLast(separator);
    values[GV_ETRF_FILE] = values[GV_ETRF_FILE].AfterLast(separator);
}

// The number of grid steps from `from` to `to`, rounded; false when the
// values give none an int can hold (an area file that is no area).
bool StepCount(double from, double to, double step, int& count) {
    // The cast below drops the fraction, so the added 0.5 rounds a rising range: 50 to 52 in steps
    // of 0.25 gives 8.5 and thus 8. The negated comparison also turns away NaN, whose cast to int
    // would be undefined.
    const double steps = (to - from) / step + 0.5;
    if (!(std::fabs(steps) < INT_MAX)) return false;
    count = static_cast<int>(steps);
    return true;
}

}  // namespace

int ReadAreaFiles(const wxString& areaFile, const wxString& headerTemplate,
                  wxString values[kGermanyValueCount]) {
    wxArrayString area, header;
    if (!ReadTemplateLines(areaFile, area) || !ReadTemplateLines(headerTemplate, header)) return 1;
    // wxTOKEN_STRTOK treats a run of blanks as one separator, so column padding does not change
    // the number of parts.
    const wxArrayString parts =
        wxStringTokenize(area.empty() ? wxString() : area[0], " ", wxTOKEN_STRTOK);
    // Zero stands for "not found" and would also be a zero divisor in StepCount. If a set line
    // occurs twice, the last readable one wins.
    double gridX = 0, gridY = 0;
    for (const wxString& line : header) {
        ReadSetLine(line, "set PLOT_GRID_WIDTH_X=", gridX);
        ReadSetLine(line, "set PLOT_GRID_WIDTH_Y=", gridY);
    }
    if (header.empty() || gridX == 0 || gridY == 0) {
        wxMessageBox(
            "Die Template-Datei mkheader.temp.bat ist nicht korrekt!\nPatch-Erzeugung nicht "
            "moeglich!",
            "VESKAR Patch-Generator", wxOK, nullptr);
        return 2;
    }
    if (parts.size() != 9) return 1;
    double phiFr, lamFr, phiTo, lamTo;
    if (!parts[4].ToCDouble(&phiFr) || !parts[5].ToCDouble(&lamFr) || !parts[6].ToCDouble(&phiTo) ||
        !parts[7].ToCDouble(&lamTo))
        return 1;
    // Only the plot limits are shifted; the step counts below use the values as read. These
    // entries are already written when a later check returns 1, so the record counts as complete
    // only after 0.
    values[GV_PLOT_PHI_FR] = wxString::Format("%.4f", phiFr + 0.5);
    values[GV_PLOT_LAM_FR] = wxString::Format("%.4f", lamFr + 0.5);
    values[GV_PLOT_PHI_TO] = wxString::Format("%.4f", phiTo + 0.5);
    values[GV_PLOT_LAM_TO] = wxString::Format("%.4f", lamTo + 0.5);
    int countPhi = 0, countLam = 0;
    if (!StepCount(phiFr, phiTo, gridX, countPhi) || !StepCount(lamFr, lamTo, gridY, countLam))
        return 1;
    values[GV_CNT_PHI] = wxString::Format("%d", countPhi);
    values[GV_CNT_LAM] = wxString::Format("%d", countLam);
    // The state file entry alone selects the separator for both names. "C:\data\ls.xyz" becomes
    // "ls.xyz"; a second call on the same record finds no separator and returns 1.
    if (values[GV_LS_FILE].Contains("/"))
        CutToName(values, '/');
    else if (values[GV_LS_FILE].Contains("\\"))
        CutToName(values, '\\');
    else
        return 1;
    return 0;
}

wxString TrimWildcardPatterns(const wxString& wildcard) {
    // Descriptions and patterns alternate, so odd indexes are patterns. Keeping empty pieces
    // preserves that parity: "XYZ | *.xyz " becomes "XYZ |*.xyz".
    const wxArrayString pieces = wxStringTokenize(wildcard, "|", wxTOKEN_RET_EMPTY_ALL);
    wxString result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += "|";
        result += i % 2 == 1 ? wxString(pieces[i]).Trim(true).Trim(false) : pieces[i];
    }
    return result;
}
