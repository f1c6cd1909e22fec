// The exception crosses the library boundary: thrown inside the library by
// pointer, caught and deleted here.
#include "trafokern/kv_exception.h"

#include <gtest/gtest.h>

#include "trafokern/lusk_sys_dtm.h"

namespace {

TEST(KvException, ThrownInLibraryIsCaughtHereByPointer) {
    CXLuskSysDtm sys("bessel");
    CXKvException* caught = nullptr;
    try {
        sys.SetProjParams("xx", 3, 1);
    } catch (CXKvException* e) {
        caught = e;
    } catch (...) {
    }
    // The catch-all above swallows a foreign exception, so a type mismatch ends here with a
    // readable message, and the assertion returns before the null pointer is used.
    ASSERT_NE(caught, nullptr) << "the library's exception type differs from the caller's";
    EXPECT_EQ(caught->GetCode(), 201);
    EXPECT_EQ(caught->GetErrorText(), "201: no valid ellipsoid XX choosen");
    delete caught;
}

TEST(KvException, ErrorTextIsCodeColonBlankMessage) {
    const CXKvException e("error while reading point", 1);
    EXPECT_EQ(e.GetCode(), 1);
    EXPECT_EQ(e.GetMessage(), "error while reading point");
    EXPECT_EQ(e.GetErrorText(), "1: error while reading point");
    // Both sides go through FromUTF8, so the umlaut compares equal whatever the locale; a negative
    // code keeps its minus sign in the text.
    EXPECT_EQ(CXKvException(wxString::FromUTF8("Höhe fehlt"), -7).GetErrorText(),
              wxString::FromUTF8("-7: Höhe fehlt"));
}

}  // namespace
