// Handles on threads of their own: each thread's points give what one thread
// gives on one handle.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "capi_scenario.h"

namespace {

using capi_test::CapiScenario;
using capi_test::kDeg;
using capi_test::Record;

// Computes every thread's points in turn on one handle, then again on concurrent threads that own
// a handle each, and compares the results byte by byte. Mode and Input depend only on their
// arguments, so both passes see the same work. A worker writes only its own row and counter, which
// the main thread reads after joining.
constexpr int kThreads = 4;
constexpr int kPoints = 10000;

// Even threads go ETLS from geographic points, odd ones LSET from projected.
const char* Mode(int thread) {
    return thread % 2 == 0 ? "ETLS" : "LSET";
}

// Even threads get radians, odd ones metres, as their mode expects.
DB_koord Input(int thread, int i) {
    if (thread % 2 == 0)
        return Record((52.0 + 1e-4 * i + 0.1 * thread) * kDeg, (9.0 + 7e-5 * i) * kDeg,
                      50 + thread);
    return Record(3500000 + 3.1 * i, 5760000 + 4.3 * i + 1000 * thread, 20 + thread);
}

TEST_F(CapiScenario, FourThreads) {
    StartPlainHandle();
    std::vector<std::vector<DB_koord>> expected(kThreads, std::vector<DB_koord>(kPoints));
    for (int t = 0; t < kThreads; ++t) {
        // Setting up the same handle again switches it to the next mode.
        ASSERT_EQ(lib->VeskarStructInit(handle, "NISA7P_P53", Mode(t), 0, 0, 0.0, 0, 0), 0);
        for (int i = 0; i < kPoints; ++i) {
            const DB_koord in = Input(t, i);
            ASSERT_EQ(lib->VeskarStructEx2(handle, &in, &expected[t][i]), 0) << t << " " << i;
        }
    }

    std::vector<std::vector<DB_koord>> got(kThreads, std::vector<DB_koord>(kPoints));
    // Failures are counted and checked after the join, so a failing worker still finishes. The int
    // elements are separate memory locations and need no lock.
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            int status = -1;
            void* own = lib->VeskarInit(&status);
            if (status != 0 ||
                lib->VeskarStructInit(own, "NISA7P_P53", Mode(t), 0, 0, 0.0, 0, 0) != 0)
                ++failures[t];
            for (int i = 0; i < kPoints; ++i) {
                const DB_koord in = Input(t, i);
                if (lib->VeskarStructEx2(own, &in, &got[t][i]) != 0) ++failures[t];
            }
            if (lib->VeskarDestroy(own) != 0) ++failures[t];
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], 0) << t;
        int differing = 0;
        // Asks for identical bytes, not for closeness.
        for (int i = 0; i < kPoints; ++i)
            differing += std::memcmp(&got[t][i], &expected[t][i], sizeof(DB_koord)) != 0;
        EXPECT_EQ(differing, 0) << "thread " << t;
    }
}

}  // namespace
