// Prepares a test installation for one Java scenario and runs the Java check
// in it, so that each scenario has a virtual machine of its own:
//   veskar_java_fixture SCENARIO COMMAND ARGS...
// copies the service library to <tmp>/lib, writes the scenario's patches to
// <tmp>/components/veskar/patch, runs COMMAND ARGS... SCENARIO LIBRARY-COPY
// and exits with its status. The installation goes with the program.
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "capi_library.h"
#include "capi_patches.h"
#include "germany_test_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// NoPatch: an empty patch directory. DuplicatePatches: NISA7P_P53 twice and
// _P55. Any other: NISA7P_P53 with the constant corrections, _P55 on the
// default grid and _P57 with a name that carries a character beyond the
// 16-bit range (U+1D50A).
void WritePatches(const germany_test::Installation& installation, const std::string& scenario) {
    if (scenario == "NoPatch") {
        fs::create_directories(installation.PatchDir());
        return;
    }
    if (scenario == "DuplicatePatches") {
        for (const char* file : {"a.bin", "b.bin"})
            germany_test::WritePatch(installation, file, capi_test::NisaPatch(53));
        germany_test::WritePatch(installation, "c.bin", capi_test::NisaPatch(55));
        return;
    }
    germany_test::WritePatch(installation, "p53.bin", capi_test::NisaPatch(53),
                             capi_test::kConstantGrid, capi_test::ConstantField);
    germany_test::WritePatch(installation, "p55.bin", capi_test::NisaPatch(55));
    germany_test::PatchSpec p57 = capi_test::NisaPatch(57);
    p57.name = "Hannover \xF0\x9D\x94\x8A";
    germany_test::WritePatch(installation, "p57.bin", p57);
}

int Run(std::vector<char*> command) {
    command.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, command[0], nullptr, nullptr, command.data(), environ) != 0) {
        std::perror(command[0]);
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCENARIO COMMAND ARGS...\n", argv[0]);
        return 2;
    }
    // The patch texts are UTF-8.
    std::setlocale(LC_ALL, "C.UTF-8");
    try {
        germany_test::Installation installation;
        WritePatches(installation, argv[1]);
        const std::string library = capi_test::InstallLibraryCopy(installation.root.path());
        std::vector<char*> command(argv + 2, argv + argc);
        command.push_back(argv[1]);
        command.push_back(const_cast<char*>(library.c_str()));
        return Run(command);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "the installation could not be prepared\n");
    }
    return 1;
}
