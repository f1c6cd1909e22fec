// Where the file runs keep their daily protocol:
// ~/.tarvo/veskar/log/Veskar_NI_<year>-<month>-<day>.log, by local date.
#pragma once

#include <wx/filename.h>

wxFileName TodaysProtocolFile();
