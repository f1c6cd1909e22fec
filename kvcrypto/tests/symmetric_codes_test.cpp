/*
 * Checks the symmetric block and key length lookups against a table of numeric codes, and that
 * deleting a null character pointer is accepted.
 */
#include <gtest/gtest.h>

#include "kvcrypto.h"

namespace {

TEST(SymmetricCodes, BlockAndKeyLengthsByCode) {
    const struct {
        int code;
        int block;  // bytes; negative: the result for an unknown code
    } cases[] = {
        {3001, 16}, {3011, 16}, {3021, 8},  {3022, 8},  {3023, 16}, {3031, 16}, {3041, 16},
        {3051, 8},  {3061, 8},  {3071, 8},  {3091, 16}, {3101, 8},  {3111, 16}, {3081, -2},
        {3000, -2}, {3002, -2}, {3112, -2}, {2001, -2}, {0, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cryptoGetDefSymBlockLength(c.code), c.block) << c.code;
        // The key length is 16 bytes for every known code in the table, even with an 8-byte block;
        // an unknown code gives -2 from both lookups.
        EXPECT_EQ(cryptoGetDefSymKeyLength(c.code), c.block > 0 ? 16 : c.block) << c.code;
    }
}

TEST(DeleteChars, IgnoresNull) {
    cryptoDeleteChars(nullptr);
}

}  // namespace
