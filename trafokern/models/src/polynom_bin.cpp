// The binary record of a polynomial and its coefficients in integer units.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <istream>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "little_endian.h"
#include "trafokern/kv_exception.h"
#include "trafokern/number_helpers.h"
#include "trafokern/polynom.h"

using trafokern::AppendLittleEndian;
using trafokern::GetLittleEndian;

namespace {

constexpr const char* kReadError = " CXPolynom::read_bin: Error while reading file\n";

// Reads one little-endian value; false when the stream has no more bytes.
template <class T>
bool Read(std::istream& in, T& value) {
    unsigned char bytes[sizeof(T)];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
    GetLittleEndian(bytes, value);
    return true;
}

// count coefficients, read in pieces so that a record claiming more than
// the stream holds fails at the stream's end, not at an allocation of the
// claimed size.
bool ReadCoefficients(std::istream& in, std::size_t count, std::vector<double>& out) {
    constexpr std::size_t kPiece = 4096;
    unsigned char bytes[kPiece * sizeof(double)];
    while (out.size() < count) {
        const std::size_t piece = std::min(kPiece, count - out.size());
        if (!in.read(reinterpret_cast<char*>(bytes), piece * sizeof(double))) return false;
        for (std::size_t i = 0; i < piece; ++i) {
            double value;
            GetLittleEndian(bytes + i * sizeof(double), value);
            out.push_back(value);
        }
    }
    return true;
}

}  // namespace

int CXPolynom::ReadBin(std::istream* in) {
    std::int32_t m = 0;
    std::int32_t n = 0;
    double x0 = 0;
    double y0 = 0;
    if (!in || !Read(*in, m) || !Read(*in, n) || !Read(*in, x0) || !Read(*in, y0) || m < 1 ||
        n < 1) {
        std::fputs(kReadError, stderr);
        return 1;
    }
    std::vector<double> parameter;
    try {
        if (!ReadCoefficients(*in, static_cast<std::size_t>(m) * static_cast<std::size_t>(n),
                              parameter)) {
            std::fputs(kReadError, stderr);
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fputs(" CXPolynom::read_bin: Error while mem-allocating\n", stderr);
        return 1;
    }
    m_m = m;
    m_n = n;
    m_x0 = x0;
    m_y0 = y0;
    m_parameter.swap(parameter);
    return 0;
}

int CXPolynom::WriteBin(std::ostream* out) {
    std::string record;
    AppendLittleEndian<std::int32_t>(record, m_m);
    AppendLittleEndian<std::int32_t>(record, m_n);
    AppendLittleEndian(record, m_x0);
    AppendLittleEndian(record, m_y0);
    for (double c : m_parameter) AppendLittleEndian(record, c);
    if (!out || !out->write(record.data(), static_cast<std::streamsize>(record.size()))) {
        std::fputs(" CXPolynom::write_bin: Error while writing file\n", stderr);
        return 1;
    }
    return 0;
}

int CXPolynom::ReadBin(wxString) {
    return 0;
}

int CXPolynom::WriteBin(wxString, wxString) {
    return 0;
}

void CXPolynom::GetPolyStruct(std::int32_t** out, double unit) const {
    auto values = std::make_unique<std::int32_t[]>(m_parameter.size());
    for (std::size_t k = 0; k < m_parameter.size(); ++k) {
        const int value = RoundQuotient(m_parameter[k], unit);
        // RoundQuotient gives INT_MIN for every quotient out of range; the
        // files would otherwise carry a wrapped value.
        if (value == INT_MIN && std::floor(m_parameter[k] / unit + 0.5) != INT_MIN)
            throw new CXKvException("coefficient out of range for integer scaling", 1);
        values[k] = value;
    }
    *out = values.release();
}
