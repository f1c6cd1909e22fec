// The library's own exception: a text and a code.
#pragma once

#include <exception>
#include <string>

namespace kvdgm {

class kvdgm_ex : public std::exception {
  public:
    kvdgm_ex(std::string text, int code) : text_(std::move(text)), code_(code) {}
    const char* what() const noexcept override { return text_.c_str(); }
    int code() const noexcept { return code_; }

  private:
    std::string text_;
    int code_;
};

}  // namespace kvdgm
