#include "game/minigames/stack/StackBlockMesh.hpp"

#include <algorithm>
#include <cmath>

namespace petnook::stack_mesh {
namespace {
using engine::Color;
using engine::Vector3;

const Color kInk = Color::Hex(0x5A4232);

Color scaled(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1}; }

// One face of the unit box: its centre, the two axes across it, where its four corners go in the box's
// layout (corners in the order (-u,-v), (+u,-v), (-u,+v), (+u,+v)), and which of its edges carry ink.
struct Face {
  Vector3 centre, u, v;
  int corners[4];
  bool bandUMin, bandUMax, bandVMin, bandVMax;
};

// The left face carries the front corner's edge, so the right face leaves it; the top edges of the sides
// belong to the top.
const Face kLeft{{0, 0, 0.5f}, {1, 0, 0}, {0, 1, 0}, {1, 0, 3, 2}, true, true, true, false};
const Face kTop{{0, 0.5f, 0}, {1, 0, 0}, {0, 0, 1}, {5, 4, 9, 8}, true, true, true, true};
const Face kRight{{-0.5f, 0, 0}, {0, 0, 1}, {0, 1, 0}, {19, 16, 18, 17}, true, false, true, false};
// The faces never seen fill the rest of the layout.
const Face kHidden[] = {
    {{0, 0, -0.5f}, {1, 0, 0}, {0, 1, 0}, {6, 7, 10, 11}, false, false, false, false},
    {{0, -0.5f, 0}, {1, 0, 0}, {0, 0, 1}, {12, 13, 14, 15}, false, false, false, false},
    {{0.5f, 0, 0}, {0, 0, 1}, {0, 1, 0}, {20, 21, 22, 23}, false, false, false, false},
};

float axisSize(Vector3 size, Vector3 axis) { return std::abs(axis.x) * size.x + std::abs(axis.y) * size.y + std::abs(axis.z) * size.z; }

Vector3 at(const Face& f, float u, float v) { return f.centre + f.u * u + f.v * v; }

void quad(engine::Mesh& m, const Face& f, float u0, float u1, float v0, float v1, Color c) {
  const int base = m.vertexCount();
  for (Vector3 p : {at(f, u0, v0), at(f, u1, v0), at(f, u0, v1), at(f, u1, v1)}) {
    m.vertices.push_back(p);
    m.colors.push_back(c);
  }
  m.triangles.insert(m.triangles.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
}

void face(engine::Mesh& m, const Face& f, Vector3 worldSize, Color colour) {
  // Band widths in the face's own units, so they are kEdgeWidth wide in the world.
  const float bu = std::min(0.45f, kEdgeWidth / std::max(1e-4f, axisSize(worldSize, f.u)));
  const float bv = std::min(0.45f, kEdgeWidth / std::max(1e-4f, axisSize(worldSize, f.v)));
  const float u0 = -0.5f + (f.bandUMin ? bu : 0), u1 = 0.5f - (f.bandUMax ? bu : 0);
  const float v0 = -0.5f + (f.bandVMin ? bv : 0), v1 = 0.5f - (f.bandVMax ? bv : 0);
  const Vector3 inner[4] = {at(f, u0, v0), at(f, u1, v0), at(f, u0, v1), at(f, u1, v1)};
  for (int i = 0; i < 4; ++i) {
    m.vertices[static_cast<size_t>(f.corners[i])] = inner[i];
    m.colors[static_cast<size_t>(f.corners[i])] = colour;
  }
  const int* c = f.corners;
  m.triangles.insert(m.triangles.end(), {c[0], c[2], c[3], c[0], c[3], c[1]});
  // The bands lie beside the face, never over it, so no two shapes of the same plane overlap.
  if (f.bandUMin) quad(m, f, -0.5f, u0, -0.5f, 0.5f, kInk);
  if (f.bandUMax) quad(m, f, u1, 0.5f, -0.5f, 0.5f, kInk);
  if (f.bandVMin) quad(m, f, u0, u1, -0.5f, v0, kInk);
  if (f.bandVMax) quad(m, f, u0, u1, v1, 0.5f, kInk);
}
}  // namespace

FaceColours FromColour(Color c) {
  const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {scaled(c, 0.85f), scaled(c, 1.25f), scaled(c, 1 - grey)};
}

void Build(engine::Mesh& m, Vector3 worldSize, const FaceColours& colours) {
  m.Clear();
  m.vertices.assign(kBoxVertices, Vector3{});
  m.colors.assign(kBoxVertices, Color::clear());
  for (const Face& f : kHidden)
    for (int i = 0; i < 4; ++i) m.vertices[static_cast<size_t>(f.corners[i])] = at(f, i % 2 ? 0.5f : -0.5f, i < 2 ? -0.5f : 0.5f);
  face(m, kLeft, worldSize, colours.left);
  face(m, kTop, worldSize, colours.top);
  face(m, kRight, worldSize, colours.right);
  m.RecalculateBounds();
}

}  // namespace petnook::stack_mesh
