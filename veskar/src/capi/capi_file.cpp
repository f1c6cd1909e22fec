// Transforming a coordinate file: every point of the input file through the
// handle's set-up, appended to the output file. The loop reads and writes in
// blocks, so a point costs no more than its transformation.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/wfstream.h>

#include <filesystem>
#include <system_error>

#include "capi_guard.h"
#include "tr_veskar_germany.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"
#include "trafokern/point_line_writer.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {

namespace {

constexpr int kInputFile = 1;
constexpr int kOutputFile = 2;

// The path as the message shows it, made absolute when it can be.
wxString FullPath(const char* name) {
    if (name == nullptr) return {};
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    return wxString(error ? name : full.c_str(), wxConvLibc);
}

[[noreturn]] void FailOn(const char* format, const char* name, int code) {
    throw new CXKvException(wxString::Format(format, FullPath(name)), code);
}

// An open descriptor of name (in the local code page), or -1.
int Open(const char* name, int flags) {
    return name == nullptr ? -1 : ::open(name, flags | O_CLOEXEC, 0666);
}

// The input file, or -1; a directory opens but is no file to read.
int OpenInput(const char* name) {
    const int fd = Open(name, O_RDONLY);
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Appending to the input would read the points written and never end.
bool SameFile(int a, int b) {
    struct stat sa, sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The echo of lines that are no point: the points gathered before such a line
// go to the file first, so the output keeps the order of the input.
class EchoStream final : public wxOutputStream {
  public:
    EchoStream(wxOutputStream& file, trafokern::PointLineWriter& points)
        : m_file(file), m_points(points) {}

  private:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        m_points.Flush();
        m_file.Write(buffer, size);
        return m_file.LastWrite();
    }

    wxOutputStream& m_file;
    trafokern::PointLineWriter& m_points;
};

// The points of in through the handle's mode, written to out: 0 when every
// point succeeded, else the code of the last point that failed. False in
// written when out did not take every byte.
int TransformPoints(void* handle, wxInputStream& in, wxOutputStream& out, bool& written) {
    auto* object = static_cast<CXTrVeskarGermany*>(handle);
    const bool twoD = object->Get2D();
    trafokern::PointLineWriter writer(out);
    EchoStream echoStream(out, writer);
    wxTextOutputStream echo(echoStream);
    trafokern::PointLineReader reader(in);
    CXKvPoint point;
    int last = 0;
    for (;;) {
        // Points without height reach the handle, which completes or refuses them.
        const int read = reader.Read(point, &echo, twoD, true, nullptr);
        if (read == 2) break;
        if (read == 1) continue;
        // Sigmas that are not written need not be carried.
        if (!point.GetStochFlag()) point.DropAccuracy();
        // In place: the point keeps its name.
        const int result = VeskarStructEx2(handle, point.GetKoord(), point.GetKoord());
        if (result == 0)
            object->WritePoint(point, writer);
        else
            last = result;
    }
    written = writer.Flush() && echoStream.GetLastError() == wxSTREAM_NO_ERROR;
    return last;
}

}  // namespace

}  // namespace veskar_capi

using veskar_capi::Guarded;

extern "C" {

int VeskarFileEx(void* handle, const char* land, const char* mode, int type, int reserved1,
                 double height, const char* infile, const char* outfile, int reserved2, int strip) {
    using namespace veskar_capi;
    return Guarded("exception %s", "unresolved exception", [&] {
        const int setUp =
            VeskarStructInit(handle, land, mode, type, reserved1, height, reserved2, strip);
        if (setUp != 0) return setUp;
        wxFile input(OpenInput(infile));
        if (!input.IsOpened()) FailOn("Error while open file %s.", infile, kInputFile);
        wxFile output(Open(outfile, O_WRONLY | O_APPEND | O_CREAT));
        if (!output.IsOpened()) FailOn("Error while open file %s.", outfile, kOutputFile);
        if (SameFile(input.fd(), output.fd()))
            FailOn("Output file %s is the input file.", outfile, kOutputFile);
        wxFileInputStream in(input);
        wxFileOutputStream out(output);
        bool written = false;
        const int result = TransformPoints(handle, in, out, written);
        if (!output.Close() || !written)
            FailOn("Error while writing file %s.", outfile, kOutputFile);
        return result;
    });
}

int VeskarFile(void* handle, const char* land, const char* mode, int type, int reserved1,
               double height, const char* infile, const char* outfile) {
    return Guarded("exception %s", "unresolved exception", [&] {
        return VeskarFileEx(handle, land, mode, type, reserved1, height, infile, outfile, 1, 0);
    });
}

}  // extern "C"
