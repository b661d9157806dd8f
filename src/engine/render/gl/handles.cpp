/*
 * Makes and deletes OpenGL objects behind one owning type: the kind given at construction picks
 * the call that makes the name, and the same kind later picks the matching delete. Moves therefore
 * carry kind and name together.
 */
#include "engine/render/gl/handles.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Handle::Handle(Kind kind) : kind_(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
    case Kind::Query: glGenQueries(1, &id_); break;
    case Kind::Sampler: glGenSamplers(1, &id_); break;
  }
}

Handle::~Handle() {
  // A handle that was moved from holds 0, so destroying it makes no GL call and needs no current
  // context.
  if (id_ == 0) return;
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
    case Kind::Query: glDeleteQueries(1, &id_); break;
    case Kind::Sampler: glDeleteSamplers(1, &id_); break;
  }
}

}  // namespace engine::gl
