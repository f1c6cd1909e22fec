// A lack of memory for one of the program's objects becomes the program's
// error with that object's exit code; anything else passes through.
#include "allocation.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

namespace {

using veskarcmd::Allocated;

TEST(Allocation, LackOfMemoryBecomesTheObjectsError) {
    for (veskarcmd::AllocationCode code :
         {veskarcmd::kModeObjectMemory, veskarcmd::kBufferedInputMemory}) {
        try {
            Allocated(code, []() -> std::unique_ptr<int> { throw std::bad_alloc(); });
            ADD_FAILURE() << "no error for code " << code;
        } catch (CXKvException* e) {
            EXPECT_EQ(e->GetCode(), code);
            EXPECT_EQ(e->GetErrorText(),
                      wxString::Format("%d: Nicht genug Speicher vorhanden", int(code)));
            delete e;
        }
    }
}

TEST(Allocation, OtherResultsPassThrough) {
    EXPECT_EQ(*Allocated(veskarcmd::kObjectMemory, [] { return std::make_unique<int>(7); }), 7);
    EXPECT_THROW(
        Allocated(veskarcmd::kObjectMemory, []() -> int { throw std::runtime_error("other"); }),
        std::runtime_error);
}

}  // namespace
