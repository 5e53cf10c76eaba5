#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// Owners of OpenGL's objects. Each needs a current context for all its life.
namespace vetla::gl {

template <auto generate, auto release>
class Name {
 public:
  Name() { generate(1, &name_); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Name() { release(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
 public:
  /// The sources leave out their `#version` line.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use() const { glUseProgram(name_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

  /// How many have been compiled so far: each wakes the driver's compiler if it has been let go of.
  static unsigned compiledSoFar() { return compiled_; }

 private:
  static inline unsigned compiled_ = 0;
  GLuint name_;
};

/// One of a vertex's members, as a shader reads it.
struct Attribute {
  int width = 0;
  GLenum type = GL_FLOAT;
  bool normalized = false;  ///< Whole numbers read as 0 to 1, or as -1 to 1 when they have a sign.

  std::size_t bytes() const;
};

/// Indexed triangles, their vertices made of the attributes given.
class Triangles {
 public:
  /// In the order of their locations and of the vertex's members.
  explicit Triangles(std::span<const Attribute> attributes);

  void setVertices(std::span<const std::byte> vertices, GLenum usage);
  /// Kept as 16 bits each where every index fits in them, in half the room.
  void setIndices(std::span<const GLuint> indices, GLenum usage);
  void draw(int firstIndex, int indexCount) const;

 private:
  VertexArray layout_;
  Buffer vertices_, indices_;
  GLenum indexType_ = GL_UNSIGNED_INT;
};

/// Whether the processor does the drawing, for want of a graphics card.
bool isSoftware();
bool hasExtension(std::string_view name);

inline void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace vetla::gl
