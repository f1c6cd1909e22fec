// The exported interface: dates, names in the shared object, version texts.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "trv_leapsec.h"

namespace {

// The complete list of exported names. One test demands that each resolves, another that the
// library defines no others, so a new exported function must be entered here as well.
const std::set<std::string> kExports = {
    "_TRVLeapSec_GetGpsLeapSecond",    "_TRVLeapSec_GetUtcLeapSecond",
    "_TRVLeapSec_KnownLeapSecondDate", "_TRVLeapSec_KnownExpirationDate",
    "_TRVLeapSec_GetVersion",          "_trv_leapsec_GetVersion",
    "_trv_leapsec_GetWhatid",
};

TEST(LeapSecDates, WriteThroughEveryPointerThatIsNotNull) {
    using DateFunction = void (*)(int*, int*, int*);
    struct Case {
        const char* name;
        DateFunction get;
        int year, month, day;
    };
    const Case cases[] = {
        {"last leap second", _TRVLeapSec_KnownLeapSecondDate, 2016, 12, 31},
        {"valid until", _TRVLeapSec_KnownExpirationDate, 2025, 12, 30},
    };
    // A value that occurs in neither date, so a variable that was not written can be told from one
    // that was.
    constexpr int kUntouched = -7;
    for (const Case& c : cases) {
        // Bit i of `present` gives argument i a target; the others are null.
        for (int present = 0; present < 8; ++present) {
            // Reset for every combination, so nothing written by the previous call is left. With
            // present = 5, for example, year and day have targets, month is null, and m must still
            // be -7.
            int y = kUntouched, m = kUntouched, d = kUntouched;
            c.get(present & 1 ? &y : nullptr, present & 2 ? &m : nullptr,
                  present & 4 ? &d : nullptr);
            SCOPED_TRACE(std::string(c.name) + ", pointers given " + std::to_string(present));
            EXPECT_EQ(y, present & 1 ? c.year : kUntouched);
            EXPECT_EQ(m, present & 2 ? c.month : kUntouched);
            EXPECT_EQ(d, present & 4 ? c.day : kUntouched);
        }
    }
}

TEST(LeapSecExports, EveryNameResolvesAndTheVersionNamesShareOneFunction) {
    // Opens the built library by its file and looks names up through the handle, so the result
    // does not rest on what the test program itself was linked with.
    void* lib = dlopen(TRV_LEAPSEC_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const std::string& name : kExports) EXPECT_NE(dlsym(lib, name.c_str()), nullptr) << name;
    // Equal addresses show one function under two names; two functions returning the same text
    // would fail.
    EXPECT_EQ(dlsym(lib, "_TRVLeapSec_GetVersion"), dlsym(lib, "_trv_leapsec_GetVersion"));
    dlclose(lib);
}

// Names of the symbols the shared object defines in its dynamic symbol table.
std::set<std::string> defined_dynamic_symbols(const std::vector<char>& file) {
    std::set<std::string> names;
    Elf64_Ehdr header;
    if (file.size() < sizeof header) return names;
    // Copied into a structure instead of casting the buffer, which avoids relying on the alignment
    // of the bytes.
    std::memcpy(&header, file.data(), sizeof header);
    // A file too short for its section table yields an empty set, which then fails the comparison
    // with kExports.
    if (header.e_shoff + header.e_shnum * sizeof(Elf64_Shdr) > file.size()) return names;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    std::memcpy(sections.data(), file.data() + header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& s : sections) {
        // For a dynamic symbol table, sh_link is the index of the section holding its names, so it
        // must lie within the section list before it is used.
        if (s.sh_type != SHT_DYNSYM || s.sh_link >= sections.size()) continue;
        const Elf64_Shdr& strings = sections[s.sh_link];
        for (size_t off = s.sh_offset; off + sizeof(Elf64_Sym) <= s.sh_offset + s.sh_size;
             off += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, file.data() + off, sizeof sym);
            // Undefined symbols are those the library imports from elsewhere, and a name offset of
            // 0 means no name, as in the reserved first entry; neither is an export.
            if (sym.st_shndx == SHN_UNDEF || sym.st_name == 0) continue;
            names.insert(file.data() + strings.sh_offset + sym.st_name);
        }
    }
    return names;
}

TEST(LeapSecExports, NothingElseIsExported) {
    std::ifstream in(TRV_LEAPSEC_FILE, std::ios::binary);
    ASSERT_TRUE(in) << TRV_LEAPSEC_FILE;
    // Despite the braces this is the constructor from an iterator range, since iterators cannot be
    // elements of a char vector.
    const std::vector<char> file{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
    // Comparing whole sets catches a missing name as well as an extra one.
    EXPECT_EQ(defined_dynamic_symbols(file), kExports);
}

TEST(LeapSecVersion, TextsFollowTheirLayoutAndStayPut) {
    const std::string version = _TRVLeapSec_GetVersion();
    // __DATE__ pads a one-digit day with a blank.
    const std::regex layout(
        R"( \(Dev / V 190024213 64bit\)  [A-Z][a-z]{2} [ 123]\d \d{4} \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(version, layout)) << '"' << version << '"';
    // The version text starts with its own blank, so nothing is put between the two parts.
    EXPECT_EQ(std::string(_trv_leapsec_GetWhatid()), "@(#) trv_leapsec" + version);
    // These compare pointers, not characters: repeated calls must return the same static text.
    EXPECT_EQ(_TRVLeapSec_GetVersion(), _TRVLeapSec_GetVersion());
    EXPECT_EQ(_trv_leapsec_GetWhatid(), _trv_leapsec_GetWhatid());
}

}  // namespace
