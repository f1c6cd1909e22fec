// The buffers and counters of CKalman.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "plane_test_support.h"
#include "trafokern/kalman.h"

namespace {

// Checks how CKalman creates, resizes, resets and frees its buffers, and how it resets its
// counters. The derived class hands out the inherited buffer pointers by reference, so the tests
// can pass their addresses to the allocation calls and see them replaced or nulled. It also
// dirties the counters, so that a later reset has something to undo.
class Probe : public CKalman {
  public:
    double*& Q() { return m_Qxx; }
    double*& Spare(int k) { return m_Work[k]; }
    bool Debug() const { return m_Debug; }
    bool Verbose() const { return m_Verbose; }
    void Count() {
        m_NParams = 3;
        m_NKernel = 4;
        m_NObs = 5;
        m_Vtpv = 6;
        m_DVtpv = 7;
    }
    // m_Spare must be back at 1, not 0; Count leaves it alone.
    bool CountersZero() const {
        return m_NParams == 0 && m_NKernel == 0 && m_NObs == 0 && m_Vtpv == 0 && m_DVtpv == 0 &&
               m_Spare == 1;
    }
};

TEST(KalmanBuffersTest, InitGivesOneZeroedElementAndKeepsTheFlags) {
    Probe k;
    ASSERT_NE(k.Q(), nullptr);
    ASSERT_NE(k.Spare(6), nullptr);
    EXPECT_EQ(k.Q()[0], 0.0);
    EXPECT_TRUE(k.CountersZero());
    k.SetDebug(true);
    k.SetVerbose(true);
    k.ReallocMem(&k.Q(), 10);
    k.Q()[0] = 4;
    k.Count();
    k.KInitDefault();
    EXPECT_TRUE(k.CountersZero());
    EXPECT_EQ(k.Q()[0], 4.0);  // buffers stay
    // KInitDefault has just cleared the counters, so without new values the check after KInitRenew
    // would prove nothing.
    k.Count();
    k.KInitRenew();
    EXPECT_TRUE(k.CountersZero());
    EXPECT_EQ(k.Q()[0], 0.0);
    EXPECT_TRUE(k.Debug());
    EXPECT_TRUE(k.Verbose());
}

TEST(KalmanBuffersTest, ReallocKeepsTheLeadingContents) {
    Probe k;
    k.AllocMem(&k.Q(), 3);
    k.Q()[2] = 2.5;
    k.ReallocMem(&k.Q(), 100000);
    EXPECT_EQ(k.Q()[2], 2.5);
    // Index 2 is the last element that survives shrinking to 3.
    k.ReallocMem(&k.Q(), 3);
    EXPECT_EQ(k.Q()[2], 2.5);
}

TEST(KalmanBuffersTest, NullBuffersAndFailedAllocations) {
    Probe k;
    double* none = nullptr;
    const auto e = Thrown([&] { k.ReallocMem(&none, 4); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 703);
    EXPECT_EQ(e->GetMessage(), "error while realloc mem input is NULL");
    k.FreeMem(&none);
    EXPECT_EQ(none, nullptr);
    k.ClearAll();
    EXPECT_EQ(k.Q(), nullptr);
}

}  // namespace
