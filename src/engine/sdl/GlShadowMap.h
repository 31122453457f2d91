#pragma once
// The directional light's shadow map, drawn as seldom as it can be. Casters that stay where
// they are go into a still map, drawn once for as long as the light and they stay put; a
// caster seen moving (a door that swings, a part being carried) leaves the still map and is
// drawn every frame over a copy of it, so a scene with one small moving thing costs a copy and
// a few draws a frame rather than every caster again. A caster that appears or goes away, or a
// still one that starts to move, has the still map drawn again; a moving one that has kept
// still for a second goes back into it. A new light (or map size) starts over.
//
// Glass slots of a caster let the light through; a still caster whose slots change between
// glass and solid has the still map drawn again.
//
// A still caster that moves less than the tolerance (every corner of its box stays within it)
// keeps its place in the still map: at low quality the radio's little bounce then costs
// nothing.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderQueue.h"
#include "engine/sdl/GlProgram.h"

namespace engine {

class GlResources;
class Mesh;
class MeshRenderer;

class GlShadowMap {
 public:
  GlShadowMap() = default;
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Needs the GL context current. False with `error` set when the depth program or the
  // framebuffer cannot be made. `precise`: 24-bit depth, else 16 (half the memory; enough for
  // a room).
  bool Init(int size, bool precise, std::string* error);
  // A map of another size or precision (everything is drawn again).
  bool Resize(int size, bool precise);
  int Size() const { return size_; }

  // Brings the map up to date for `casters` seen by `lightViewProjection`, letting still
  // casters move by up to `tolerance` metres; returns the texture to sample. Counts the draw
  // calls it made into `drawCalls`.
  GLuint Update(const std::vector<const MeshDraw*>& casters, const glm::mat4& lightViewProjection,
                float tolerance, GlResources& resources, int& drawCalls);

  // Frames that drew the still map, and frames that drew moving casters (for the benchmarks).
  int StillPasses() const { return stillPasses_; }
  int MovingPasses() const { return movingPasses_; }
  size_t MovingCount() const { return moving_.size(); }

 private:
  struct Target {
    GLuint texture = 0;
    GLuint framebuffer = 0;
  };
  struct Still {
    const MeshRenderer* renderer;
    uint64_t mesh;
    uint64_t glass;  // GlassSlots when it was drawn
    glm::mat4 world;
  };
  struct Moving {
    const MeshRenderer* renderer;
    glm::mat4 world;  // where it was last frame
    int stillFrames;  // frames it has not moved since
  };
  // Frames a moving caster must keep still to go back into the still map.
  static constexpr int kSettleFrames = 60;

  bool Make(Target& target);
  static void Free(Target& target);
  void Begin(const Target& target, bool clear);
  void Draw(const MeshDraw& d, GlResources& resources, int& drawCalls);
  Moving* FindMoving(const MeshRenderer* renderer);
  // One bit per submesh (the first 64) whose slot's material is drawn transparent.
  static uint64_t GlassSlots(const MeshDraw& d);
  static bool Moved(const Mesh& mesh, const glm::mat4& then, const glm::mat4& now, float tolerance);

  GlProgram program_;
  GLint model_ = -1;
  GLint lightViewProjection_ = -1;
  int size_ = 0;
  bool precise_ = true;
  Target still_;
  Target live_;  // the still map plus the moving casters; made when something moves
  glm::mat4 light_{0.0f};
  bool stillValid_ = false;
  std::vector<Still> stillCasters_;           // sorted by renderer
  std::vector<Moving> moving_;                // sorted by renderer
  std::vector<const MeshDraw*> movingDraws_;  // this frame's moving casters
  int stillPasses_ = 0;
  int movingPasses_ = 0;
};

}  // namespace engine
