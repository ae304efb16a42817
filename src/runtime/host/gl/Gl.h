/*
 * Move-only owners for OpenGL object names: one template takes the matching generate and delete
 * functions as arguments, so each alias below is a distinct type that frees its name with the
 * right call.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// Owners of OpenGL objects. They live no longer than the context they were made in.
namespace Runtime::Gl {

template <auto Generate, auto Delete>
class Name {
 public:
  // The name is made at once, so the context has to be current when an owner is constructed, even
  // as a plain member.
  Name() { Generate(1, &_name); }
  // The source is left with 0, which the delete functions ignore. Declaring the moves also rules
  // out copies, so a name has one owner.
  Name(Name&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  // After the swap, the old name goes when `other` is destroyed; for a temporary that is the end
  // of the statement.
  Name& operator=(Name&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~Name() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool isEnabled) {
  isEnabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace Runtime::Gl
