/*
 * Turns the built arrays into files: raw bytes, a C header and an assembler source for the
 * library, and grey pictures for viewing. Each file is first composed as a string in memory and
 * then written in one go by WriteFile. The first failed write ends the run, and files written
 * before it stay in place. Descriptions and arrays are matched by index, so arrays needs an entry
 * for every description.
 */
#include "array_output.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace gridgen {

namespace {

bool WriteFile(const std::string& path, const std::string& content) {
    // Binary mode keeps a data byte 0x0a from being translated as a line end on some platforms.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    // Closing flushes the buffer, so the test after it also catches a disk that filled up late; a
    // failed open shows there too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::string LittleEndian(const Array& nodes) {
    std::string bytes;
    bytes.reserve(nodes.size() * 2);
    for (std::uint16_t value : nodes) {
        // Shifts make the byte order independent of the building machine: 39682 is 0x9b02 and
        // becomes 02 9b.
        bytes.push_back(char(value & 0xff));
        bytes.push_back(char(value >> 8));
    }
    return bytes;
}

// Header and Assembler both take the name from here, so declaration and label agree. The id must
// therefore consist of characters valid in a C identifier.
std::string Symbol(const ArraySpec& spec) {
    return std::string("trafokerndata_") + spec.id;
}

std::string Header(const std::vector<ArraySpec>& specs) {
    std::string text =
        "// Written by the grid generator: the built-in arrays with their node counts.\n"
        "#pragma once\n\nextern \"C\" {\n";
    for (const ArraySpec& spec : specs)
        text += "extern const unsigned short " + Symbol(spec) + "[" +
                std::to_string(NodeCount(spec)) + "];\n";
    return text + "}\n";
}

std::string Assembler(const std::vector<ArraySpec>& specs) {
    std::string text =
        "/* Written by the grid generator: the built-in arrays as read-only data. */\n";
    for (const ArraySpec& spec : specs) {
        const std::string symbol = Symbol(spec);
        // A section per array lets the linker drop unreferenced ones when it collects sections;
        // .hidden keeps the symbol out of the library's exports.
        text += "    .section .rodata." + symbol + ",\"a\",@progbits\n" + "    .balign 16\n" +
                "    .globl " + symbol + "\n" + "    .hidden " + symbol + "\n" + "    .type " +
                symbol + ",@object\n" + symbol + ":\n" + "    .incbin \"" + spec.id + ".u16\"\n" +
                "    .size " + symbol + ", . - " + symbol + "\n";
    }
    // The empty section tells the GNU linker that this object needs no executable stack.
    return text + "    .section .note.GNU-stack,\"\",@progbits\n";
}

std::string Picture(const ArraySpec& spec, const Array& nodes) {
    std::string bytes =
        "P5\n" + std::to_string(spec.nX) + " " + std::to_string(spec.nY) + "\n255\n";
    const int low = *std::min_element(nodes.begin(), nodes.end());
    // At least 1, so a constant array divides by 1 and comes out black.
    const int span = std::max(1, *std::max_element(nodes.begin(), nodes.end()) - low);
    for (std::uint16_t value : nodes) bytes.push_back(char((value - low) * 255 / span));
    return bytes;
}

}  // namespace

bool WriteLibraryFiles(const std::string& dir, const std::vector<ArraySpec>& specs,
                       const std::vector<Array>& arrays) {
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (!WriteFile(dir + "/" + specs[i].id + ".u16", LittleEndian(arrays[i]))) return false;
    return WriteFile(dir + "/grid_arrays.h", Header(specs)) &&
           WriteFile(dir + "/grid_arrays.S", Assembler(specs));
}

bool WritePictures(const std::string& dir, const std::vector<ArraySpec>& specs,
                   const std::vector<Array>& arrays) {
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (!WriteFile(dir + "/" + specs[i].id + ".pgm", Picture(specs[i], arrays[i])))
            return false;
    return true;
}

}  // namespace gridgen
