/*
 * Checks how a camera maps between world, viewport and screen, and which camera counts as the main
 * one. The parameterised test sends world points to the screen and back under both projections and
 * both orientations. The tests after it pin absolute pixel positions, which a round trip alone
 * would miss if both directions shared the same error.
 */
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
struct CameraCase {
  const char* name;
  bool orthographic;
  ScreenOrientation orientation;
  Vector3 position;
  Vector3 euler;
};

// Removes the part of toP that lies along the ray and measures what is left. The ray counts as an
// endless line here, so a point behind its origin can also give 0; the caller checks the direction
// separately.
float distanceToRay(const Ray& r, Vector3 p) {
  const Vector3 d = r.direction.normalized();
  const Vector3 toP = p - r.origin;
  return (toP - d * Vector3::Dot(toP, d)).magnitude();
}
}  // namespace

class CameraRoundTrip : public RenderTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenPointsAndRaysComeBackToTheWorldPoint) {
  const CameraCase& c = GetParam();
  Screen::SetOrientation(c.orientation);
  Camera* cam = MakeCamera();
  cam->orthographic = c.orthographic;
  cam->orthographicSize = 4;
  cam->fieldOfView = 50;
  cam->transform()->localPosition = c.position;
  cam->transform()->SetLocalEulerAngles(c.euler);
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 0.5f}, {-2, 3, 2}, {0.25f, 0.75f, -1}};
  for (Vector3 w : points) {
    // s.z carries the depth in front of the camera. ScreenToWorldPoint needs it, since x and y
    // alone describe a whole line of world points.
    const Vector3 s = cam->WorldToScreenPoint(w);
    ASSERT_GT(s.z, 0) << "point in front of the camera";
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, w.x, 1e-3f);
    EXPECT_NEAR(back.y, w.y, 1e-3f);
    EXPECT_NEAR(back.z, w.z, 1e-3f);
    const Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(distanceToRay(ray, w), 0, 1e-3f);
    EXPECT_GT(Vector3::Dot(w - ray.origin, ray.direction), 0) << "the ray runs towards the point";
    const Vector3 v = cam->WorldToViewportPoint(w);
    // Going through the viewport must land on the same pixel as the direct path.
    const Vector3 s2 = cam->ViewportToScreenPoint(v);
    EXPECT_NEAR(s2.x, s.x, 1e-2f);
    EXPECT_NEAR(s2.y, s.y, 1e-2f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(CameraCase{"OrthoPortrait", true, ScreenOrientation::Portrait, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{"OrthoLandscapeTurned", true, ScreenOrientation::Landscape, {1, 2, -8}, {20, -30, 10}},
                      CameraCase{"PerspectivePortrait", false, ScreenOrientation::Portrait, {0, 1, -10}, {5, 0, 0}},
                      CameraCase{"PerspectiveLandscapeTurned", false, ScreenOrientation::Landscape, {-3, 4, -9}, {25, 15, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, OrthographicViewSpansOrthoSizeAndAspect) {
  Camera* cam = MakeCamera();
  cam->orthographicSize = 5;
  // Portrait 720x1280: 5 units up is the top edge, 5 * 9/16 units right is the right edge.
  Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 360, 1e-3f);
  EXPECT_NEAR(s.y, 640, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-4f);
  s = cam->WorldToScreenPoint({5 * 720.0f / 1280, 5, 0});
  EXPECT_NEAR(s.x, 720, 1e-2f);
  EXPECT_NEAR(s.y, 1280, 1e-2f);
  // The existing camera follows the turned screen: its half height stays 5 units while its half
  // width grows from 2.8125 to about 8.89.
  Screen::SetOrientation(ScreenOrientation::Landscape);
  EXPECT_NEAR(cam->aspect(), 1280.0f / 720, 1e-5f);
  s = cam->WorldToScreenPoint({-5 * 1280.0f / 720, -5, 0});
  EXPECT_NEAR(s.x, 0, 1e-2f);
  EXPECT_NEAR(s.y, 0, 1e-2f);
  // With aspect 1 the half width equals the half height of 5, so x = 5 is the right edge at 1280.
  // The screen's own aspect would put it at 1000.
  cam->SetAspect(1);  // a set aspect wins over the screen's
  EXPECT_NEAR(cam->WorldToScreenPoint({5, 0, 0}).x, 1280, 1e-2f);
}

TEST_F(RenderTest, PerspectiveFieldOfViewIsVertical) {
  Camera* cam = MakeCamera();
  cam->orthographic = false;
  cam->fieldOfView = 60;
  // The camera stands 10 units from the plane z = 0, and half of the 60 degree angle is 30, so the
  // top edge is at about 5.77.
  const float top = 10 * std::tan(30 * kDeg2Rad);
  Vector3 s = cam->WorldToScreenPoint({0, top, 0});
  EXPECT_NEAR(s.y, 1280, 0.05f);
  EXPECT_NEAR(s.x, 360, 1e-3f);
  // Twice as far, half as far from the centre.
  s = cam->WorldToScreenPoint({0, top, 10});
  EXPECT_NEAR(s.y, 640 + 320, 0.05f);
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";
  const Ray r = cam->ScreenPointToRay(Vector3(360, 640, 0));
  EXPECT_NEAR(r.direction.z, 1, 1e-5f);
  // Rays start on the near plane, not at the camera's own position.
  EXPECT_NEAR(r.origin.z, -10 + cam->nearClipPlane, 1e-4f);
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = MakeCamera();
  EXPECT_EQ(Camera::main(), tagged);
  // Disabling the component and deactivating its object are tried in turn; either one must hand
  // the role to the untagged camera.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged->SetEnabled(true);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged->gameObject()->SetActive(true);
  plain->depth = -1;
  const auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], plain) << "drawn by depth";
}
