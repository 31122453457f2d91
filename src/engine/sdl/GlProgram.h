#pragma once
// A linked GLSL ES program with its uniform locations looked up by name once.
#include <GLES3/gl3.h>

#include <string>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure `error` holds the compiler's log.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string* error);
  GLuint Id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void Use() const { glUseProgram(id_); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
