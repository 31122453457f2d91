#pragma once
// The GLSL ES 3.00 sources of the 3D renderer.
namespace engine::shaders {

// Lit and unlit surfaces: vertex positions, normals and uvs; one directional light with a
// shadow map, hemisphere ambient and a studio-like environment for reflections.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// The same at low quality: fewer instructions for rasterisers that run on the CPU.
extern const char* const kSurfaceFragmentLow;
// Low quality for matte materials: lit per vertex, shadowed per pixel.
extern const char* const kSurfaceVertexLowMatte;
extern const char* const kSurfaceFragmentLowMatte;
// Depth only, from the light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Lines: world positions with a colour per vertex, unlit.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace engine::shaders
