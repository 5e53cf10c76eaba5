/*
 * Compiles shader programs and keeps triangles in OpenGL ES buffers; a context must be current
 * throughout. The constructor of Triangles records in a vertex array how vertices are read and
 * which index buffer goes with them. setVertices and setIndices then fill the buffers, and draw
 * depends on the index width that setIndices last chose.
 */
#include "platform/render/gl.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace vetla::gl {
namespace {

void attachShader(GLuint program, GLenum kind, const std::string& source) {
  // GLSL wants the version line before all else, so it is put in front here, and source must not
  // bring its own.
  const std::array lines{"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, lines.size(), lines.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> problem{};
  glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
  glAttachShader(program, shader);
  // This only marks the shader, which lives on while it is attached to the program. It comes
  // before the throw so that one that failed is marked too.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader would not compile: ") + problem.data());
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

bool mentions(GLenum description, std::string_view word) {
  return std::string_view(reinterpret_cast<const char*>(glGetString(description))).find(word) != std::string_view::npos;
}

}  // namespace

bool isSoftware() { return mentions(GL_RENDERER, "llvmpipe") || mentions(GL_RENDERER, "softpipe"); }

bool hasExtension(std::string_view name) { return mentions(GL_EXTENSIONS, name); }

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
  // Counted before compiling, so programs that fail are counted too.
  ++compiled_;
  attachShader(name_, GL_VERTEX_SHADER, vertexSource);
  attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> problem{};
  glGetProgramInfoLog(name_, problem.size(), nullptr, problem.data());
  throw std::runtime_error(std::string("A shader would not link: ") + problem.data());
}

std::size_t Attribute::bytes() const {
  switch (type) {
    case GL_FLOAT: return width * sizeof(GLfloat);
    case GL_SHORT:
    case GL_UNSIGNED_SHORT: return width * sizeof(GLushort);
    case GL_INT_2_10_10_10_REV:
    case GL_UNSIGNED_INT_2_10_10_10_REV: return sizeof(GLuint);  // All four in one.
    default: return width;
  }
}

Triangles::Triangles(std::span<const Attribute> attributes) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto stride = GLsizei(std::accumulate(attributes.begin(), attributes.end(), std::size_t(0),
                                              [](std::size_t sum, const Attribute& one) { return sum + one.bytes(); }));
  // Attributes lie one after another without padding, in the order of their locations: three
  // floats, a packed word and two floats start at 0, 12 and 16, with a stride of 24.
  std::size_t offset = 0;
  for (GLuint location = 0; location < attributes.size(); ++location) {
    const Attribute& attribute = attributes[location];
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.width, attribute.type, attribute.normalized ? GL_TRUE : GL_FALSE, stride,
                          byteOffset(offset));
    offset += attribute.bytes();
  }
}

void Triangles::setVertices(std::span<const std::byte> vertices, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
}

void Triangles::setIndices(std::span<const GLuint> indices, GLenum usage) {
  // The binding of the index buffer belongs to the vertex array, so without this the data would go
  // into the buffer of whichever one was bound last.
  glBindVertexArray(layout_);
  // An index of 65535 still fits in 16 bits; a single 65536 makes the whole buffer 32 bits wide.
  if (std::ranges::any_of(indices, [](GLuint index) { return index > std::numeric_limits<GLushort>::max(); })) {
    indexType_ = GL_UNSIGNED_INT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    return;
  }
  indexType_ = GL_UNSIGNED_SHORT;
  const std::vector<GLushort> narrow(indices.begin(), indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, narrow.size() * sizeof(GLushort), narrow.data(), usage);
}

void Triangles::draw(int firstIndex, int indexCount) const {
  glBindVertexArray(layout_);
  const std::size_t indexBytes = indexType_ == GL_UNSIGNED_SHORT ? sizeof(GLushort) : sizeof(GLuint);
  // OpenGL wants the start in bytes: index 300 is at 600 with short indices and at 1200 with long
  // ones.
  glDrawElements(GL_TRIANGLES, indexCount, indexType_, byteOffset(firstIndex * indexBytes));
}

}  // namespace vetla::gl
