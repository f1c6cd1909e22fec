// Loading and releasing the model: every return value, the state a load
// leaves behind and the files it keeps open.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model_test_support.h"

namespace {

using agency_model::Model;
using agency_model::StandardModel;

// Writes variants of the model files into a scratch directory, loads them and compares the two
// return values with the state left behind. Whether a model is loaded is inferred from a height
// request, and files still held are found by counting entries in /proc/self/fd and lines in
// /proc/self/maps, so the tests need a Linux-style /proc. The descriptor count includes the one
// the directory walk opens itself, so only the difference between two counts has meaning.
int OpenDescriptors() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

// Mappings of the file at a canonical path in this process.
int MappingsOf(const std::string& canonical) {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    // The path is the last field of a maps line, so comparing the line's end is enough. The kernel
    // lists resolved paths, hence the canonical form.
    for (std::string line; std::getline(maps, line);)
        if (line.size() >= canonical.size() &&
            line.compare(line.size() - canonical.size(), canonical.size(), canonical) == 0)
            ++count;
    return count;
}

bool ModelLoaded() {
    // Status 6 is the answer without a model. Any other status counts as loaded, even 5 for a
    // point that no tile covers, as with the one-tile models below.
    return HeightAt(3501500.5, 5800500.5).status != 6;
}

class Loading : public AgencyModelTest {};

TEST_F(Loading, EveryReturnValueFromTheFixtureVariants) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> prepare;  // writes the files at an index path
        int returnVal, systemVal;
    };
    auto write = [](Model m) {
        // The lambda keeps its own copy of the model, so it stays valid after the argument is
        // gone.
        return [m](const std::string& index) { agency_model::Write(m, index); };
    };
    // SystemVal follows the size of the first key: 99999999 gives 1, and one more gives 2.
    auto keyed = [](int32_t key) {
        Model m;
        m.tiles.push_back(agency_model::ConstantTile(key, 7));
        return m;
    };
    Model mismatch = StandardModel();
    mismatch.dataHeaderMatches = false;
    Model noIndexHeader = StandardModel();  // the data header is then never read
    noIndexHeader.indexHeader = false;
    noIndexHeader.dataHeaderMatches = false;
    Model headerOnly;
    const std::vector<Case> cases = {
        {"standard model", write(StandardModel()), 0, 1},
        {"first key 99999999", write(keyed(99999999)), 0, 1},
        {"first key 100000000", write(keyed(100000000)), 0, 2},
        {"index without header record", write(noIndexHeader), 0, 1},
        {"data header does not pair", write(mismatch), 3, 0},
        {"index holds only the header", write(headerOnly), 4, 0},
        {"empty index",
         [](const std::string& index) {
             // Both files are written whole first, so the emptied one is the only fault.
             agency_model::Write(StandardModel(), index);
             WriteBytes(index, "");
         },
         4, 0},
        {"empty data file",
         [](const std::string& index) {
             agency_model::Write(StandardModel(), index);
             WriteBytes(agency_model::DataPath(index), "");
         },
         4, 0},
        {"missing data file",
         [](const std::string& index) {
             agency_model::Write(StandardModel(), index);
             std::filesystem::remove(agency_model::DataPath(index));
         },
         1, 0},
        {"missing index", [](const std::string& index) { std::filesystem::remove(index); }, 2, 0},
        {"index shorter than one record",
         [](const std::string& index) {
             agency_model::Write(StandardModel(), index);
             // Eight bytes are half of a 16-byte index record: not empty, which would give 4, but
             // too short to read.
             WriteBytes(index, std::string(8, '\0'));
         },
         5, 0},
        {"data file shorter than its header",
         [](const std::string& index) {
             agency_model::Write(StandardModel(), index);
             WriteBytes(agency_model::DataPath(index), std::string(8, '\0'));
         },
         5, 0},
    };
    for (const Case& c : cases) {
        // The cases share one directory and files carry over. When the missing index is tried, the
        // case before it has already removed the data file, so code 2 also shows that the index is
        // reported first.
        c.prepare(IndexPath());
        testing::internal::CaptureStderr();
        const TGitterParams r = Load(IndexPath());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.ReturnVal, c.returnVal) << c.what;
        EXPECT_EQ(r.SystemVal, c.systemVal) << c.what;
        EXPECT_EQ(ModelLoaded(), c.returnVal == 0) << c.what;
        EXPECT_EQ(err.find("ostavdgm.dll") != std::string::npos, c.returnVal == 5)
            << c.what << ": " << err;
        // Releases the model so that the next case starts without one.
        pGitterEnde();
    }
}

TEST_F(Loading, NoPathLeavesTheLoadedModelAsItWas) {
    ASSERT_EQ(WriteAndLoad(StandardModel()).ReturnVal, 0);
    // The cast gives both list entries one type, which the deduced list needs.
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        // Presetting -1 proves that both fields are written even when no path is given.
        TGitterParams r{-1, -1};
        pGitterParams(path, &r);
        EXPECT_EQ(r.ReturnVal, 2);
        EXPECT_EQ(r.SystemVal, 0);
        EXPECT_TRUE(ModelLoaded());
    }
    pGitterParams(IndexPath().c_str(), nullptr);  // returns at once
    EXPECT_TRUE(ModelLoaded());
}

// The data path replaces the last four characters; a shorter path has none.
TEST_F(Loading, IndexPathTooShortForADataPath) {
    const std::string cwd = std::filesystem::current_path();
    // The path must be just two characters long, so the test works from inside the scratch
    // directory.
    ASSERT_EQ(chdir(m_dir.path().c_str()), 0);
    // 32 bytes make two full records, so the index is neither empty nor short and the missing data
    // path decides the result.
    WriteBytes("ab", std::string(32, '\1'));
    const int before = OpenDescriptors();
    const TGitterParams r = Load("ab");
    EXPECT_EQ(r.ReturnVal, 1);
    EXPECT_EQ(OpenDescriptors(), before);
    // The working directory belongs to the whole process, so later tests would otherwise start in
    // the scratch directory.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

TEST_F(Loading, ALoadReleasesTheModelBeforeIt) {
    agency_model::Write(StandardModel(), IndexPath());
    // Resolved while the file exists, because canonical fails on a missing path.
    const std::string data =
        std::filesystem::canonical(agency_model::DataPath(IndexPath())).string();
    const int before = OpenDescriptors();
    ASSERT_EQ(Load(IndexPath()).ReturnVal, 0);
    // No release in between: the second load must drop the first model itself, or a second mapping
    // or descriptor would show in the counts.
    ASSERT_EQ(Load(IndexPath()).ReturnVal, 0);
    // One data file, held by the model: mapped, or open for the stream reads.
    EXPECT_EQ(MappingsOf(data), kStreamReads ? 0 : 1);
    // A mapping outlives its descriptor, so the mapped build ends with as many open descriptors as
    // before.
    EXPECT_EQ(OpenDescriptors(), before + (kStreamReads ? 1 : 0));
    EXPECT_EQ(HeightAt(3500120.9, 5800340.2).status, 0);

    // A failed load leaves nothing open and nothing loaded.
    std::filesystem::remove(agency_model::DataPath(IndexPath()));
    EXPECT_EQ(Load(IndexPath()).ReturnVal, 1);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(MappingsOf(data), 0);
    EXPECT_FALSE(ModelLoaded());
}

TEST_F(Loading, ReleaseIsHarmlessTwiceAndWithoutModel) {
    EXPECT_EQ(pGitterEnde(), 0);
    ASSERT_EQ(WriteAndLoad(StandardModel()).ReturnVal, 0);
    EXPECT_EQ(pGitterEnde(), 0);
    EXPECT_EQ(pGitterEnde(), 0);
    EXPECT_FALSE(ModelLoaded());
}

}  // namespace
