// Transforming a coordinate file: every point of the input file through the
// handle's set-up, appended to the output file. The loop reads and writes in
// blocks on the file road, so a point costs no more than its transformation,
// on every CPU the process may use.
#include <fcntl.h>
#include <sys/stat.h>
#include <wx/file.h>
#include <wx/wfstream.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "capi_guard.h"
#include "file_road.h"
#include "input_file.h"
#include "tr_veskar_germany.h"
#include "tr_veskar_niedersachsen.h"
#include "trafokern/kv_point.h"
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

// Appending to the input would read the points written and never end.
bool SameFile(int a, int b) {
    struct stat sa, sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The arguments of the file call's set-up, for the workers' own handles.
struct SetUp {
    const char* land;
    const char* mode;
    int type;
    double height;
    int strip;
};

// The points of one handle: through its mode, written with its object.
class FileWork final : public veskar::PointWork {
  public:
    // owned: the handle is the work's own and destroyed with it.
    FileWork(void* handle, bool owned) : m_handle(handle), m_owned(owned) {}
    ~FileWork() override {
        if (m_owned) VeskarDestroy(m_handle);
    }
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

    int Handle(int read, CXKvPoint& point, int, trafokern::PointLineWriter& writer,
               veskar::RoadLog&) override {
        // Points without height reach the handle, which completes or refuses them.
        if (read != 0) return 0;
        // Sigmas that are not written need not be carried.
        if (!point.GetStochFlag()) point.DropAccuracy();
        // In place: the point keeps its name.
        const int result = VeskarStructEx2(m_handle, point.GetKoord(), point.GetKoord());
        if (result == 0) static_cast<CXTrVeskarGermany*>(m_handle)->WritePoint(point, writer);
        return result;
    }

    // Every exception ends the call with its code, as the call's own.
    veskar::AfterFailure Failed(const std::exception_ptr&, const CXKvPoint&, bool, veskar::RoadLog&,
                                int&) override {
        return veskar::AfterFailure::kPass;
    }

  private:
    void* m_handle;
    bool m_owned;
};

// A worker's handle: the caller's variant, built and set up as the caller's
// was; null or a throw when that does not succeed, and the road leaves the
// worker out.
std::unique_ptr<veskar::PointWork> WorkerWork(CXTrVeskarGermany* caller, const SetUp& s) {
    std::unique_ptr<CXTrVeskarNiedersachsen> object;
    if (dynamic_cast<CXTrVeskarNiedersachsenWithDGM*>(caller))
        object = std::make_unique<CXTrVeskarNiedersachsenWithDGM>(1);
    else
        object = std::make_unique<CXTrVeskarNiedersachsen>(1);
    object->Init();
    auto work = std::make_unique<FileWork>(object.get(), true);
    CXTrVeskarNiedersachsen* own = object.release();  // the work's from here on
    own->SetNHModel(caller->GetNHModel());
    own->Set7P(caller->Get7P());
    own->SetVerbose(caller->GetVerbose());
    if (VeskarStructInit(own, s.land, s.mode, s.type, 0, s.height, 0, s.strip) != 0)
        return nullptr;
    return work;
}

// The points of in through the handle's mode, written to out: 0 when every
// point succeeded, else the code of the last point that failed. False in
// written when out did not take every byte.
int TransformPoints(void* handle, const SetUp& setUp, wxInputStream& in, wxOutputStream& out,
                    bool& written) {
    auto* object = static_cast<CXTrVeskarGermany*>(handle);
    FileWork first(handle, false);
    veskar::FileRoadSettings settings;
    settings.twoD = object->Get2D();
    settings.allow2D = true;
    const veskar::FileRoadResult result = veskar::RunFileRoad(
        in, out, first, [&] { return WorkerWork(object, setUp); }, settings);
    written = !result.writeFailed;
    return result.status;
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
        wxFile input(veskar::OpenInputFile(infile));
        if (!input.IsOpened()) FailOn("Error while open file %s.", infile, kInputFile);
        wxFile output(Open(outfile, O_WRONLY | O_APPEND | O_CREAT));
        if (!output.IsOpened()) FailOn("Error while open file %s.", outfile, kOutputFile);
        if (SameFile(input.fd(), output.fd()))
            FailOn("Output file %s is the input file.", outfile, kOutputFile);
        wxFileInputStream in(input);
        wxFileOutputStream out(output);
        bool written = false;
        const int result = TransformPoints(handle, {land, mode, type, height, strip}, in, out, written);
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
