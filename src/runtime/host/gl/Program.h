#pragma once

#include <span>
#include <string_view>

#include "runtime/core/Math.h"
#include "runtime/host/gl/Gl.h"

namespace Runtime::Gl {

struct ShaderSource {
  std::string_view vertex, fragment;
};

/// A linked pair of shaders. Uniforms are set on the program in use; unknown ones are ignored.
class Program {
 public:
  /// `defines` goes in front of both. Throws with the driver's message when they do not compile.
  Program(const ShaderSource& source, std::string_view defines);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }

  void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, std::span<const Vec4> values) const {
    glUniform4fv(Find(uniform), values.size(), &values.front().x);
  }
  void Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

  GLuint _name;
};

}  // namespace Runtime::Gl
