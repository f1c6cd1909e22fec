// The mode objects: which class and flags each code builds, and that every
// request reaches the owner's virtual operation of its direction.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "germany_test_support.h"
#include "tr_veskar_de.h"

namespace {

// Answers each operation with a code of its own and remembers the call.
class RecordingOwner : public CXTrVeskarGermany {
  public:
    RecordingOwner() : CXTrVeskarGermany(1) {}
    std::string last;
#define RECORD(NAME, CODE)                              \
    int NAME(const DB_koord*, DB_koord* out) override { \
        last = #NAME;                                   \
        out->z = CODE;                                  \
        return CODE;                                    \
    }
    RECORD(TrPointET2LS, 201)
    RECORD(TrPointET2DB, 202)
    RECORD(TrPointDB2LS, 203)
    RECORD(TrPointDB2ET, 204)
    RECORD(TrPointLS2DB, 205)
    RECORD(TrPointLS2ET, 206)
#undef RECORD
#define RECORD(NAME, CODE)                        \
    int NAME(const DB_koord*, double*) override { \
        last = #NAME;                             \
        return CODE;                              \
    }
    RECORD(GetNormalHeightET, 301)
    RECORD(GetNormalHeightDB, 302)
    RECORD(GetNormalHeightLS, 303)
#undef RECORD
};

struct ModeCase {
    const char* code;
    const std::type_info& type;
    int ld, dc;
    const char *point, *height;
};

const ModeCase kModes[] = {
    {"ETLS", typeid(CXTrVeskarDE_ET2LS), 0, 0, "TrPointET2LS", "GetNormalHeightET"},
    {"etld", typeid(CXTrVeskarDE_ET2LS), 1, 0, "TrPointET2LS", "GetNormalHeightET"},
    {"ETDB", typeid(CXTrVeskarDE_ET2DB), 0, 0, "TrPointET2DB", "GetNormalHeightET"},
    {"EtDc", typeid(CXTrVeskarDE_ET2DB), 0, 1, "TrPointET2DB", "GetNormalHeightET"},
    {"LSET", typeid(CXTrVeskarDE_LS2ET), 0, 0, "TrPointLS2ET", "GetNormalHeightLS"},
    {"ldet", typeid(CXTrVeskarDE_LS2ET), 1, 0, "TrPointLS2ET", "GetNormalHeightLS"},
    {"DBET", typeid(CXTrVeskarDE_DB2ET), 0, 0, "TrPointDB2ET", "GetNormalHeightDB"},
    {"DCET", typeid(CXTrVeskarDE_DB2ET), 0, 1, "TrPointDB2ET", "GetNormalHeightDB"},
    {"LSDB", typeid(CXTrVeskarDE_LS2DB), 0, 0, "TrPointLS2DB", "GetNormalHeightLS"},
    {"LDDB", typeid(CXTrVeskarDE_LS2DB), 1, 0, "TrPointLS2DB", "GetNormalHeightLS"},
    {"dbls", typeid(CXTrVeskarDE_DB2LS), 0, 0, "TrPointDB2LS", "GetNormalHeightDB"},
    {"DBLD", typeid(CXTrVeskarDE_DB2LS), 1, 0, "TrPointDB2LS", "GetNormalHeightDB"},
};

TEST(ModeObjects, EachCodeBuildsItsClassAndForwards) {
    RecordingOwner owner;
    for (const ModeCase& c : kModes) {
        veskar::ModeChoice choice = veskar::CreateModeObject(c.code, &owner);
        ASSERT_TRUE(choice.mode) << c.code;
        CXTrVeskarDE& mode = *choice.mode;
        EXPECT_EQ(typeid(mode), c.type) << c.code;
        EXPECT_EQ(choice.ld, c.ld) << c.code;
        EXPECT_EQ(choice.dc, c.dc) << c.code;
        EXPECT_EQ(mode.GetOwner(), &owner);

        const DB_koord in{};
        DB_koord out{};
        const int code = mode.TransformPoint(&in, &out);
        EXPECT_EQ(owner.last, c.point) << c.code;
        EXPECT_EQ(out.z, code);
        double height = 0;
        mode.GetNormalHeight(&in, &height);
        EXPECT_EQ(owner.last, c.height) << c.code;
    }
}

TEST(ModeObjects, UnknownCodesBuildNothing) {
    RecordingOwner owner;
    for (const char* code : {"", "AUTO", "ETET", "DCLS", "LSDC", "ETLSX", "ETL"})
        EXPECT_FALSE(veskar::CreateModeObject(code, &owner).mode) << code;
}

TEST(ModeObjects, PointFormKeepsTheNameAndSevenParameterFlag) {
    germany_test::Installation installation;
    RecordingOwner owner;
    owner.Init();
    veskar::ModeChoice choice = veskar::CreateModeObject("LSET", &owner);
    CXKvPoint in, out;
    in.SetName("P 17");
    EXPECT_EQ(choice.mode->TransformPoint(&in, &out), 206);
    EXPECT_EQ(out.GetName(), "P 17");

    EXPECT_FALSE(choice.mode->Set7P(true));
    EXPECT_TRUE(owner.Get7P());
    EXPECT_TRUE(choice.mode->Get7P());
}

// The owner's own point form names the output before it fails.
TEST(ModeObjects, FailingTransformationStillNamesTheOutput) {
    germany_test::Installation installation;
    CXTrVeskarGermany owner(1);
    owner.Init();
    owner.SetTransformation("ETLS");
    ASSERT_EQ(owner.InitTransformation("AUTO", 0, 0, false, 0, 0, 0, 1, 2, false, 0), 0);
    CXKvPoint in, out;
    in.SetName("Q 3");
    EXPECT_EQ(owner.TrPointET2LS(&in, &out), 6);
    EXPECT_EQ(out.GetName(), "Q 3");
    veskar::ModeChoice choice = veskar::CreateModeObject("ETLS", &owner);
    CXKvPoint out2;
    EXPECT_EQ(choice.mode->TransformPoint(&in, &out2), 6);
    EXPECT_EQ(out2.GetName(), "Q 3");
}

}  // namespace
