// The height library's failures that are no file or argument error of the
// standard library: a message of their own, read through what().
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace kvgeoidlib {

class GeoidError : public std::exception {
  public:
    explicit GeoidError(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

  private:
    std::string text_;
};

}  // namespace kvgeoidlib
