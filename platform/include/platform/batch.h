// The batch dialect of the generated command files. The generators write
// their command files in it and the platform's command interpreter runs them;
// here that interpreter is /bin/sh, and every line a generator writes is
// formed by one of these functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Line end of a command file.
inline constexpr std::string_view kBatchLineEnd = "\n";

// A value as one word of a command line: unchanged when it is made only of
// A-Z a-z 0-9 _ @ % + = : , . / - (and not empty), otherwise in single
// quotes with each ' written '\''. The interpreter then sees the value as
// typed, whatever blanks or shell characters it holds.
std::string shell_quote(std::string_view value);
// The value of a word written by shell_quote (or typed in the same way):
// quotes removed, a backslash outside quotes keeps the next character.
std::string shell_unquote(std::string_view word);

// Runs command file `path` (a bare name: relative to the working directory).
std::string batch_run(std::string_view path);
// The command line of an asynchronous run: `commandLine` starts with a
// command file name, followed by its redirections, which act as written.
std::string batch_async(std::string_view commandLine);
// A line of a command file that runs another command file of the same
// directory and goes on afterwards.
std::string batch_call(std::string_view name);
// A line that sets an environment variable for the commands after it.
std::string batch_set(std::string_view name, std::string_view value);
// A line that writes the files one after another into `target`.
std::string batch_concat(const std::vector<std::string>& files, std::string_view target);
// A command that writes the lines of `file` that hold no "#" to its output.
std::string batch_filter_comments(std::string_view file);

}  // namespace platform
