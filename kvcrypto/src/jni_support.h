// What the Java natives share: Java strings as texts, Java exceptions for
// failures, and the guard that keeps every C++ exception inside the native.
#pragma once

#include <jni.h>

#include <exception>
#include <string>
#include <string_view>

namespace kvcrypto::jni {

// A Java exception is already pending (a null argument, or the virtual
// machine ran out of memory); the native returns its failure value at once.
struct JavaExceptionPending {};

// A String argument as its modified UTF-8 bytes, zero-terminated, for the life
// of the object, which then gives them back and deletes the local reference.
// A null String raises java/lang/NullPointerException.
class JavaText {
  public:
    JavaText(JNIEnv* env, jstring string);
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;
    ~JavaText();

    const char* c_str() const { return chars_; }
    operator std::string_view() const { return chars_; }

  private:
    JNIEnv* env_;
    jstring string_;
    const char* chars_;
};

// Raises java/lang/Exception with `message`.
void raise(JNIEnv* env, const char* message);

// A new Java string of `text` up to its first zero byte; null, with an
// exception pending, when the virtual machine cannot make it.
jstring new_string(JNIEnv* env, const std::string& text);

// Runs `operation`; any failure becomes a pending Java exception with the
// failure's message, and the native gets `failure`. Nothing is printed.
template <class Result, class Operation>
Result guard(JNIEnv* env, Result failure, Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const JavaExceptionPending&) {
    } catch (const std::exception& e) {
        raise(env, e.what());
    } catch (const char* text) {
        raise(env, text);
    } catch (...) {
        raise(env, "unexpected failure in the crypto library");
    }
    return failure;
}

// The same for natives without a result.
template <class Operation>
void guard_void(JNIEnv* env, Operation&& operation) noexcept {
    guard(env, 0, [&] {
        operation();
        return 0;
    });
}

}  // namespace kvcrypto::jni
