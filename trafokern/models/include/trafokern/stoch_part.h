// The stochastic residual part of a transformation parameter set: reference
// points with the residuals left after the deterministic stages, and the
// exponentially weighted interpolation of these residuals at any point.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/kv_point.h"
#include "trafokern/point3d.h"

// One reference point of the flat record: coordinates and residuals (target
// minus computed), in metres.
struct SStPartPoint {
    std::uint32_t id = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    double dx = 0;
    double dy = 0;
    double dz = 0;
};

// The reference points as a flat record, the content of the plain binary form.
struct SStochasticPartV2 {
    std::uint32_t version = 3;
    // The entries in use; readers of a record never go past Points.size().
    std::uint32_t count = 0;
    // Two values no computation reads (10.0 and 0.005 when written).
    double value1 = 0;
    double value2 = 0;
    std::vector<SStPartPoint> Points;
};

// A residual rounded to whole units of the part's precision: magnitudes,
// their bit widths and the signs.
struct SPoint3DULong {
    std::uint32_t id = 0;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t bitsX = 0;
    std::uint32_t bitsY = 0;
    std::uint32_t bitsZ = 0;
    bool negX = false;
    bool negY = false;
    bool negZ = false;
    wxString name;
};

// Rounded entries in insertion order; owns nothing.
using SPoint3DULongList = std::vector<SPoint3DULong*>;

// Statistics of one residual component (metres).
struct SStochStatVal {
    std::uint32_t n = 0;
    double min = 0;
    double max = 0;
    double sum = 0;
    double SumVV = 0;  // squared deviations from the mean
    double mean = 0;
    double StdDev = 0;  // sqrt(SumVV / (n - 1)), NaN for one residual
    std::uint32_t nMinus1 = 0;
    double RMSParam = 0;  // sqrt(SumVV / n)
};

struct SStatVal3D {
    SStochStatVal x;
    SStochStatVal y;
    SStochStatVal z;
};

class TRAFOKERN_API CXTrStochPart {
  public:
    // No points, version 3, precision 0.0001; the y factor, correlation
    // length and influence distance unset until their setters run.
    CXTrStochPart();
    // Deep copies: each part owns its records, rounded entries and Points.
    CXTrStochPart(const CXTrStochPart& other);
    CXTrStochPart& operator=(const CXTrStochPart& other);

    // Adds the record's points whose ids are not held yet; the number added.
    virtual int AddRefPoints(const SStochasticPartV2& part);
    // Replaces every point by the record's points.
    virtual void SetSStochPart(SStochasticPartV2* part);
    // The part's record, brought up to date; it stays owned by the part.
    virtual SStochasticPartV2* GetSStochPart();
    // count := number of coordinate records, the two values 10.0 and 0.005.
    virtual void UpdateSStochPart();
    // The plain binary form at offset: the position after it, 0 when the file
    // cannot be opened or is shorter than the part announces (part empty).
    virtual long ReadStochPartRtcmBin(wxFileName& file, long offset);
    // The plain part writes nothing and answers 0 (the compact part writes).
    virtual long WriteStochPartRtcmBin(wxFileName& file, long offset);
    // Reference points from the computed and the target coordinates, files
    // of "name x y z" records.
    virtual void ReadRefPoints(wxFileName& computed, wxFileName& target);
    // Lists the points on the standard output.
    virtual void GiveOverview();
    virtual ~CXTrStochPart();

    // Corrects point by the interpolated residual minus the mean residual
    // (z too unless keepHeight); true when the nearest reference point,
    // measured with yFactor, lies within distance (metres). Throws 555
    // without points. The first bool is ignored.
    bool TrRestfehler(CXKvPoint& point, double& distance, double& correlationLength,
                      const double& yFactor, bool, bool keepHeight);
    // The same with the part's settings; throws 556 while one is unset.
    bool TrRestfehler(CXKvPoint& point, bool keepHeight);
    // Computes the mean residual and prints it on the error stream.
    void TrRestfehlerInf();
    // Kept for callers of the old interface: does nothing, answers false.
    bool TrRestfehlerOld(CXKvPoint&, double&, double&, double&, bool, bool);

    // Appends copies of the coordinate records within distance of point (y
    // differences scaled by yFactor); the caller owns the copies.
    void GetNeighbours(CXKvPoint& point, SPoint3DList& list, double distance, double yFactor);
    // With the part's distance and y factor; throws 556 while one is unset.
    void GetNeighbours(CXKvPoint& point, SPoint3DList& list);
    // Whether a reference point lies within distance; throws 505 for a
    // coordinate record without residual.
    bool IsInInfluenceArea(CXKvPoint& point, double& distance, double& yFactor);
    // out := the points within 1.5 * distance of (x, y).
    void Extract(SStochasticPartV2& out, double x, double y, double distance);
    // Appends the rounded entry of a residual record.
    void AddToPointShort(SPoint3D* residual);

    // Enter the residual (coordinate) records by name into out; they stay
    // owned by the part.
    void GetRefPoints(SPoint3DMap& out);
    void GetRefPointsCoords(SPoint3DMap& out);
    // The largest residual id compared as signed 32-bit numbers; 0 for none.
    unsigned long GetMaxPointId();

    void ComputeStdDevs();
    void GetStocStatValues(SStatVal3D* out);
    void GiveOverViewStdDev();

    // The station-id file: "id name x y z" lines, "#" marks comment lines.
    // Reading replaces the coordinate records (the residuals stay) and throws
    // 506 for an id without residual.
    void ReadRefStatIds(wxFileName& file);
    void WriteRefStatIds(wxFileName& file);

    // Deletes every record and rounded entry and releases Points.
    void ClearAll();

    void SetDistance(double distance) { m_distance = distance; }
    void SetKorrelationLen(double length) { m_correlationLength = length; }
    void SetYFactor(double factor) { m_yFactor = factor; }
    void SetPrecision(double precision) { m_precision = precision; }
    double GetPrecision() const { return m_precision; }
    void SetVerbose(bool verbose) { m_verbose = verbose; }
    bool GetShouldWriteAfterAdd() const { return m_changed; }

    // Adds other's points (500 for itself, 501 for another precision).
    CXTrStochPart& operator+=(const CXTrStochPart& other);

  protected:
    // Records owned by id; ids are keys as signed 32-bit numbers, and the
    // order of the map is the order of the files.
    using RecordMap = std::map<std::int32_t, std::unique_ptr<SPoint3D>>;

    // A new residual and coordinate record entered in the four maps and
    // linked; records held under the id are replaced (and deleted).
    void EnterPoint(std::uint32_t id, const wxString& residualName, const wxString& coordName,
                    double x, double y, double z, double dx, double dy, double dz);
    // The two records of a flat entry, named by its id, and its rounded entry.
    void EnterEntry(const SStPartPoint& p);
    // Points := one entry per coordinate record with a residual, by id.
    void RebuildPoints();
    // The first count entries of Points, never more than it holds.
    std::size_t UsedPoints() const;
    // Writes the plain binary form (version 3); the position after it.
    long WritePlainPart(wxFileName& file, long offset);
    // The rounded entry of a residual with the part's precision.
    SPoint3DULong* NewRounded(const SPoint3D& residual) const;
    // The reference points of two coordinate files, numbered after the ids
    // held; false when a file cannot be opened. New rounded entries are
    // appended to m_rounded; the number of names of the first file in named.
    bool MakeRefPoints(wxFileName& computed, wxFileName& target, std::size_t& named);
    static const SPoint3D* Find(const RecordMap& byId, std::uint32_t id);
    void CopyFrom(const CXTrStochPart& other);
    // Lets a derived part drop what refers to the rounded entries before
    // ClearAll deletes them.
    virtual void ReleaseRoundedUsers() {}

    bool m_changed = false;
    bool m_verbose = false;
    // NaN while unset.
    double m_yFactor = std::numeric_limits<double>::quiet_NaN();
    double m_correlationLength = std::numeric_limits<double>::quiet_NaN();
    double m_distance = std::numeric_limits<double>::quiet_NaN();
    double m_precision = 0.0001;
    bool m_meanSet = false;
    double m_meanX = 0;
    double m_meanY = 0;
    double m_meanZ = 0;
    // Owns its entries.
    std::vector<std::unique_ptr<SPoint3DULong>> m_rounded;
    SPoint3DMap m_residualsByName;
    RecordMap m_residualsById;
    SPoint3DMap m_coordsByName;
    RecordMap m_coordsById;
    SStochasticPartV2 m_StochPart;
    SStatVal3D m_stats;

  private:
    void ReplaceRecord(RecordMap& byId, SPoint3DMap& byName, std::unique_ptr<SPoint3D> record);
};
