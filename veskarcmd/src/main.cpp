// The console program: start-up, version line and command line; the rest
// runs in Run.
#include <wx/init.h>

#include <cstdio>

#include "console_run.h"
#include "options.h"
#include "platform/install_root.h"
#include "trafokern/kv_exception.h"
#include "usage.h"

namespace {

void WriteVersionLine(int argc, char** argv) {
    std::fprintf(stderr, "%s Version %s %s\n", "VESKAR_NI", __DATE__, __TIME__);
    for (int i = 0; i < argc; ++i) std::fprintf(stderr, i == 0 ? "%s" : " %s", argv[i]);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::fflush(stdout);
}

int Main(int argc, char** argv) {
    wxInitializer initializer;
    if (!initializer.IsOk()) {
        std::fputs("Failed to initialize the wxWindows library, aborting.", stderr);
        return -1;
    }
    // The program file is the module: its root is the parent of bin/.
    platform::PublishInstallRoot();
    WriteVersionLine(argc, argv);
    if (argc < 2) {
        veskarcmd::PrintUsage(stderr);
        return 1;
    }
    veskarcmd::Settings settings;
    try {
        settings = veskarcmd::ParseArguments(argc, argv);
    } catch (CXKvException* e) {
        return veskarcmd::EndAbnormally(e);
    }
    if (settings.usage) {
        veskarcmd::PrintUsage(stderr);
        return 1;
    }
    return veskarcmd::Run(settings);
}

}  // namespace

int main(int argc, char** argv) {
    return veskarcmd::ProcessExitCode(Main(argc, argv));
}
