/*
 * Sets up the two ends of the point loop and reports on them afterwards. OpenStreams opens the
 * input first, because the output is compared with it before a stream is put on it. A file is read
 * through a buffered stream on top of the file stream, and InputFailed asks the lower one for the
 * true reason of an end.
 */
#include "point_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <filesystem>

#include "allocation.h"
#include "input_file.h"

namespace veskarcmd {

namespace {

// For the log lines; the name stays as given when no absolute path can be formed.
wxString FullPath(const char* name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return wxString(error ? std::string(name) : path.string());
}

bool SameFile(int a, int b) {
    struct stat first {
    }, second{};
    // Device and inode are compared, so another path or a hard link to the input is recognised
    // too. Only regular files count: a terminal may be both input and output.
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && S_ISREG(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

bool OpenStreams(const Settings& settings, PointStreams& streams) {
    int in = STDIN_FILENO;
    if (settings.inputFile) {
        in = veskar::OpenInputFile(settings.inputFile);
        if (in < 0) {
            wxLogError("Fehler beim Oeffnen der Input Datei %s.", FullPath(settings.inputFile));
            return false;
        }
        streams.fromFile = true;
        streams.file =
            Allocated(kInputFileMemory, [&] { return std::make_unique<wxFileInputStream>(in); });
        streams.input = Allocated(kBufferedInputMemory, [&] {
            return std::make_unique<wxBufferedInputStream>(*streams.file);
        });
    } else {
        streams.input = Allocated(kInputStreamMemory,
                                  [] { return std::make_unique<wxFFileInputStream>(stdin); });
    }

    int out = STDOUT_FILENO;
    if (settings.outputFile)
        out = open(settings.outputFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    // The standard streams are checked as well: input and output redirected to one file are
    // refused.
    if (out < 0 || SameFile(in, out)) {
        // Closes only a descriptor opened here, not the standard output.
        if (settings.outputFile && out >= 0) close(out);
        wxLogError("Fehler beim Oeffnen der Output Datei %s",
                   settings.outputFile ? FullPath(settings.outputFile) : wxString("stdout"));
        return false;
    }
    if (settings.outputFile)
        streams.output =
            Allocated(kOutputFileMemory, [&] { return std::make_unique<wxFileOutputStream>(out); });
    else
        streams.output = Allocated(kOutputStreamMemory,
                                   [] { return std::make_unique<wxFFileOutputStream>(stdout); });
    return true;
}

bool InputFailed(const PointStreams& streams) {
    const wxInputStream* source = streams.file ? streams.file.get() : streams.input.get();
    return source && source->GetLastError() == wxSTREAM_READ_ERROR;
}

bool CloseOutput(PointStreams& streams) {
    // An output that was never opened counts as closed without error.
    return !streams.output || streams.output->Close();
}

}  // namespace veskarcmd
