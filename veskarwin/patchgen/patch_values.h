// How the Germany generator forms the values of its batch files: the UTM
// extent of the ETRF points and the plot area after the first batch run.
#pragma once

#include <wx/string.h>

#include "kvpatchd_make_shell.h"

// Entries of the values record (the key order of the Germany maker).
enum GermanyValue {
    GV_LS_FILE = 0,
    GV_ETRF_FILE = 1,
    GV_BUNDESLAND = 2,
    GV_START_X = 3,
    GV_START_Y = 4,
    GV_COUNT_X = 5,
    GV_COUNT_Y = 6,
    GV_SCALE_X = 7,
    GV_SCALE_Y = 8,
    GV_PROJRSUFF = 9,
    GV_PROJRTO = 10,
    GV_PROJRFROM = 11,
    GV_PLOT_PHI_FR = 12,
    GV_PLOT_LAM_FR = 13,
    GV_PLOT_PHI_TO = 14,
    GV_PLOT_LAM_TO = 15,
    GV_CNT_PHI = 16,
    GV_CNT_LAM = 17,
    GV_PLOT_FRMT_WIDTH = 18,
    GV_PLOT_FRMT_HEIGHT = 19,
};

struct UtmExtent {
    double startX = 0;  // smallest easting (metres)
    double startY = 0;  // smallest northing (metres)
    long countX = 0;    // node counts at the spacings
    long countY = 0;
};

// Reads the UTM output of the coordinate tools ("name E N h" lines; "#"
// lines and empty lines are gone over). The first point's coordinates are
// truncated toward zero, later ones rounded. False when it holds no point.
// The spacings (metres) must be positive.
bool ReadUtmExtent(const wxString& path, long spacingX, long spacingY, UtmExtent& extent);

// Adds the plot area from the area file and the grid widths of the header
// template to the values: 0 go on, 1 stop silently (a file missing, an area
// line not of 9 parts, or no path separator in the file entries), 2 stop
// after the template message.
int ReadAreaFiles(const wxString& areaFile, const wxString& headerTemplate,
                  wxString values[kGermanyValueCount]);

// The number after the last "=" of a line that begins with `prefix`;
// `value` is kept when the line has another beginning or no number.
void ReadSetLine(const wxString& line, const wxString& prefix, double& value);

// A wildcard of file dialogs with the blanks around its patterns removed
// (the descriptions keep theirs), so that the toolkit's filter matches.
wxString TrimWildcardPatterns(const wxString& wildcard);
