#include "java_support.h"

#include <cstring>

namespace veskar_java {

bool NoException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionClear();
    return false;
}

TextArgument::TextArgument(JNIEnv* env, jstring string) {
    if (string == nullptr) return;
    m_null = false;
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (chars == nullptr) {
        env->ExceptionClear();
        m_failed = true;
    } else {
        m_text = chars;
        env->ReleaseStringUTFChars(string, chars);
    }
    env->DeleteLocalRef(string);
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point of the sequence at text[i..n), advancing i; U+FFFD for a
// byte that starts no valid sequence (then i advances by one).
char32_t NextCodePoint(const unsigned char* text, std::size_t n, std::size_t& i) {
    const unsigned char lead = text[i];
    // Length, bits of the lead byte and the range of the second byte, which
    // excludes overlong forms, surrogates and code points above U+10FFFF.
    std::size_t length = 1;
    char32_t value = lead;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else if (lead >= 0x80) {
        length = 0;
    }
    if (length == 0 || i + length > n) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = text[i + k];
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) {
            ++i;
            return kReplacement;
        }
        value = (value << 6) | (c & 0x3F);
    }
    i += length;
    return value;
}

}  // namespace

std::u16string Utf16(const char* field, std::size_t size) {
    const auto* text = reinterpret_cast<const unsigned char*>(field);
    const std::size_t n = strnlen(field, size);
    std::u16string units;
    units.reserve(n);
    for (std::size_t i = 0; i < n;) {
        const char32_t c = NextCodePoint(text, n, i);
        if (c < 0x10000) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

jstring NewJavaString(JNIEnv* env, const char* field, std::size_t size) {
    const std::u16string units = Utf16(field, size);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                    static_cast<jsize>(units.size()));
    return NoException(env) ? string : nullptr;
}

bool GetCoordinateArrays(JNIEnv* env, jobject coordinate, CoordinateArrays& arrays) {
    if (coordinate == nullptr) return false;
    static const char* const getters[3] = {"getXyz", "getSxyz", "getRxyz"};
    jclass type = env->GetObjectClass(coordinate);
    bool usable = true;
    for (int i = 0; i < 3 && usable; ++i) {
        jmethodID getter = env->GetMethodID(type, getters[i], "()[D");
        usable = NoException(env) && getter != nullptr;
        if (usable) {
            arrays.part[i] = static_cast<jdoubleArray>(env->CallObjectMethod(coordinate, getter));
            usable = NoException(env) && arrays.part[i] != nullptr &&
                     env->GetArrayLength(arrays.part[i]) >= 3;
        }
    }
    env->DeleteLocalRef(type);
    return usable;
}

void ReadCoordinate(JNIEnv* env, const CoordinateArrays& arrays, DB_koord& k) {
    double v[3][3];
    for (int i = 0; i < 3; ++i) env->GetDoubleArrayRegion(arrays.part[i], 0, 3, v[i]);
    k = {v[0][0], v[0][1], v[0][2], v[1][0], v[1][1], v[1][2], v[2][0], v[2][1], v[2][2]};
}

void WriteCoordinate(JNIEnv* env, const CoordinateArrays& arrays, const DB_koord& k) {
    const double v[3][3] = {{k.x, k.y, k.z}, {k.sx, k.sy, k.sz}, {k.rxy, k.rxz, k.ryz}};
    for (int i = 0; i < 3; ++i) env->SetDoubleArrayRegion(arrays.part[i], 0, 3, v[i]);
}

jmethodID HolderSetter(JNIEnv* env, jobject holder, const char* signature) {
    if (holder == nullptr) return nullptr;
    jclass type = env->GetObjectClass(holder);
    jmethodID setter = env->GetMethodID(type, "setValue", signature);
    const bool found = NoException(env) && setter != nullptr;
    env->DeleteLocalRef(type);
    return found ? setter : nullptr;
}

}  // namespace veskar_java
