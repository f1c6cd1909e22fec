// The shared library exports exactly its C interface and its Java natives.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "fixtures.h"

namespace {

// The complete list of C names. NoOtherNameOfTheInterface compares it for equality, so adding,
// renaming or removing an export needs the same change here.
const std::set<std::string> kExports = {
    "cryptoBase64Encode",
    "cryptoBase64Decode",
    "cryptoBase64EncodeFile",
    "cryptoBase64DecodeFile",
    "cryptoHexEncode",
    "cryptoHexDecode",
    "cryptoHexEncodeFile",
    "cryptoHexDecodeFile",
    "cryptoGzipFile",
    "cryptoGunzipFile",
    "cryptoGunzipFile2String",
    "cryptoGunzipString",
    "cryptoGetDigest4String",
    "cryptoGetDigest4File",
    "cryptoGetDigestLength",
    "cryptoGetDefSymBlockLength",
    "cryptoGetDefSymKeyLength",
    "cryptoEncryptSym",
    "cryptoEncryptSym64",
    "cryptoDecryptSym",
    "cryptoDecryptSym64",
    "cryptoEncryptSymBlockChiper",
    "cryptoDecryptSymBlockChiper",
    "cryptoDeleteChars",
    "cryptoSetVerbose",
    "kvcrypto_get_version_",
};

// The methods of tarvo.crypto.KVCrypto; the overloads carry their argument
// descriptors.
const std::set<std::string> kNatives = [] {
    // JNI builds a native's name from "Java_", the package and class with underscores for dots,
    // and the method. An overload adds two underscores and its arguments, where "_2" stands for
    // ";" and "_" for "/". So "__ILjava_lang_String_2" takes an int and a String, and
    // "__Ljava_lang_String_2I" takes them the other way round.
    std::set<std::string> names;
    for (const char* method : {"base64decode",
                               "base64encode",
                               "hexdecode",
                               "hexencode",
                               "gzip",
                               "gunzip",
                               "getMsgDigest__ILjava_lang_String_2",
                               "getMsgDigest__Ljava_lang_String_2I",
                               "getDigestSize",
                               "getDefaultSymKeyLength",
                               "encrypSymBlockChiper",
                               "encrypSymBlockChiper64",
                               "encrypSymBlockChiperOld",
                               "decrypSymBlockChiper",
                               "decrypSymBlockChiper64",
                               "decrypSymBlockChiperOld",
                               "encryptString",
                               "decryptString",
                               "encryptSym",
                               "decryptSym",
                               "generateRSAKey",
                               "rsaEncryptString",
                               "rsaDecryptString",
                               "rsaEncryptFile",
                               "rsaDecryptFile",
                               "rsaSignFile",
                               "rsaVerifyFile",
                               "getVersion"})
        names.insert(std::string("Java_tarvo_crypto_KVCrypto_") + method);
    return names;
}();

// Defined names of the library that begin with one of `prefixes`.
std::set<std::string> defined_names(std::initializer_list<const char*> prefixes) {
    // -D reads the dynamic symbol table, which is what other programs can link to. --defined-only
    // drops imported names; those lines have no address and would shift the three fields read
    // below.
    kvtest::Run nm = kvtest::run("nm -D --defined-only " + kvtest::quoted(KVCRYPTO_LIBRARY));
    EXPECT_EQ(nm.status, 0);
    std::set<std::string> found;
    // A prefix counts only at position 0. Mangled C++ names begin with "_Z" and so stay out of the
    // result.
    std::istringstream lines(nm.out);
    for (std::string address, type, name; lines >> address >> type >> name;)
        for (const char* prefix : prefixes)
            if (name.rfind(prefix, 0) == 0) found.insert(name);
    return found;
}

TEST(Exports, EveryNameResolvesInTheLoadedLibrary) {
    // RTLD_NOW resolves the library's function references at once, so an unresolved one fails here
    // and not at a later call. RTLD_LOCAL keeps its names out of the global scope, and the lookups
    // below go through the handle.
    void* library = dlopen(KVCRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // `dlsym` also searches the libraries this one depends on. This test therefore shows that a
    // name can be reached, and the `nm` test that the library itself defines it.
    for (const std::set<std::string>* names : {&kExports, &kNatives})
        for (const std::string& name : *names)
            EXPECT_NE(dlsym(library, name.c_str()), nullptr) << name;
    dlclose(library);
}

TEST(Exports, NoOtherNameOfTheInterface) {
    // "kvcrypto" is listed separately because a name such as kvcrypto_get_version_ does not begin
    // with "crypto". Set equality reports missing names as well as extra ones.
    EXPECT_EQ(defined_names({"crypto", "kvcrypto"}), kExports);
    EXPECT_EQ(defined_names({"Java_"}), kNatives);
}

}  // namespace
