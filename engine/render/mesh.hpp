#pragma once
// Triangle meshes with vertex colours, and the components that hold and draw them. There is no depth
// buffer: a mesh's triangles are drawn farthest first, which is right for convex shapes like blocks.
// Front faces wind clockwise as seen by the camera.
#include <memory>
#include <vector>

#include "engine/core/bounds.hpp"
#include "engine/core/component.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine {

class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Color> colors;     // one per vertex; empty means white
  std::vector<Vector2> uv;       // one per vertex when textured
  std::vector<int> triangles;    // index triples
  Bounds bounds;                 // local space; RecalculateBounds after changing vertices

  void RecalculateBounds();
  void Clear();
  int vertexCount() const { return static_cast<int>(vertices.size()); }

  // A box centred on the origin in one colour, each side shaded a little differently so the shape reads
  // without lighting (top brightest).
  static std::shared_ptr<Mesh> Box(Vector3 size, Color color);
  // A flat rectangle in the XY plane facing -z (towards a default camera).
  static std::shared_ptr<Mesh> Quad(Vector2 size, Color color = Color::white());
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public WorldRenderer {
 public:
  Color color = Color::white();        // multiplies the vertex colours, like a material colour
  std::shared_ptr<Texture> texture;    // optional, sampled with the mesh's uv
  bool cullBackFaces = false;

  // The mesh of the MeshFilter on the same object, or null.
  Mesh* mesh() const;
  Bounds bounds() const override;
  void Draw(Renderer& r, const CameraProjection& camera) override;

 private:
  std::vector<float> depth_;
  std::vector<int> order_, indices_;
  std::vector<Vertex> verts_;
};

}  // namespace engine
