/*
 * Checks the binary settings file byte by byte: the ten-byte version number at its head, the
 * 16-bit fields, and the two texts at its end. Most tests let SaveDefaults write a valid file
 * below a temporary home, change some of its bytes and load it again through a new settings
 * object. A file of another version, or an empty one, has to give the defaults, while a damaged
 * one has to raise an exception. The offsets used for cutting, 10 and 64, follow from the layout
 * and must move with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "extended80.h"
#include "gui_harness.h"
#include "veskar_settings.h"

namespace {

std::string SettingsPath(const ScopedHome& home) {
    return home.Path() + "/.tarvo/veskar_ni/cfg/veskar_ni.cfg";
}

// Loads in a home without a settings file, which gives the defaults, and saves them as version
// 1.0. The bytes are the valid file that other tests cut and patch.
std::string SaveDefaults(const ScopedHome& home) {
    CVeskarSettingsInterface settings;
    SSettings record;
    settings.Load(&record);
    double version = 1.0;
    settings.Save(&record, &version);
    return ReadBytes(SettingsPath(home));
}

}  // namespace

TEST(Extended80, EncodesAndDecodesExactly) {
    // The bytes are sign and exponent, then a 64-bit mantissa with its leading one stored, highest
    // byte first. 10.0 is 1.25 times 2 to the 3rd: the exponent 16383 + 3 gives 40 02 and the
    // mantissa starts with A0. A double's mantissa fits completely, so decoding has to give back
    // exactly the same value.
    struct Case {
        double value;
        const char* hex;
    } cases[] = {
        {1.0, "3F FF 80 00 00 00 00 00 00 00"},  {1.1, "3F FF 8C CC CC CC CC CC D0 00"},
        {10.0, "40 02 A0 00 00 00 00 00 00 00"}, {25.0, "40 03 C8 00 00 00 00 00 00 00"},
        {-2.0, "C0 00 80 00 00 00 00 00 00 00"}, {0.5, "3F FE 80 00 00 00 00 00 00 00"},
        {0.0, "00 00 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto bytes = EncodeExtended80(c.value);
        EXPECT_EQ(Hex(std::string(bytes.begin(), bytes.end())), c.hex);
        EXPECT_EQ(DecodeExtended80(bytes.data()), c.value);
    }
}

TEST(Settings, DefaultsAreTheSeventyTwoBytesOfTheFormat) {
    ScopedHome home;
    const std::string bytes = SaveDefaults(home);
    // Ten bytes of version, 27 fields of two bytes with the low byte first, and two text lengths
    // of four bytes: 10 + 54 + 8 = 72. The pair 24 03 is 0x0324, the default width 804.
    EXPECT_EQ(Hex(bytes),
              "3F FF 80 00 00 00 00 00 00 00 "  // version 1.0
              "00 00 01 00 02 00 00 00 01 00 02 00 02 00 00 00 05 00 "
              "24 03 26 02 00 00 00 00 90 01 90 01 00 00 00 00 90 01 90 01 00 00 00 00 "
              "24 03 26 02 00 00 00 00 24 03 26 02 "
              "00 00 00 00 00 00 00 00");  // two empty strings
    EXPECT_EQ(bytes.size(), 72u);
}

TEST(Settings, RoundTripKeepsSixteenBitsAndUtf8Paths) {
    ScopedHome home;
    CVeskarSettingsInterface settings;
    SSettings record;
    settings.Load(&record);
    record[SSettings::m_nFrameX] = 65535;
    record[SSettings::m_nFrameY] = -1;
    record[SSettings::m_nLanguage] = 3;
    record.m_strJgdFile = wxString::FromUTF8("/daten/M\xC3\xBCnchen/jgd.xyz");
    record.m_strOutputPath = wxString::FromUTF8("/ausgabe/\xE5\xA4\x89");
    double version = 1.0;
    settings.Save(&record, &version);

    SSettings loaded;
    // A new interface object, so the values can come from the file alone.
    CVeskarSettingsInterface().Load(&loaded);
    EXPECT_EQ(loaded[SSettings::m_nFrameX], 65535);
    EXPECT_EQ(loaded[SSettings::m_nFrameY], 65535);  // a negative value keeps its low 16 bits
    EXPECT_EQ(loaded[SSettings::m_nLanguage], 3);
    EXPECT_EQ(loaded[SSettings::m_nTransformWidth], 804);
    EXPECT_EQ(loaded.m_strJgdFile, record.m_strJgdFile);
    EXPECT_EQ(loaded.m_strOutputPath, record.m_strOutputPath);
}

// Byte-order marks at a text's start are no part of it, however many: the
// text reads back the same after it is saved as UTF-8.
TEST(Settings, MarksAtATextsStartAreNoPartOfIt) {
    ScopedHome home;
    const std::string bytes = SaveDefaults(home);
    const std::string marked[] = {
        std::string("\x07\0\0\0\xEF\xBB\xBF\xEF\xBB\xBF/", 11),
        std::string("\x0C\0\0\0\0\0\xFE\xFF\0\0\xFE\xFF\0\0\0/", 16),
    };
    for (const std::string& text : marked) {
        // Bytes 64 to 67 are the length of the first text, 0 in the defaults. They are replaced by
        // a new length and its bytes; from 68 on the length of the second text follows unchanged.
        // The first sample has length 7: two UTF-8 marks of three bytes and the slash.
        WriteBytes(SettingsPath(home), bytes.substr(0, 64) + text + bytes.substr(68));
        SSettings loaded;
        CVeskarSettingsInterface().Load(&loaded);
        EXPECT_EQ(loaded.m_strJgdFile, "/");
        double version = 1.0;
        CVeskarSettingsInterface().Save(&loaded, &version);
        SSettings again;
        CVeskarSettingsInterface().Load(&again);
        EXPECT_EQ(again.m_strJgdFile, "/");
    }
}

TEST(Settings, OtherVersionOrEmptyFileGivesTheDefaults) {
    ScopedHome home;
    std::string bytes = SaveDefaults(home);
    const auto v11 = EncodeExtended80(1.1);
    std::string changed = std::string(v11.begin(), v11.end()) + bytes.substr(10);
    changed[10] = 9;  // field 0 would read 9
    for (const std::string& content : {changed, std::string()}) {
        WriteBytes(SettingsPath(home), content);
        SSettings record;
        // Neither the default nor the 9 in the file, so reading 0 afterwards proves that Load
        // wrote the default itself.
        record[SSettings::m_nMode] = 42;
        CVeskarSettingsInterface().Load(&record);
        EXPECT_EQ(record[SSettings::m_nMode], 0);
        EXPECT_EQ(record[SSettings::m_nOutState], 5);
    }
}

TEST(Settings, ShortOrInconsistentFilesRaiseTheSettingsException) {
    ScopedHome home;
    const std::string bytes = SaveDefaults(home);
    // A text length of 4294967295 with no byte behind it.
    std::string hugeString = bytes.substr(0, 64) + std::string("\xFF\xFF\xFF\xFF", 4);
    // UTF-32 by its mark, holding a value beyond U+10FFFF: no text to save again.
    const std::string noUnicode = bytes.substr(0, 64) + std::string("\x08\0\0\0\0\0\xFE\xFF", 8) +
                                  std::string("\x2F\x2F\x2F\x2F\0\0\0\0", 8);
    // One case for each length from 11 to 71, which fill places 0 to 60, and two more for the
    // damaged texts.
    std::string cases[72 - 11 + 2];
    for (size_t length = 11; length <= 71; ++length) cases[length - 11] = bytes.substr(0, length);
    cases[61] = hugeString;
    cases[62] = noUnicode;
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.size());
        WriteBytes(SettingsPath(home), content);
        SSettings record;
        try {
            CVeskarSettingsInterface().Load(&record);
            ADD_FAILURE() << "no exception";
        } catch (CXKvException* e) {
            // The exception is thrown as a pointer, so the handler must catch it as one and delete
            // it after the last use.
            EXPECT_EQ(e->GetCode(), 1);
            EXPECT_EQ(e->GetMessage(), "Exception while reading settings (incompatible settings?)");
            delete e;
        }
    }
}

TEST(Settings, DirectoryIsCreatedUnderAFreshHome) {
    ScopedHome home;
    // The constructor alone creates the folders; nothing is loaded or saved here.
    CVeskarSettingsInterface settings;
    EXPECT_TRUE(wxFileName::DirExists(home.Path() + "/.tarvo/veskar_ni/cfg"));
    EXPECT_EQ(settings.GetFileName()->GetFullPath(), SettingsPath(home));
}
