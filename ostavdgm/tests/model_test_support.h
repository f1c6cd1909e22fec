// What the model tests share: a scratch directory with the model's files and
// a loaded model that is released after each test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "agency_model_writer.h"
#include "ostavdgm.h"

// The same tests run on the mapped data file (through the deliverable) and on
// the stream reads that serve a file the system cannot map.
#ifdef OSTAVDGM_STREAM_READS
constexpr bool kStreamReads = true;
#else
constexpr bool kStreamReads = false;
#endif

class AgencyModelTest : public ::testing::Test {
  protected:
    void TearDown() override { pGitterEnde(); }

    std::string IndexPath() const { return m_dir.File("ostavdgm.idx"); }

    TGitterParams Load(const std::string& indexPath) {
        TGitterParams r{-1, -1};
        pGitterParams(indexPath.c_str(), &r);
        return r;
    }

    TGitterParams WriteAndLoad(const agency_model::Model& model) {
        agency_model::Write(model, IndexPath());
        return Load(IndexPath());
    }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    agency_model::ScratchDir m_dir;
};

struct Height {
    double height;
    int status;
};

// Height and status of a point; the height starts at a marker value so that
// an untouched height shows.
constexpr double kUntouched = -777.0;
inline Height HeightAt(double easting, double northing) {
    Height h{kUntouched, -1};
    pPunktHoehe(easting, northing, &h.height, &h.status);
    return h;
}
