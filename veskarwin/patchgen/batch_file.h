// Small files the generators write beside their batch files.
#pragma once

#include <wx/string.h>

#include <string>

// Creates or truncates an empty file; false when it cannot be created.
bool CreateEmptyFile(const wxString& path);

// Creates or truncates `path` with exactly `text` (UTF-8, no line end added).
bool WriteTextFile(const wxString& path, const std::string& text);

// The lines joined by the batch line end, without one after the last.
std::string BatchLines(std::initializer_list<std::string> lines);
