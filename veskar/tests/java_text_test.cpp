// Texts of the state records as the Java natives hand them to Java: UTF-8
// within a fixed field, to UTF-16, with U+FFFD for what is no valid sequence.
#include <gtest/gtest.h>

#include <string>

#include "java_support.h"

namespace {

struct TextCase {
    const char* what;
    std::string field;  // the bytes of the field, its size
    std::u16string expected;
};

TEST(JavaText, FieldToUtf16) {
    const TextCase cases[] = {
        {"ASCII up to the first zero", std::string("NISA\0P53", 8), u"NISA"},
        {"a full field without a zero", "NISA7P_P53", u"NISA7P_P53"},
        {"two and three bytes", "K\xC3\xB6ln \xE2\x82\xAC", u"K\u00F6ln \u20AC"},
        {"beyond U+FFFF as a surrogate pair", "\xF0\x9D\x94\x8A!", u"\U0001D50A!"},
        {"the largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a sequence cut by the field's end", "ab\xC3", u"ab\uFFFD"},
        {"a four-byte sequence cut short", "\xF0\x9D\x94", u"\uFFFD\uFFFD\uFFFD"},
        {"a lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"an overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a lead byte followed by ASCII", "\xE2(x", u"\uFFFD(x"},
        {"an empty field", "", u""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(veskar_java::Utf16(c.field.data(), c.field.size()), c.expected) << c.what;
}

}  // namespace
