#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

// Owns one name that the driver gave out.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &name_); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

// Where each kind of texture is bound.
enum TextureUnit { kMainUnit, kShadowUnit, kDepthUnit, kFirstPropertyUnit };

inline void BindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// These two set up the bound texture.
inline void SetFilters(GLint shrinking, GLint growing) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
}
inline void SetWrap(GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Points an attribute at the bound buffer. Bytes count as 0..1.
inline void SetAttribute(GLuint location, int size, GLenum type, int stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

}  // namespace engine::gl
