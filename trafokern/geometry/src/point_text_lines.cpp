/*
 * Joins physical lines into one logical line and notes a "#" behind its name. JoinedLine cuts its
 * text at the last backslash, appends the next part and passes the cut position to HashAfterName,
 * which scans on from there. Start comes first; Continue needs a text that still holds a
 * backslash.
 */
#include "point_text_lines.h"

#include <algorithm>

#include "trafokern/point_line_reader.h"

namespace trafokern {

void HashAfterName::Start(std::string_view line) {
    m_nameStart = m_nameEnd = std::string_view::npos;
    m_found = false;
    Scan(line, 0);
}

void HashAfterName::Continue(std::string_view line, size_t at) {
    // Positions at or behind the cut belong to replaced bytes. "ab\" continued by "c #" keeps the
    // start 0 and finds the name end anew at 3.
    if (m_nameStart >= at) m_nameStart = std::string_view::npos;
    if (m_nameEnd >= at) m_nameEnd = std::string_view::npos;
    Scan(line, at);
}

void HashAfterName::Scan(std::string_view line, size_t i) {
    if (m_nameStart == std::string_view::npos) {
        while (i < line.size() && IsPointDelimiter(line[i])) ++i;
        if (i == line.size()) return;
        m_nameStart = i;
    }
    if (m_nameEnd == std::string_view::npos) {
        while (i < line.size() && !IsPointDelimiter(line[i])) ++i;
        if (i == line.size()) return;
        m_nameEnd = i;
    }
    m_found = line.find('#', std::max(i, m_nameEnd)) != std::string_view::npos;
}

void JoinedLine::Start(std::string_view text, bool overlong) {
    m_text.assign(text);
    m_slashes = std::count(text.begin(), text.end(), '\\');
    m_overlong = overlong;
    m_dropped = false;
    m_hash.Start(m_text);
}

void JoinedLine::Continue(std::string_view text, bool overlong) {
    m_overlong = m_overlong || overlong;
    // Asked before joining, so a "#" in the last part does not drop the line.
    m_dropped = m_dropped || m_hash.Found();
    const size_t cut = m_text.rfind('\\');
    m_text.erase(cut);
    m_text.append(text);
    // Less one for the backslash cut away.
    m_slashes += std::count(text.begin(), text.end(), '\\') - 1;
    if (m_text.size() > PointLineReader::kMaxLineBytes) {
        // Its end is found as that of an overlong physical line.
        m_overlong = true;
        m_slashes = m_slashes > 0 ? 1 : 0;
        m_text.assign(m_slashes, '\\');
        m_hash.Start(m_text);
    } else if (!m_dropped) {
        m_hash.Continue(m_text, cut);
    }
}

}  // namespace trafokern
