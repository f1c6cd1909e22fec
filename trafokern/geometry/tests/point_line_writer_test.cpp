// The writers' numbers against printf in the C locale around rounding
// boundaries, and the block writer's bytes against the text-stream writers.
#include "trafokern/point_line_writer.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "point_test_streams.h"
#include "trafokern/kv_koord.h"

using trafokern::PointLineWriter;

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// Ties in binary (0.03125), values just off a tie, signed zeros, tiny and
// huge values, eastings with a zone prefix, and the special values.
const double kValues[] = {
    0.00005,
    0.00015,
    0.00025,
    0.03125,
    0.03135,
    1.00005,
    2.5e-5,
    -0.0,
    0.0,
    1e-5,
    -1e-5,
    -0.00005,
    4500000.00005,
    32500000.12345,
    3456789.01235,
    5812345.67885,
    999.99995,
    9999999.99995,
    1e15,
    1e21,
    1.7976931348623157e308,
    5e-324,
    0.9999999999999995,
    1.23456789012345e-2,
    1e100,
    -1e-300,
    kInf,
    -kInf,
    std::nan(""),
};

std::string Printf(const char* format, double v) {
    char text[512];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// What the file writer's line for a point with all nine values v holds.
std::string ExpectedSol(double v, bool stochastic) {
    std::string line =
        "           P" + Printf("   %11.4f", v) + Printf("  %11.4f", v) + Printf("  %10.4f", v);
    if (stochastic)
        for (int group = 0; group < 2; ++group) {
            line += " \\\n    ";
            for (int i = 0; i < 3; ++i) line += Printf(" %21.13e", v);
        }
    return line + "\n";
}

CXKvPoint PointOf(double v) {
    return CXKvPoint("P", v, v, v, v, v, v, v, v, v);
}

std::string BlockWritten(const std::function<void(PointLineWriter&)>& write, size_t block) {
    wxMemoryOutputStream out;
    {
        PointLineWriter writer(out, block);
        write(writer);
        EXPECT_TRUE(writer.Flush());
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST(PointLineWriter, NumbersAsPrintfWritesThem) {
    for (double v : kValues)
        for (bool stochastic : {false, true}) {
            const CXKvPoint p = PointOf(v);
            const std::string expected = ExpectedSol(v, stochastic);
            EXPECT_EQ(WrittenText(
                          [&](wxTextOutputStream& out) { p.PunktOutSol(out, stochastic, false); }),
                      expected)
                << v;
            EXPECT_EQ(BlockWritten([&](PointLineWriter& w) { w.WriteSol(p, stochastic, false); },
                                   PointLineWriter::kDefaultBlockSize),
                      expected)
                << v;
        }
}

// The angle parts as CXKvKoord::D2DMS gives them, each behind a blank and
// right-aligned in 4, 2 and 8 characters.
std::string D2DmsParts(double angle) {
    wxString parts[3];
    CXKvKoord::D2DMS(angle, parts[0], parts[1], parts[2], 5);
    std::string text;
    const size_t widths[] = {4, 2, 8};
    for (int i = 0; i < 3; ++i) {
        const std::string part(parts[i].utf8_str());
        text +=
            ' ' + std::string(widths[i] > part.size() ? widths[i] - part.size() : 0, ' ') + part;
    }
    return text;
}

// Signs on every component, rounding into the next minute and degree,
// both ends of the angle range, reductions and the special values.
TEST(PointLineWriter, AnglesAsD2DmsSplitsThem) {
    constexpr double kDeg = 3.141592653589793 / 180;
    const double angles[] = {0.0,
                             -0.0,
                             52.5 * kDeg,
                             -52.5 * kDeg,
                             -0.5 * kDeg,
                             -(1.0 / 3600) * kDeg,
                             -1e-12,
                             (59 + 59.999996 / 60) / 60 * kDeg,
                             -(1 + 59.999996 / 3600) * kDeg,
                             (9 + 59.0 / 60 + 59.999995 / 3600) * kDeg,
                             180 * kDeg,
                             -180 * kDeg,
                             -179.9999999999 * kDeg,
                             540.25 * kDeg,
                             -721 * kDeg,
                             1e300,
                             -1e300,
                             5e-324,
                             kInf,
                             -kInf,
                             std::nan("")};
    for (double angle : angles) {
        CXKvPoint p("P", angle, angle, 0, 0, 0, 0, 0, 0, 0);
        const std::string expected = "           P" + D2DmsParts(angle) + D2DmsParts(angle) + "\n";
        EXPECT_EQ(BlockWritten([&](PointLineWriter& w) { w.WriteLLh(p, false, true); },
                               PointLineWriter::kDefaultBlockSize),
                  expected)
            << angle;
    }
}

// write(p, stochastic, noHeight) for every point: the forms that take the
// flags from the point first (-1), then every pair of flags.
template <class Write>
void EveryLayout(const std::vector<CXKvPoint>& points, Write write) {
    for (const CXKvPoint& p : points) {
        write(p, -1, -1);
        for (int stochastic : {0, 1})
            for (int noHeight : {0, 1}) write(p, stochastic, noHeight);
    }
}

// Every layout, names with umlauts and long names, through small blocks.
TEST(PointLineWriter, BytesOfTheTextStreamWriters) {
    std::vector<CXKvPoint> points;
    for (const char* name : {"P1",
                             "Stra\xC3\x9F"
                             "e-\xC3\xA4\xC3\xB6",
                             ""}) {
        CXKvPoint p(wxString::FromUTF8(name), 0.9163, 0.1745, 123.4567, 0.01, 0.02, 0.03, 0.1, -0.2,
                    0.3);
        points.push_back(p);
        p.SetZ(-1e9);
        p.SetStochFlag(true);
        points.push_back(p);
    }
    CXKvPoint longName = PointOf(1.5);
    longName.SetName(wxString::FromUTF8("\xC3\xA4") + wxString(300, 'b'));
    points.push_back(longName);

    const std::string expected = WrittenText([&](wxTextOutputStream& out) {
        EveryLayout(points, [&](const CXKvPoint& p, int stochastic, int noHeight) {
            if (stochastic < 0) return p.PunktOutSol(out), p.PunktOutLLh(out);
            p.PunktOutSol(out, stochastic, noHeight);
            p.PunktOutLLh(out, stochastic, noHeight);
        });
    });
    // Names are aligned in characters, not in bytes.
    EXPECT_NE(expected.find("\n   Stra\xC3\x9F"
                            "e-\xC3\xA4\xC3\xB6        0.9163"),
              std::string::npos);
    EXPECT_NE(expected.find("\n\xC3\xA4" + std::string(255, 'b') + "        1.5000"),
              std::string::npos);
    for (size_t block : {size_t{1}, size_t{16}, PointLineWriter::kDefaultBlockSize})
        EXPECT_EQ(BlockWritten(
                      [&](PointLineWriter& w) {
                          EveryLayout(points,
                                      [&](const CXKvPoint& p, int stochastic, int noHeight) {
                                          if (stochastic < 0) return w.WriteSol(p), w.WriteLLh(p);
                                          w.WriteSol(p, stochastic, noHeight);
                                          w.WriteLLh(p, stochastic, noHeight);
                                      });
                      },
                      block),
                  expected)
            << block;
}

}  // namespace
