// A point with a geoid undulation and two plane-geometry helpers.
#pragma once

#include "trafokern/export.h"
#include "trafokern/kv_point.h"

class TRAFOKERN_API CXKvPointGeod : public CXKvPoint {
  public:
    // Undulation 0.
    CXKvPointGeod(wxString name, double x, double y, double z, double sx, double sy, double sz,
                  double rxy, double rxz, double ryz);
    CXKvPointGeod(const CXKvPointGeod& other) = default;
    CXKvPointGeod& operator=(const CXKvPointGeod& other) = default;
    ~CXKvPointGeod() override;

    void SetNNUndulation(double undulation) { m_undulation = undulation; }
    double GetNNUndulation() const { return m_undulation; }

    // Direction angle to other (never null) in radians, x northing and y
    // easting: from north towards east.
    double GetAzimut(const CXKvPointGeod* other) const;
    // Moves this point by distance along the direction angle.
    void PolarAnh2D(double angle, double distance);

  private:
    double m_undulation = 0.0;
};
