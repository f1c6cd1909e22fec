/*
 * Checks the table of program texts: the built-in German texts, the parsing of single language
 * lines, and whole language files in several encodings. ReadFile writes the given bytes to a
 * temporary file, sets it as the language file and returns the reader's result, 0 for success. A
 * file is laid over what the table already holds, so the order of reading decides which text wins.
 * Asking for an unknown text adds an entry, which is why absence is checked by HasText or
 * GetCount.
 */
#include "text_table.h"

#include <gtest/gtest.h>

#include <string>

#include "gui_harness.h"

namespace {

// Split after the escape because the e that follows is a hex digit and would be taken into it.
const std::string kSchliessen =
    "Schlie\xC3\x9F"
    "en";                                                  // Schließen
const std::string kJapanese = "\xE5\xA4\x89\xE6\x8F\x9B";  // 変換 (conversion)

// Puts the byte-order mark in front and converts without one. The length is passed on because the
// units contain zero bytes.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    const wxString text = wxString::FromUTF8(utf8);
    std::string out = bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    const wxScopedCharBuffer units =
        bigEndian ? text.mb_str(wxMBConvUTF16BE()) : text.mb_str(wxMBConvUTF16LE());
    out.append(units.data(), units.length());
    return out;
}

std::string Utf32(const std::string& utf8, bool bigEndian) {
    const wxString text = wxString::FromUTF8(utf8);
    // The mark has zero bytes itself, so its length of four must be given; otherwise the
    // big-endian one would be empty.
    std::string out =
        bigEndian ? std::string("\x00\x00\xFE\xFF", 4) : std::string("\xFF\xFE\x00\x00", 4);
    const wxScopedCharBuffer units =
        bigEndian ? text.mb_str(wxMBConvUTF32BE()) : text.mb_str(wxMBConvUTF32LE());
    out.append(units.data(), units.length());
    return out;
}

int ReadFile(CKvHashMap& table, const std::string& bytes) {
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/lang.lng";
    WriteBytes(path, bytes);
    table.SetLanguageFile(wxFileName(path));
    return table.ReadLanguageFile();
}

}  // namespace

TEST(TextTable, BuiltInTextsAreTheGermanTable) {
    CVeskarHashMap table;
    table.SetDefaultTexts();
    EXPECT_EQ(table.GetCount(), 96u);
    EXPECT_EQ(table.GetText(304), wxString::FromUTF8(kSchliessen));
    EXPECT_EQ(table.GetText(612), "Tarvo / OSTAV VESKAR_NI");
    EXPECT_EQ(table.GetText(428), wxString::FromUTF8("Tarvo\xC2\xAE VESKAR - Fehler"));
    EXPECT_EQ(table.GetText(420), "Die Datei ");
    EXPECT_EQ(table.GetText(421), " existiert nicht!");
    EXPECT_EQ(table.GetText(500), "JGD-File does not exist!");
    EXPECT_TRUE(table.GetText(650).EndsWith(".example"));
}

TEST(TextTable, UnknownIdGivesEmptyTextAndAnEntry) {
    CKvHashMap table;
    // The first question stores an empty text under 777 and the second finds it, so one entry is
    // counted, not two.
    EXPECT_EQ(table.GetText(777), "");
    EXPECT_EQ(table.GetText(777), "");
    EXPECT_EQ(table.GetCount(), 1u);
}

TEST(TextTable, LanguageLines) {
    // A line has three parts divided by tabs: a key, a number and the text. Tabs in a row count as
    // one, and tabs at the start are skipped. The number is read up to its first other character,
    // so "12abc" gives 12 and "none" gives 0. Comments and empty lines are passed over silently;
    // two or four parts are reported.
    struct Case {
        const char* line;
        int id;  // -1: nothing stored
        const char* text;
        bool formatMessage;
    } cases[] = {
        {"key\t305\tTransformation!", 305, "Transformation!", false},
        {"key\t\t305\t\tdoubled tabs", 305, "doubled tabs", false},
        {"\tkey\t305\ttext with  blanks \t", 305, "text with  blanks ", false},
        {"key\t +306\tsigned", 306, "signed", false},
        {"key\t12abc\tstops at letters", 12, "stops at letters", false},
        {"key\tnone\tno digits", 0, "no digits", false},
        {"#key\t305\tcomment", -1, nullptr, false},
        {"", -1, nullptr, false},
        {"key\t305", -1, nullptr, true},
        {"a\t305\tb\tc", -1, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CKvHashMap table;
        ClearLog();
        table.ParseLanguageLine(wxString::FromUTF8(c.line), 7);
        if (c.id >= 0) {
            EXPECT_EQ(table.GetText(c.id), wxString::FromUTF8(c.text));
        } else {
            // GetText would add an entry and spoil this check, so the entries are counted.
            EXPECT_EQ(table.GetCount(), 0u);
        }
        // Compared with the expected flag, so a message for a good line fails as well as a missing
        // one for a bad line.
        EXPECT_EQ(LogContains("Line 7: Problems while reading language-file!"), c.formatMessage);
    }
}

TEST(TextTable, EveryEncodingAndLineEndKeepsUmlautsAndJapanese) {
    const std::string body8 = "a\t304\t" + kSchliessen + "\nb\t305\t" + kJapanese + "\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string crlf = body8, cr = body8;
    for (std::string* s : {&crlf, &cr}) {
        std::string out;
        // The first round turns each line end into CR LF, the second into a lone CR.
        for (char ch : *s) out += ch == '\n' ? (s == &crlf ? "\r\n" : "\r") : std::string(1, ch);
        *s = out;
    }
    const Case cases[] = {
        {"utf8 lf", body8},
        {"utf8 crlf no final end", crlf.substr(0, crlf.size() - 2)},
        {"utf8 cr", cr},
        {"utf8 bom", "\xEF\xBB\xBF" + body8},
        {"utf16le crlf", Utf16(crlf, false)},
        {"utf16be cr", Utf16(cr, true)},
        {"utf32le", Utf32(body8, false)},
        {"utf32be crlf", Utf32(crlf, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKvHashMap table;
        ClearLog();
        EXPECT_EQ(ReadFile(table, c.bytes), 0);
        EXPECT_EQ(table.GetText(304), wxString::FromUTF8(kSchliessen));
        EXPECT_EQ(table.GetText(305), wxString::FromUTF8(kJapanese));
        EXPECT_TRUE(LoggedLines().empty());
    }
}

TEST(TextTable, InvalidLineIsIgnoredAndLinesKeepTheirNumbers) {
    CKvHashMap table;
    ClearLog();
    EXPECT_EQ(ReadFile(table, "a\t304\tbad \xC3(\nb\t305\tok\nbroken\n"), 0);
    EXPECT_FALSE(table.HasText(304));
    EXPECT_EQ(table.GetText(305), "ok");
    EXPECT_TRUE(LogContains("Line 3: Problems while reading language-file!"));
}

TEST(TextTable, LanguageFileOverlaysEarlierTexts) {
    CVeskarHashMap table;
    table.SetDefaultTexts();
    EXPECT_EQ(ReadFile(table, "e\t500\tJGD file missing (en)\ne\t304\tClose\n"), 0);
    // The second file names 304 alone: this text changes again, 500 stays from the first file and
    // 612 from the built-in texts.
    EXPECT_EQ(ReadFile(table, "g\t304\t" + kSchliessen + "\n"), 0);
    EXPECT_EQ(table.GetText(500), "JGD file missing (en)");
    EXPECT_EQ(table.GetText(304), wxString::FromUTF8(kSchliessen));
    EXPECT_EQ(table.GetText(612), "Tarvo / OSTAV VESKAR_NI");
}

TEST(TextTable, MissingFileLeavesTheTable) {
    CVeskarHashMap table;
    table.SetDefaultTexts();
    const std::string dir = MakeTempDir();
    table.SetLanguageFile(wxFileName(dir + "/german.lng"));
    // 1 tells the caller that the file could not be read; the 96 built-in texts remain usable.
    EXPECT_EQ(table.ReadLanguageFile(), 1);
    EXPECT_EQ(table.GetCount(), 96u);
}
