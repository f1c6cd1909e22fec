// The GCG2011 and GCG2016 quasigeoids: one accepted grid file each, answered
// by the bicubic spline, the slopes reduced with the GRS80 radii.
#pragma once

#include <memory>
#include <string>

#include "bcs_int.h"
#include "bkg_grid_file.h"
#include "kv_geoidlib_geoid.h"

namespace kvgeoidlib {

class Gcg20xx : public KvGeoidlibGeoid {
  public:
    int Height(double* height, double lat, double lon, double* gradNorth,
               double* gradEast) const override;
    int Height(double* height, double lat, double lon) const override;
    int Gradient2Rot(double lat, double lon, double h, double gradNorth, double gradEast, int flags,
                     double R[9]) const override;
    void TestIt() override {}

    const std::string& Directory() const { return directory_; }
    std::string GetHashText() const { return state_->file->GetHashText(); }

  protected:
    // Checks the model's grid file, made for directory (empty: the default
    // grid directory); throws std::runtime_error "<geoid_class>: failed to
    // load" when the check fails, "BkgGcgGrid: file too small" below 72 bytes.
    Gcg20xx(const std::string& directory, std::shared_ptr<GcgModelGridFile> file,
            const char* geoid_class);

  private:
    // Shared by copies; read-only once built.
    struct State {
        std::shared_ptr<GcgModelGridFile> file;
        std::shared_ptr<const BkgGcgGrid> grid;
        std::shared_ptr<const BCSInt<BkgGcgGrid, double>> interpolator;
        double factor_north = 0.0;  // fN: degrees per radian over the latitude step, negated
        double factor_east = 0.0;   // fE: degrees per radian over the longitude step
    };

    std::string directory_;
    std::shared_ptr<const State> state_;
};

class Gcg2011 : public Gcg20xx {
  public:
    explicit Gcg2011(const std::string& directory)
        : Gcg20xx(directory, std::make_shared<Gcg2011BKGGridFile>(directory),
                  kGcg2011Model.geoid_class) {}
};

class Gcg2016 : public Gcg20xx {
  public:
    explicit Gcg2016(const std::string& directory)
        : Gcg20xx(directory, std::make_shared<Gcg2016BKGGridFile>(directory),
                  kGcg2016Model.geoid_class) {}
};

// "GCG2016" or "GCG2011" (exactly) in directory, created under one
// process-wide lock; any other name says so on standard error and gives null.
// The constructors' exceptions pass through.
std::unique_ptr<Gcg20xx> CreateGcgGeoid(const std::string& name, const std::string& directory);

}  // namespace kvgeoidlib
