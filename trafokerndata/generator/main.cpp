// The generator of the built-in German correction arrays, run at build time:
//   trafokerndata_gen [--out DIR] [--summary] [--pgm DIR]
// --out writes the files the library embeds, --summary prints one line per
// array, --pgm writes pictures for a look by eye. Every array is checked
// against its description first; a broken constraint fails the run (exit 1)
// and so the build.
#include <cstdio>
#include <cstring>
#include <string>

#include "array_build.h"
#include "array_check.h"
#include "array_output.h"
#include "array_specs.h"

namespace {

int Usage() {
    std::fputs("usage: trafokerndata_gen [--out DIR] [--summary] [--pgm DIR]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::string pgmDir;
    bool summary = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0)
            summary = true;
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            outDir = argv[++i];
        else if (std::strcmp(argv[i], "--pgm") == 0 && i + 1 < argc)
            pgmDir = argv[++i];
        else
            return Usage();
    }
    if (outDir.empty() && pgmDir.empty() && !summary) return Usage();

    const auto& specs = gridgen::ArraySpecs();
    const std::vector<gridgen::Array> arrays = gridgen::BuildArrays(specs);
    bool ok = true;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const gridgen::ArrayReport report = gridgen::CheckArray(specs, arrays, i);
        if (summary) std::printf("%s\n", report.summary.c_str());
        for (const std::string& failure : report.failures)
            std::fprintf(stderr, "%s: %s\n", specs[i].id, failure.c_str());
        ok = ok && report.failures.empty();
    }
    if (!ok) return 1;
    if (!outDir.empty() && !gridgen::WriteLibraryFiles(outDir, specs, arrays)) return 1;
    if (!pgmDir.empty() && !gridgen::WritePictures(pgmDir, specs, arrays)) return 1;
    return 0;
}
