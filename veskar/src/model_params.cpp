/*
 * Builds parameter records and compares them as registry keys, in which a null param and "-1" are
 * the same.
 */
#include "model_params.h"

namespace veskar {

ModelParams::ModelParams(std::int32_t type_, std::int32_t id_, double value_, const char* param_)
    : type(type_), id(id_), value(value_), param(param_ ? param_ : "-1") {}

ModelParams::~ModelParams() = default;

// A NaN value equals no record, not even itself.
bool ModelParams::SameKey(const ModelParams& other) const {
    return type == other.type && id == other.id && value == other.value && param == other.param;
}

}  // namespace veskar
