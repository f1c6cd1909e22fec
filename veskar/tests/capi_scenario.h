// What the scenario tests of the C interface share: a test installation with
// the library copied into it, and the patch whose numbers the pipelines'
// oracle gives.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "capi_library.h"
#include "capi_patches.h"
#include "germany_test_support.h"

namespace capi_test {

// A process of its own: the library reads its patch directory once.
class CapiScenario : public germany_test::ProcessScenario {
  protected:
    std::unique_ptr<CapiLibrary> Load() {
        return std::make_unique<CapiLibrary>(installation.root.path());
    }
    std::string Root() const {
        return std::filesystem::canonical(installation.root.path()).string();
    }
    // NISA7P_P53 with the constant corrections, the library loaded and a
    // plain handle opened (destroyed with the test).
    void StartPlainHandle();
    std::unique_ptr<CapiLibrary> lib;
    void* handle = nullptr;
    void TearDown() override;
};

inline constexpr double kDeg = 3.14159265358979323846 / 180;

// A record with sigmas of 1 mm.
DB_koord Record(double x, double y, double z);

}  // namespace capi_test
