#include "batch_file.h"

#include <wx/ffile.h>

#include "platform/batch.h"

bool CreateEmptyFile(const wxString& path) {
    return WriteTextFile(path, "");
}

bool WriteTextFile(const wxString& path, const std::string& text) {
    wxFFile file;
    if (!file.Open(path, "wb")) return false;
    const bool ok = file.Write(text.data(), text.size()) == text.size();
    return file.Close() && ok;
}

std::string BatchLines(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) text += platform::kBatchLineEnd;
        text += line;
        first = false;
    }
    return text;
}
