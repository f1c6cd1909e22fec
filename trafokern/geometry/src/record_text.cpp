/*
 * Tries the local code page for the whole text first and falls back to ASCII only when that yields
 * nothing.
 */
#include "record_text.h"

namespace trafokern {

std::string LocalBytes(const wxString& text) {
    const wxScopedCharBuffer local = text.mb_str(wxConvLocal);
    if (local.length() > 0 || text.empty()) return std::string(local.data(), local.length());
    const wxScopedCharBuffer ascii = text.ToAscii('_');
    return std::string(ascii.data(), ascii.length());
}

}  // namespace trafokern
