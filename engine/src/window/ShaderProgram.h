#pragma once

#include <string>

#include "Gl.h"

namespace engine {

// A linked vertex and fragment shader pair.
class ShaderProgram {
 public:
  // Throws WindowError with the compiler's log when either stage does not build.
  ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
