/*
 * Installs itself as wx's active log target, stores each record it receives, and reinstates the
 * previous target on destruction.
 */
#include "wx_log_capture.h"

WxLogCapture::WxLogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

WxLogCapture::~WxLogCapture() {
    wxLog::SetActiveTarget(m_previous);
}

void WxLogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) {
    m_lines.push_back({level, std::string(msg.utf8_str())});
}
