/*
 * Builds a program from two shader bodies: each stage is compiled and attached, then both are
 * linked. Compile results are not tested one by one, because a stage that failed makes the link
 * fail too. The link status therefore decides, and the messages gathered on the way go into the
 * error.
 */
#include "runtime/host/gl/Program.h"

#include <array>
#include <string>

#include "runtime/core/Error.h"

namespace Runtime::Gl {
namespace {

/// Returns what the compiler has to say.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // The version directive has to come before all else, so the defines follow it. The bodies in
  // Shaders.cpp open with a line break, which ends the last define.
  const std::string text = fmt::format("#version 300 es\n{}{}", defines, body);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  // Zeroed, so that no message reads as an empty string. Longer messages are cut to 1023
  // characters and a terminator.
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // An attached shader is only marked for deletion here; it goes when the program does.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(const ShaderSource& source, std::string_view defines) : _name(glCreateProgram()) {
  const std::string remarks = Attach(_name, GL_VERTEX_SHADER, defines, source.vertex) +
                              Attach(_name, GL_FRAGMENT_SHADER, defines, source.fragment);
  glLinkProgram(_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
  // The destructor does not run for an object whose constructor throws, so the program has to be
  // deleted here.
  glDeleteProgram(_name);
  throw Error("A shader does not compile: {}{}", remarks, log.data());
}

}  // namespace Runtime::Gl
