/*
 * Builds simple meshes and draws them as triangles sorted by depth. MeshRenderer takes its mesh
 * from the MeshFilter on the same object, moves the vertices through world and view space to
 * pixels, drops triangles that can't be shown and passes the rest to the Renderer from far to
 * near. Bounds are stored in the mesh, not derived on demand, so code that edits vertices must
 * call RecalculateBounds before MeshRenderer::bounds is right again.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starts at the first vertex, because a default box could pull the origin into the bounds.
  bounds = Bounds(vertices[0], {});
  for (const auto& v : vertices) bounds.Encapsulate(v);
}

void Mesh::Clear() {
  vertices.clear();
  colors.clear();
  uv.clear();
  triangles.clear();
  bounds = {};
}

// Each face has its own four vertices, 24 in all, because corners shared between faces could not
// carry a different shade per face. The shade is baked into the vertex colours and belongs to the
// box's own sides, so it turns with the object.
std::shared_ptr<Mesh> Mesh::Box(Vector3 size, Color color) {
  auto m = std::make_shared<Mesh>();
  const Vector3 h = size * 0.5f;
  struct Face { Vector3 normal, up; float shade; };
  static const Face kFaces[6] = {
      {{0, 1, 0}, {0, 0, 1}, 1.0f},    {{0, -1, 0}, {0, 0, -1}, 0.55f}, {{0, 0, -1}, {0, 1, 0}, 0.82f},
      {{0, 0, 1}, {0, 1, 0}, 0.7f},    {{1, 0, 0}, {0, 1, 0}, 0.68f},   {{-1, 0, 0}, {0, 1, 0}, 0.9f},
  };
  for (const Face& f : kFaces) {
    // Seen from outside (looking along -normal), right = up x forward; corners go clockwise.
    const Vector3 right = Vector3::Cross(f.up, -f.normal);
    // Scaling by the half size picks the extent along each axis: size (2,4,6) puts the top face's
    // centre at (0,2,0), with r = (1,0,0) and u = (0,0,3).
    const Vector3 c = Vector3::Scale(f.normal, h);
    const Vector3 r = Vector3::Scale(right, h), u = Vector3::Scale(f.up, h);
    const int base = static_cast<int>(m->vertices.size());
    m->vertices.push_back(c - r - u);
    m->vertices.push_back(c - r + u);
    m->vertices.push_back(c + r + u);
    m->vertices.push_back(c + r - u);
    const Color shaded(color.r * f.shade, color.g * f.shade, color.b * f.shade, color.a);
    for (int i = 0; i < 4; ++i) m->colors.push_back(shaded);
    m->uv.insert(m->uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->triangles.insert(m->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad(Vector2 size, Color color) {
  auto m = std::make_shared<Mesh>();
  const float x = size.x / 2, y = size.y / 2;
  // Clockwise when looking along +z, so Draw's culling keeps it for an unrotated camera in front
  // of it at lower z.
  m->vertices = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
  m->colors.assign(4, color);
  m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  m->RecalculateBounds();
  return m;
}

// Looked up on every call, so a swapped filter or mesh takes effect at once. The filter keeps
// ownership.
Mesh* MeshRenderer::mesh() const {
  auto* f = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  return f ? f->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  Mesh* m = mesh();
  if (!m || m->vertices.empty()) return Bounds(transform()->position(), {});
  const Vector3 mn = m->bounds.min(), mx = m->bounds.max();
  Bounds b(transform()->TransformPoint(mn), {});
  // The bits of i choose max or min per axis: i = 5 takes max x, min y, max z. All eight corners
  // are needed, because after a rotation any of them can be the outermost.
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(transform()->TransformPoint({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
  return b;
}

void MeshRenderer::Draw(Renderer& r, const CameraProjection& cam) {
  Mesh* m = mesh();
  if (!m || m->triangles.size() < 3 || color.a <= 0) return;
  const size_t nv = m->vertices.size();
  verts_.resize(nv);
  std::vector<float> z(nv);
  // Colours and UVs count only with exactly one entry per vertex; otherwise the plain tint and a
  // zero UV are used.
  const bool hasColors = m->colors.size() == nv, hasUV = m->uv.size() == nv;
  // The object's place in the world as one affine map, worked out once: a mesh deep in a hierarchy (a block
  // on a tower of blocks) would otherwise climb the whole chain of parents for every vertex.
  const Transform* t = transform();
  const Vector3 origin = t->TransformPoint({0, 0, 0});
  // Subtracting the origin leaves the pure axis vectors, with rotation and scale included.
  const Vector3 ax = t->TransformPoint({1, 0, 0}) - origin, ay = t->TransformPoint({0, 1, 0}) - origin,
                az = t->TransformPoint({0, 0, 1}) - origin;
  for (size_t i = 0; i < nv; ++i) {
    const Vector3& v = m->vertices[i];
    const Vector3 view = cam.ToView(origin + ax * v.x + ay * v.y + az * v.z);
    z[i] = view.z;
    // The result can be ignored: in perspective, the near plane test below drops triangles with a
    // corner too close.
    cam.ViewToScreen(view, verts_[i].position);
    verts_[i].color = hasColors ? m->colors[i] * color : color;
    verts_[i].uv = hasUV ? m->uv[i] : Vector2{};
  }
  // Whole triangles only: 7 indices give 2, and the spare one is ignored.
  const size_t nt = m->triangles.size() / 3;
  depth_.clear();
  order_.clear();
  for (size_t t = 0; t < nt; ++t) {
    const int a = m->triangles[t * 3], b = m->triangles[t * 3 + 1], c = m->triangles[t * 3 + 2];
    // An index outside the vertex list would read past the arrays, so its triangle is skipped.
    if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(std::max({a, b, c})) >= nv) continue;
    // There is no clipping: with the near plane at 0.3, a triangle with corners at 0.2, 5 and 5
    // disappears whole.
    if (!cam.orthographic() && std::min({z[a], z[b], z[c]}) < cam.nearPlane()) continue;
    if (cullBackFaces) {
      const Vector2 pa = verts_[a].position, pb = verts_[b].position, pc = verts_[c].position;
      // Twice the signed area. Corners (0,0), (0,1), (1,1) give 0 * 1 - 1 * 1 = -1, clockwise and
      // kept; edge-on triangles give 0 and are dropped.
      const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
      if (area >= 0) continue;  // counter-clockwise on a y-up screen: the back of the face
    }
    order_.push_back(static_cast<int>(t));
    // The sum of the three distances sorts just like their average. order_ and depth_ must grow
    // together, since idx addresses both.
    depth_.push_back(z[a] + z[b] + z[c]);
  }
  std::vector<int> idx(order_.size());
  std::iota(idx.begin(), idx.end(), 0);
  // Far triangles go first so nearer ones paint over them; no depth is passed to DrawTriangles.
  // Ties keep the mesh's own order, which avoids flicker between frames.
  std::stable_sort(idx.begin(), idx.end(), [&](int x, int y) { return depth_[x] > depth_[y]; });
  indices_.clear();
  for (int i : idx)
    for (int k = 0; k < 3; ++k) indices_.push_back(m->triangles[order_[i] * 3 + k]);
  r.DrawTriangles(texture.get(), verts_, indices_);
}

}  // namespace engine
