#include "capi_log.h"

#include <wx/log.h>
#include <wx/thread.h>

#include <ctime>
#include <mutex>

namespace veskar_capi {

void LogError(const wxString& line) {
    if (wxThread::IsMain()) {
        wxLogError("%s", line);
        return;
    }
    // Targets expect one caller at a time, as on the main thread.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    wxLog* target = wxLog::GetActiveTarget();
    if (target == nullptr) return;
    wxLogRecordInfo info;
    info.timestamp = std::time(nullptr);
    target->LogRecord(wxLOG_Error, line, info);
}

}  // namespace veskar_capi
