#include "agency_model_writer.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace agency_model {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Create(const std::string& path) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + path);
    return f;
}

void PutInt32(std::FILE* f, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16),
                                static_cast<unsigned char>(u >> 24)};
    std::fwrite(b, 1, 4, f);
}

void PutInt16(std::FILE* f, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    const unsigned char b[2] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8)};
    std::fwrite(b, 1, 2, f);
}

void PutRecord(std::FILE* f, int32_t a, int32_t b, int32_t c, int32_t d) {
    PutInt32(f, a);
    PutInt32(f, b);
    PutInt32(f, c);
    PutInt32(f, d);
}

}  // namespace

Tile GridTile(int32_t key, int32_t spacing, const std::function<int16_t(int, int)>& value) {
    Tile t;
    t.key = key;
    t.spacing = spacing;
    const int n = kConstantSpacing / spacing;
    t.nodes.resize(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) t.nodes[static_cast<size_t>(i) * n + j] = value(i, j);
    return t;
}

Tile ConstantTile(int32_t key, int32_t heightMetres) {
    Tile t;
    t.key = key;
    t.spacing = kConstantSpacing;
    t.constHeight = heightMetres;
    return t;
}

int16_t RampValue(int i, int j) {
    return static_cast<int16_t>(1000 + 3 * i + 7 * j);
}

Model StandardModel() {
    Model m;
    m.tiles.push_back(GridTile(35005800, 1000, RampValue));
    m.tiles.push_back(GridTile(35005801, 1000, [](int i, int j) {
        return i == 50 || i == 51 ? kNoData : RampValue(i, j);
    }));
    m.tiles.push_back(ConstantTile(35015800, 42));
    return m;
}

std::string DataPath(const std::string& indexPath) {
    return indexPath.substr(0, indexPath.size() - 4) + ".dat";
}

void Write(const Model& model, const std::string& indexPath) {
    File index = Create(indexPath);
    File data = Create(DataPath(indexPath));
    const int32_t pairA = kHeaderA & kHeaderB;
    const int32_t pairB = model.dataHeaderMatches ? kHeaderA ^ kHeaderB : ~(kHeaderA ^ kHeaderB);
    PutRecord(data.get(), 0, pairA, pairB, 0);
    if (model.indexHeader) PutRecord(index.get(), 0, kHeaderA, kHeaderB, 0);

    int64_t next = 16;
    for (const Tile& t : model.tiles) {
        const int64_t byte = t.byte >= 0 ? t.byte : next;
        PutRecord(index.get(), t.key, t.spacing, t.constHeight, static_cast<int32_t>(byte / 2));
        if (fseeko(data.get(), static_cast<off_t>(byte), SEEK_SET) != 0)
            throw std::runtime_error("cannot position in " + DataPath(indexPath));
        PutRecord(data.get(), t.headerKey ? t.headerKey : t.key, t.spacing, 0, 0);
        for (int16_t v : t.nodes) PutInt16(data.get(), v);
        next = byte + 16 + 2 * static_cast<int64_t>(t.nodes.size());
    }
    if (std::ferror(index.get()) || std::ferror(data.get()))
        throw std::runtime_error("cannot write " + indexPath);
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "agency_model_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
    m_path = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace agency_model
