/*
 * Turns configuration lines into a record: ReadOverviewConfig resets it, then feeds TakeLine line
 * by line, and a later line with the same key replaces the earlier value.
 */
#include "overview_config.h"

#include <wx/log.h>

void SOverviewConfig::TakeLine(const wxString& line) {
    wxString rest;
    // The georeference block looks first, so a line it takes never reaches the comment and key
    // tests.
    if (georeference.Take(line)) return;
    if (line.StartsWith("##")) return;
    if (line.StartsWith("GF = ", &rest)) {
        picture = rest;
    } else if (line.StartsWith("CF = ", &rest)) {
        coordinates = rest;
    } else if (line.StartsWith("System = ")) {
        // Accepted; the projection comes from the Land.
    } else if (line.StartsWith("CV = ", &rest)) {
        if (!rest.ToCDouble(&version)) {
            wxLogMessage("defekte Konfigurationsdatei in Config-File-Version");
            version = LeadingNumber(rest);
        }
    }
}

bool ReadOverviewConfig(const wxString& path, SOverviewConfig* config) {
    *config = SOverviewConfig();
    return ForEachFileLine(path, [config](const wxString& line) { config->TakeLine(line); });
}
