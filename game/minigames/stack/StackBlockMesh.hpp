#pragma once
// The look of a stack block: a box seen from above at an angle, its three visible faces in the block's
// left, top and right colours, each edge drawn in ink as a band of the same width in the world whatever
// the block's size (a block cut thin keeps thin outlines).
//
// Vertex layout of the box: 0-3 the face seen on the left (+z), 4, 5, 8, 9 the top, 16-19 the face seen on
// the right (-x); the other faces are transparent black, never drawn. The ink bands follow from 24 on.
#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace petnook::stack_mesh {

inline constexpr int kBoxVertices = 24;
inline constexpr float kEdgeWidth = 0.07f;  // world units

struct FaceColours {
  engine::Color left, top, right;
};

// The three face colours of a gradient colour: left 0.85, top 1.25, right (1 - its grey value) times it.
FaceColours FromColour(engine::Color c);

// (Re)builds `mesh` for a block whose world size is `worldSize` (its lossy scale).
void Build(engine::Mesh& mesh, engine::Vector3 worldSize, const FaceColours& colours);

}  // namespace petnook::stack_mesh
