/*
 * Builds the path of the current day's log below the home directory, anew at each call, without
 * creating the file or its directories.
 */
#include "protocol_file.h"

#include <wx/datetime.h>

wxFileName TodaysProtocolFile() {
    wxFileName file;
    file.AssignHomeDir();
    file.AppendDir(".tarvo");
    file.AppendDir("veskar");
    file.AppendDir("log");
    const wxDateTime today = wxDateTime::Now();
    // wxDateTime counts months from 0, so March, number 2, appears as 03.
    file.SetName(wxString::Format("Veskar_NI_%d-%02d-%02d", today.GetYear(),
                                  static_cast<int>(today.GetMonth()) + 1, today.GetDay()));
    file.SetExt("log");
    return file;
}
