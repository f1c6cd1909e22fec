// The two quasigeoid models and what tells their files apart: file name,
// class names in messages and the xxHash32 text of the one accepted file.
#pragma once

namespace kvgeoidlib {

struct GcgModel {
    const char* file_name;        // "GCG2016": the grid file, without extension
    const char* grid_file_class;  // names the model in the hash mismatch message
    const char* geoid_class;      // names the model in the load failure message
    const char* expected_hash;    // lower-case hexadecimal, no leading zeros
};

extern const GcgModel kGcg2011Model;
extern const GcgModel kGcg2016Model;

}  // namespace kvgeoidlib
