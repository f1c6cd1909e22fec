// The parameter record of a height model, which is also its key in the
// process-wide registry of its family.
#pragma once

#include <cstdint>
#include <string>

namespace veskar {

class ModelParams {
  public:
    // A null param is keyed as "-1".
    ModelParams(std::int32_t type, std::int32_t id, double value, const char* param);
    virtual ~ModelParams();

    // Type, id, value (==) and param (byte for byte); the status is no part
    // of the key.
    bool SameKey(const ModelParams& other) const;

    // -1 as built, -2 while the model opens its data or when that failed,
    // 0 usable.
    std::int32_t status = -1;
    std::int32_t type;
    std::int32_t id;
    double value;
    std::string param;
};

class NHModelParams : public ModelParams {
  public:
    using ModelParams::ModelParams;
};

class GeoidParams : public ModelParams {
  public:
    using ModelParams::ModelParams;
};

}  // namespace veskar
