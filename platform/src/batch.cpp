#include "platform/batch.h"

namespace platform {

namespace {

bool IsPlainWordChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '_':
        case '@':
        case '%':
        case '+':
        case '=':
        case ':':
        case ',':
        case '.':
        case '/':
        case '-':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string shell_quote(std::string_view value) {
    bool plain = !value.empty();
    for (char c : value)
        if (!IsPlainWordChar(c)) plain = false;
    if (plain) return std::string(value);
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

std::string shell_unquote(std::string_view word) {
    std::string value;
    bool quoted = false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '\'')
            quoted = !quoted;
        else if (c == '\\' && !quoted && i + 1 < word.size())
            value += word[++i];
        else
            value += c;
    }
    return value;
}

std::string batch_run(std::string_view path) {
    return "sh " + shell_quote(path);
}

std::string batch_async(std::string_view commandLine) {
    return "sh " + std::string(commandLine);
}

std::string batch_call(std::string_view name) {
    return "sh " + shell_quote(name);
}

std::string batch_set(std::string_view name, std::string_view value) {
    return "export " + std::string(name) + "=" + shell_quote(value);
}

std::string batch_concat(const std::vector<std::string>& files, std::string_view target) {
    std::string line = "cat";
    for (const std::string& file : files) line += " " + shell_quote(file);
    return line + " > " + shell_quote(target);
}

std::string batch_filter_comments(std::string_view file) {
    return "grep -v '#' " + shell_quote(file);
}

}  // namespace platform
