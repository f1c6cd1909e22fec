/*
 * Builds a small installation in a directory and runs a copy of the console program in it as a
 * separate process. The constructor lays out the program, one patch file and, if asked, a terrain
 * model. Start ties the standard streams to files in that directory, waits for the process and
 * reads the files back into a Run. Each start overwrites these files, so two starts in one root
 * must not overlap.
 */
#include "console_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "patch_file_writer.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace console_test {

namespace fs = std::filesystem;

// The eastings carry the zone in front: 32547733.184 is zone 32, easting 547733.184. The points
// have to lie within the model's block.
const char* const kUtmPoints =
    "P1 32547733.184 5794636.635 60.5\n"
    "P2 32550120.500 5803410.250 61.2\n"
    "P3 32541880.000 5790950.000 55.0\n";

namespace {

// The Gauss-Krueger kilometres of the model: a 20 km x 20 km block.
constexpr int kFirstEastKm = 3540, kFirstNorthKm = 5790, kBlockKm = 20;

// Writes 20 * 20 = 400 tiles. A tile's number joins its two kilometre values: east 3540 and north
// 5790 give 35405790.
void WriteModel(const fs::path& dir) {
    agency_model::Model model;
    for (int e = kFirstEastKm; e < kFirstEastKm + kBlockKm; ++e)
        for (int n = kFirstNorthKm; n < kFirstNorthKm + kBlockKm; ++n)
            model.tiles.push_back(agency_model::ConstantTile(e * 10000 + n, 42));
    fs::create_directories(dir);
    agency_model::Write(model, (dir / "ostavdgm.idx").string());
}

// Drops inherited TARVO_ variables and GEOID_PATH, so that the settings of the machine running the
// tests do not reach the program.
std::vector<std::string> Environment(const RunOptions& options) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "TARVO_", 6) != 0 && std::strncmp(*entry, "GEOID_PATH=", 11) != 0)
            env.emplace_back(*entry);
    if (!options.globalDir.empty()) env.push_back("TARVO_GLOBAL_DIR=" + options.globalDir);
    return env;
}

// The pointers lead into the strings of `words`, which must stay alive and unchanged while they
// are used. The null at the end marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ConsoleRoot::ConsoleRoot(bool withModel) {
    const fs::path root = path();
    fs::create_directories(root / "bin");
    // Copied because the program takes its root from the place of its own file, the parent of
    // bin/.
    fs::copy_file(VESKARCMD_PATH, root / "bin" / "veskarcmd");
    // The name and the number 53 appear in the program as NISA7P_P53, and "Hannover" as the name
    // in its list.
    const patch_writer::PatchSpec spec{"NISA7P",     53,       "Hannover", "DHDN",    "LS",
                                       "EPSG:31467", "BESSEL", "GK",       "DHHN2016"};
    patch_writer::WritePatchFile(root / "components" / "veskar" / "patch" / "a.bin", spec,
                                 {51.0, 6.0, 11, 13, 0.5}, [](int, double, double) { return 0.0; });
    if (withModel) WriteModel(root / "components" / "veskar" / "dgm");
}

void ConsoleRoot::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
}

// A file that does not exist reads as an empty string.
std::string ConsoleRoot::ReadFile(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Run ConsoleRoot::Start(const std::vector<std::string>& args, const RunOptions& options) const {
    WriteFile(".stdin", options.input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string input = options.inputPath.empty() ? File(".stdin") : options.inputPath;
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, File(".stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child then starts with no descriptor 2 at all, which differs from one that leads to
    // /dev/null.
    if (options.closeStderr)
        posix_spawn_file_actions_addclose(&actions, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, File(".stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv{path() + "/bin/veskarcmd"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment(options);
    // Taken only after both lists are complete, since adding a word could move the strings.
    std::vector<char*> argp = Pointers(argv), envp = Pointers(env);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno.
    if (started != 0) throw std::runtime_error("cannot start the program");
    int status = 0;
    waitpid(pid, &status, 0);
    Run run;
    // A process ended by a signal gives -1, which no exit status from 0 to 255 can equal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(".stdout");
    // With the stream closed, .stderr could still hold the text of an earlier start.
    if (!options.closeStderr) run.err = ReadFile(".stderr");
    return run;
}

std::string RandomUtmPoints(int count) {
    // The fixed seed repeats the same points in every run of a build.
    std::mt19937 random(29);
    // Kept inside the model's block. The northings may start below its 5790 km because the UTM
    // scale of 0.9996 makes them roughly 2 km smaller than the Gauss-Krueger ones.
    std::uniform_real_distribution<double> east(541000, 558000), north(5789000, 5806000);
    std::string text;
    char line[96];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(line, sizeof line, "P%d 32%.4f %.4f 60.0000\n", i, east(random),
                      north(random));
        text += line;
    }
    return text;
}

// A newline at the end adds no empty line, and a last line without one still counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace console_test
