#pragma once

#include <cstdint>
#include <utility>

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program, Query, Sampler };

/// Owns one OpenGL object. The context must be current when it is made and when it goes.
class Handle {
 public:
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    return *this;
  }
  ~Handle();

  operator uint32_t() const { return id_; }

 private:
  Kind kind_;
  uint32_t id_ = 0;
};

}  // namespace engine::gl
