// An exception that carries only a text. Failures that are passed on without
// their code use it, so the handle can tell them from a kvdgm_ex.
#pragma once

#include <exception>
#include <string>

namespace kvdgm {

class message_error : public std::exception {
  public:
    explicit message_error(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

  private:
    std::string text_;
};

}  // namespace kvdgm
