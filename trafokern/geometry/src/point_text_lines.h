// The lines of a point text as UTF-8: tokens, comment lines and lines joined
// from physical lines that hold a backslash; the one reading of them for
// ReadPoint and the block point reader. Linear in the line's length, however
// long its runs of blanks or parts.
#pragma once

#include <string>
#include <string_view>

namespace trafokern {

// The point text's token delimiters.
inline bool IsPointDelimiter(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Up to max tokens of line into tokens; the number of tokens, capped at max.
// Inline, as the block reader's loop calls it for every line.
inline int TokenizePointLine(std::string_view line, std::string_view* tokens, int max) {
    int n = 0;
    size_t i = 0;
    while (n < max) {
        while (i < line.size() && IsPointDelimiter(line[i])) ++i;
        if (i == line.size()) break;
        const size_t start = i;
        while (i < line.size() && !IsPointDelimiter(line[i])) ++i;
        tokens[n++] = line.substr(start, i - start);
    }
    return n;
}

// Whether the first token is a lone "#".
inline bool IsCommentLine(std::string_view line) {
    std::string_view first;
    return TokenizePointLine(line, &first, 1) == 1 && first == "#";
}

// Whether a "#" stands behind the first token of a joined line, kept up while
// the line is cut at its last backslash and continued: each part is looked at
// once, so that a long line of many parts costs no more than its length.
class HashAfterName {
  public:
    void Start(std::string_view line);
    // line is the line cut to its first `at` bytes and continued. Only asked
    // while no "#" was found, so the bytes before `at` hold none behind the
    // name.
    void Continue(std::string_view line, size_t at);
    bool Found() const { return m_found; }

  private:
    void Scan(std::string_view line, size_t i);

    size_t m_nameStart = std::string_view::npos;
    size_t m_nameEnd = std::string_view::npos;
    bool m_found = false;
};

// A logical line of several physical ones, as UTF-8. Each physical line read
// after one that holds a backslash replaces the joined text from its last
// backslash on, until no backslash is left. The backslashes and the "#"
// behind the name are counted part by part, and the part behind the last
// backslash is the last part joined, so that joining is linear in the line's
// length. A joined text past PointLineReader::kMaxLineBytes is
// not kept: it goes on as the lone backslash it may still end in, and the
// line is overlong.
class JoinedLine {
  public:
    // Starts with a physical line that holds a backslash. An overlong
    // physical line stands in as one backslash when it held one.
    void Start(std::string_view text, bool overlong);
    // Whether the line goes on in the next physical line.
    bool Open() const { return m_slashes > 0; }
    // Joins the next physical line at the last backslash.
    void Continue(std::string_view text, bool overlong);

    // Past the bound somewhere: no point line.
    bool Overlong() const { return m_overlong; }
    // A "#" stood behind the name before the last part was joined: a note
    // that a joined line may not carry; the whole line is dropped.
    bool Dropped() const { return m_dropped; }
    const std::string& Text() const { return m_text; }

  private:
    std::string m_text;
    size_t m_slashes = 0;  // the backslashes in m_text
    HashAfterName m_hash;
    bool m_overlong = false;
    bool m_dropped = false;
};

}  // namespace trafokern
