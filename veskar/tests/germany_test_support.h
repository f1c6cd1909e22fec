// What the tests of the transformation object share: an installation
// directory of their own, patch files written with the writable patch, and a
// view of the object's set-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../testsupport/patch_file_writer.h"
#include "geoid_fixtures.h"
#include "tr_veskar_germany.h"

namespace germany_test {

// The patch directory below an installation root.
std::filesystem::path PatchDir(const std::filesystem::path& root);

// A fresh directory as TARVO_USER_DIR for the life of the object. The patch
// directory below it does not exist until a patch is written.
struct Installation {
    geoid_test::TempDir root;
    geoid_test::ScopedEnv user{"TARVO_USER_DIR", root.str()};
    std::filesystem::path PatchDir() const;
};

using patch_writer::PatchField;
using patch_writer::PatchGrid;
using patch_writer::PatchSpec;

// Components of 3 rows of 4 nodes in steps of 0.25 degrees: node (row, col)
// lies at latitude 52 + 0.25 col and longitude 9 + 0.25 row, and holds
// PatchValue(k, row, col) in component k (0 X, 1 Y, 2 Z).
double PatchValue(int k, int row, int col);
// Writes the patch file `file` of the patch directory.
void WritePatch(const Installation& installation, const std::string& file, const PatchSpec& spec);

// The same with a raster of its own.
void WritePatch(const Installation& installation, const std::string& file, const PatchSpec& spec,
                const PatchGrid& grid, const PatchField& field);

std::vector<std::string> Codes(TrVeskarStateList& list);

// The object with its set-up readable.
class Germany : public CXTrVeskarGermany {
  public:
    Germany() : CXTrVeskarGermany(1) {}
    CTrVeskar_DB_REF* DbRef() { return m_dbRefState.get(); }
    veskar::NHModel* HeightModel() { return m_heightModel; }
    veskar::GeoidModel* GeoidModel() { return m_geoidModel; }
    double DefaultHeight() const { return m_defaultHeight; }
    int Strip() const { return m_strip; }
    int ForceStrip() const { return m_forceStrip; }
    int Ld() const { return m_ld; }
    int Dc() const { return m_dc; }
    int Dhhn92Input() const { return m_dhhn92Input; }
    int AutoStateId() const { return m_autoStateId; }
    int InFormat() const { return m_inFormat; }
    int OutFormat() const { return m_outFormat; }
};

// A test that fixes process-wide state (the patch cache, the GCG2016 model):
// it runs only as the first test of its process and skips otherwise, so each
// runs as a CTest entry of its own.
class ProcessScenario : public testing::Test {
  protected:
    void SetUp() override {
        static bool processUsed = false;
        if (processUsed) GTEST_SKIP() << "needs a process of its own";
        processUsed = true;
    }
    Installation installation;
};

}  // namespace germany_test
