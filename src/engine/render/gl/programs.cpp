/*
 * Turns shader sources and feature bits into linked programs and keeps each for later use. Use
 * looks up the pair of source and features; on a miss Build writes the defines, compiles both
 * stages, links them, and sets the texture units and uniform places once. A failure to compile or
 * link throws before anything is stored.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

std::string Defines(uint32_t features) {
  // The place of a name is the number of its bit in Feature, so the two must keep the same order.
  // Features 33, bits 0 and 5, define TEXTURED and FOGGED.
  constexpr std::array kNames = {"TEXTURED", "SHADOWED", "GLOSSY", "LAMPLIT", "BLENDED", "FOGGED", "LAYERED"};
  std::string defines;
  for (size_t bit = 0; bit < kNames.size(); ++bit) {
    if (features >> bit & 1) defines += fmt::format("#define {}\n", kNames[bit]);
  }
  return defines;
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL wants the version line first, and the defines must precede the prelude and body that may
  // test them.
  const std::string text = fmt::format("#version 300 es\n{}{}{}", defines, kShaderPrelude, body);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lives on until the program goes

  // The status can still be asked for after the delete, since a shader that is attached is only
  // marked for deletion.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
}

Program Build(const ShaderSource& source, uint32_t features) {
  Program program;
  const GLuint id = program.handle;
  const std::string defines = Defines(features);
  Attach(id, GL_VERTEX_SHADER, defines + (source.drawsMeshes ? "#define MESH_VERTEX\n" : ""), source.vertex);
  Attach(id, GL_FRAGMENT_SHADER, defines, source.fragment);
  Link(id);

  // glUniform1i writes to the program in use, so the new one must be current here. A uniform that
  // the variant lacks has place -1, which GL ignores.
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(id, "shadowMap"), kShadowUnit);
  glUniform1i(glGetUniformLocation(id, "layer"), kLayerUnit);
  // Unlike a uniform's place of -1, a missing block's index would be a GL error if passed on.
  if (const GLuint block = glGetUniformBlockIndex(id, "View"); block != GL_INVALID_INDEX) {
    glUniformBlockBinding(id, block, kViewBlock);
  }
  program.tint = glGetUniformLocation(id, "tint");
  program.tiling = glGetUniformLocation(id, "tiling");
  program.material = glGetUniformLocation(id, "material");
  program.placement = glGetUniformLocation(id, "placement");
  return program;
}

}  // namespace

// The key holds the address of the source, not its text, so a source must stay where it is.
// References returned earlier stay valid, as a std::map does not move its entries when it grows.
const Program& Programs::Use(const ShaderSource& source, uint32_t features) {
  auto found = built_.find({&source, features});
  if (found == built_.end())
    found = built_.emplace(std::pair(&source, features), Build(source, features)).first;
  // Skipping the call relies on programs being switched through here alone: after a glUseProgram
  // elsewhere, inUse_ would no longer tell what is current.
  if (inUse_ != &found->second) glUseProgram(found->second.handle);
  inUse_ = &found->second;
  return *inUse_;
}

}  // namespace engine::gl
