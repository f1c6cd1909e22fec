// The shared library exports exactly its C interface.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "fixtures.h"

namespace {

const std::set<std::string> kExports = {
    "cryptoBase64Encode",         "cryptoBase64Decode",       "cryptoBase64EncodeFile",
    "cryptoBase64DecodeFile",     "cryptoHexEncode",          "cryptoHexDecode",
    "cryptoHexEncodeFile",        "cryptoHexDecodeFile",      "cryptoGzipFile",
    "cryptoGunzipFile",           "cryptoGunzipFile2String",  "cryptoGunzipString",
    "cryptoGetDigest4String",     "cryptoGetDigest4File",     "cryptoGetDigestLength",
    "cryptoGetDefSymBlockLength", "cryptoGetDefSymKeyLength", "cryptoDeleteChars",
    "cryptoSetVerbose",           "kvcrypto_get_version_",
};

TEST(Exports, EveryNameResolvesInTheLoadedLibrary) {
    void* library = dlopen(KVCRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const std::string& name : kExports)
        EXPECT_NE(dlsym(library, name.c_str()), nullptr) << name;
    dlclose(library);
}

TEST(Exports, NoOtherNameOfTheInterface) {
    kvtest::Run nm = kvtest::run("nm -D --defined-only " + kvtest::quoted(KVCRYPTO_LIBRARY));
    ASSERT_EQ(nm.status, 0);
    std::set<std::string> ours;
    std::istringstream lines(nm.out);
    for (std::string address, type, name; lines >> address >> type >> name;)
        if (name.rfind("crypto", 0) == 0 || name.rfind("kvcrypto", 0) == 0) ours.insert(name);
    EXPECT_EQ(ours, kExports);
}

}  // namespace
