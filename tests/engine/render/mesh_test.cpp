/*
 * Renders meshes in a scene and reads pixels back to check which side of a box shows, how vertex
 * colours mix with the renderer's colour, and where world bounds lie. Each box case turns a block,
 * takes a shot and compares the centre pixel's grey with the expected shade. The strip test
 * changes one object between checks, so its steps depend on their order.
 */
#include "engine/render/mesh.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
struct BoxCase {
  const char* name;
  bool perspective;
  bool cull;
  float yaw;      // turn about y; 180 shows the back side
  float shade;    // the side that faces the camera
};
}  // namespace

// RenderTest is already a fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class BoxFaces : public RenderTest, public ::testing::WithParamInterface<BoxCase> {};

// Drawn without a depth buffer, the side facing the camera must still be the one that shows.
TEST_P(BoxFaces, TheSideFacingTheCameraShows) {
  const BoxCase& c = GetParam();
  Camera* cam = MakeCamera(Color::black());
  cam->orthographic = !c.perspective;
  auto* go = GameObject::Create("Block");
  go->transform()->SetLocalEulerAngles({0, c.yaw, 0});
  go->AddComponent<MeshFilter>()->mesh = Mesh::Box({2, 2, 2}, Color::white());
  // Without culling the far sides are drawn too, and the near side has to end up over them.
  go->AddComponent<MeshRenderer>()->cullBackFaces = c.cull;
  const Picture p = Shot();
  EXPECT_PIXEL(p, 360, 640, Color(c.shade, c.shade, c.shade));
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxFaces,
                         ::testing::Values(BoxCase{"FrontOrtho", false, false, 0, 0.82f},
                                           BoxCase{"FrontOrthoCulled", false, true, 0, 0.82f},
                                           BoxCase{"BackPerspective", true, false, 180, 0.7f},
                                           BoxCase{"BackPerspectiveCulled", true, true, 180, 0.7f},
                                           BoxCase{"RightSideCulled", false, true, 90, 0.68f},
                                           BoxCase{"LeftSide", false, false, -90, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, MeshUsesVertexColoursTimesRendererColourAndBoundsFollowTheTransform) {
  MakeCamera(Color::black());
  auto* go = GameObject::Create("Strip");
  go->transform()->localPosition = {0, 1, 0};
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh->colors = {Color::red(), Color::red(), Color::blue(), Color::blue()};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateBounds();
  go->AddComponent<MeshFilter>()->mesh = mesh;
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->color = Color(1, 1, 1, 1);
  Picture p = Shot();
  // At 128 pixels a unit, 125 pixels left of centre is x = -0.977, about 1% of the way from red to
  // blue.
  EXPECT_PIXEL(p, 360 - 125, 640 + 128, Color(0.99f, 0, 0.01f));
  EXPECT_PIXEL(p, 360 + 125, 640 + 128, Color(0.01f, 0, 0.99f));
  mr->color = Color(0.5f, 0.5f, 0.5f, 1);
  p = Shot();
  EXPECT_TRUE(Near(p.GetPixel(360 - 127, 640 + 128), Color(0.5f, 0, 0), 4.0f / 255)) << Describe(p.GetPixel(360 - 127, 640 + 128));
  go->transform()->localScale = {3, 1, 1};
  // The left edge is -1 * 3 = -3; the top is the vertex's 1 plus the object's y of 1.
  const Bounds b = mr->bounds();
  EXPECT_NEAR(b.min().x, -3, 1e-5f);
  EXPECT_NEAR(b.max().y, 2, 1e-5f);
}
