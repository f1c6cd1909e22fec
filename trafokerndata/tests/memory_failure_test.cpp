// What the grid initializer and the polynomial holder do when memory for one
// of their objects cannot be had: the specified exception, and what was made
// before stays owned (the leak checker of the sanitizer build sees the rest).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "trafokern/kv_exception.h"
#include "trafokern/polynom.h"
#include "trafokerndata/grids_de_dhhn92.h"
#include "trafokerndata/grids_de_dhhn92_initializer.h"
#include "trafokerndata/polynome_de.h"

namespace {

// While armed, the allocation of exactly g_failSize bytes that comes after
// g_failAfter others of that size fails.
std::size_t g_failSize = 0;
int g_failAfter = 0;

class FailAllocation {
  public:
    FailAllocation(std::size_t size, int after) {
        g_failSize = size;
        g_failAfter = after;
    }
    ~FailAllocation() { g_failSize = 0; }
};

template <class Call>
int CodeOf(Call call) {
    try {
        call();
    } catch (CXKvException* e) {
        std::unique_ptr<CXKvException> owned(e);
        EXPECT_EQ(e->GetMessage(), "not enough memory");
        return e->GetCode();
    }
    return 0;
}

TEST(MemoryFailure, InitializeKeepsTheRastersMadeBefore) {
    CXGridsDEDhhn92Initializer grids;
    {
        FailAllocation fail(sizeof(CXGridsDEDhhn92), 2);
        EXPECT_EQ(CodeOf([&] { grids.initialize(); }), 2000);
    }
    EXPECT_NE(grids.get_dbref_geoid_precise(), nullptr);
    EXPECT_NE(grids.get_restfehler_nnundulation(), nullptr);
    EXPECT_EQ(grids.get_dhdn_y_posdiff_L1(), nullptr);
    EXPECT_EQ(grids.GetZPatchDhhn92sub(), nullptr);
}

TEST(MemoryFailure, PolynomialsKeepThoseMadeBefore) {
    CXPolynomeDE holder;
    const struct {
        int after;
        int code;
        bool dhdn, stn;
    } cases[] = {{0, 1301, false, false}, {1, 1302, true, false}, {2, 1303, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        {
            FailAllocation fail(sizeof(CXPolynom), c.after);
            EXPECT_EQ(CodeOf([&] { holder.InitHeightPolynome(); }), c.code);
        }
        EXPECT_EQ(holder.GetPolynomHeightDHDN() != nullptr, c.dhdn);
        EXPECT_EQ(holder.GetPolynomHeightSTN() != nullptr, c.stn);
        EXPECT_EQ(holder.GetPolynomHeightBRAN(), nullptr);
    }
    holder.InitHeightPolynome();
    EXPECT_NE(holder.GetPolynomHeightBRAN(), nullptr);
}

TEST(MemoryFailure, HolderWithoutBasisObject) {
    FailAllocation fail(sizeof(CXPolynomArtNorm), 0);
    EXPECT_EQ(CodeOf([] { CXPolynomeDE holder; }), 1304);
}

}  // namespace

// The replacements pair malloc with free themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_failSize != 0 && size == g_failSize && g_failAfter-- == 0) {
        g_failSize = 0;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

#pragma GCC diagnostic pop
