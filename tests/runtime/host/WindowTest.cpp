/*
 * Renders small scenes into an offscreen window and reads single pixels back. A shared fixture
 * owns the app, the window and a camera that looks down. Tests add objects, call Capture, and then
 * look up world points in the captured picture through the camera's own projection. The picture
 * stays as it was until the next Capture, so a change to the scene shows only after another one.
 * Beyond colours, the tests read the window's statistics to see how much was drawn.
 */
#include <algorithm>

#include "runtime/canvas/Canvas.h"
#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/Image.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Screen.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Gizmos.h"
#include "runtime/graphics/Light.h"
#include "runtime/graphics/LineRenderer.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/graphics/Texture.h"
#include "runtime/graphics/WorldText.h"
#include "runtime/host/Window.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

// Compares the sum of the differences in red, green and blue, so 19 levels in all still match.
// Alpha is ignored.
MATCHER_P(Shows, color, "") {
  const Pixel wanted = Pixel::Of(color);
  *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 20;
}

/// A camera 10 units above the origin looks straight down on black: x is right and z is up.
class Drawing : public testing::Test {
 protected:
  explicit Drawing(EdgeSmoothing smoothing = EdgeSmoothing::Chosen)
      : window(Window::CreateOffscreen(smoothing)) {
    camera->backgroundColor = Colors::Black;
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
  }

  Ref<MeshRenderer> Add(const std::string& mesh, Vec3 position, Color color = {}, float size = 1) {
    const auto renderer = app.Add<MeshRenderer>();
    renderer->mesh = Resources::Load<Mesh>("Meshes/" + mesh);
    renderer->color = color;
    renderer->GetTransform().SetPosition(position);
    renderer->GetTransform().SetLocalScale(Vec3(size));
    return renderer;
  }

  Ref<Material> AddUnlitSheet(Vec3 position, Color color, float mode = 0) {
    // GetMaterial gives the renderer a material of its own, so the settings below do not reach
    // other sheets.
    const Ref<Material> material = Add("Plane", position, color)->GetMaterial();
    material->SetFloat(MaterialProperty::Emission, 1);
    material->SetFloat(MaterialProperty::Mode, mode);
    return material;
  }

  void Capture() { picture = window.Capture(); }

  Pixel At(Vec3 point) const {
    const Vec3 seen = camera->WorldToScreenPoint(point);
    return picture.GetPixel(seen.x, seen.y);
  }

  /// The pixels along x whose red lies strictly between two levels.
  int CountBetween(Vec3 from, Vec3 to, int low, int high) const {
    // Only the first point's row is read, so both points must lie at the same height on the
    // screen, with the first one on the left.
    const Vec3 first = camera->WorldToScreenPoint(from), last = camera->WorldToScreenPoint(to);
    int count = 0;
    for (int x = first.x; x <= last.x; ++x) {
      const int red = picture.GetPixel(x, first.y).r;
      // Both limits are excluded. Thus 0 and 256 count every pixel with some red in it, while 250
      // and 256 count only 251 to 255.
      count += red > low && red < high;
    }
    return count;
  }

  // The order of these members matters: the camera is made by the app, which therefore has to come
  // first and is destroyed last.
  TestApp app;
  Window window;
  Ref<Camera> camera = app.Add<Camera>();
  Picture picture;
};

TEST_F(Drawing, NearerThingsHideFartherOnesAndDisabledOnesAreGone) {
  const auto upper = Add("Cube", {1, 2, 2}, Colors::Red);
  upper->castsShadows = false;
  Add("Plane", {1, 0, 2}, Colors::Green, 3);
  Add("Cube", {-2, 0, -2}, Colors::Blue)->GetTransform().SetLocalScale({-1, 1, 1});
  Capture();
  EXPECT_THAT(At({1, 2.5f, 2}), Shows(Colors::Red));
  EXPECT_THAT(At({0, 0, 1}), Shows(Colors::Green));
  EXPECT_THAT(At({-2, 0.5f, -2}), Shows(Colors::Blue)) << "a mirrored cube shows its outside";
  EXPECT_THAT(At({2, 0, -2}), Shows(Colors::Black));

  upper->SetEnabled(false);
  Capture();
  // Seen from the camera, the line through this point goes on to the ground at about (1.33, 0,
  // 2.67), which lies on the green sheet.
  EXPECT_THAT(At({1, 2.5f, 2}), Shows(Colors::Green));
}

TEST_F(Drawing, SomethingOutOfSightCastsASoftShadowOnCleanGround) {
  app.Add<Light>()->GetTransform().SetEulerAngles({45, 90, 0});
  Add("Plane", {}, {0.8f, 0.8f, 0.8f}, 30);
  // The light falls at 45 degrees towards positive x. From a height of 6 the shadow moves 6 units
  // along x and so lands on the origin.
  const auto caster = Add("Cube", {-6, 6, 0});
  Capture();
  const int sunny = At({2, 0, 0}).r, shaded = At({}).r;
  EXPECT_LT(shaded, sunny - 30);
  // Shade darkens the ground but must not take away more than half of its light.
  EXPECT_GT(shaded, sunny / 2);
  // A hard edge would jump from one level to the other, with hardly a pixel between them.
  EXPECT_GE(CountBetween({}, {2, 0, 0}, shaded + 2, sunny - 2), 3);
  // One level of rounding is allowed here. Anything darker along this row, which lies away from
  // the caster's shadow, counts as a fault.
  EXPECT_EQ(CountBetween({-3, 0, 3}, {3, 0, 3}, 0, sunny - 1), 0) << "the ground shades itself";

  caster->castsShadows = false;
  Capture();
  EXPECT_EQ(At({}).r, sunny);
}

TEST_F(Drawing, WhatShadesNothingInSightIsLeftOutOfTheShadows) {
  app.Add<Light>()->GetTransform().SetEulerAngles({45, 90, 0});
  Add("Plane", {}, {0.8f, 0.8f, 0.8f}, 30);
  Capture();
  const int triangles = window.GetStats().triangles;

  // Beside what is seen, where the sun's map still reaches, with its shadow falling away from it.
  Add("Cube", {4.8f, 0.5f, 0}, {}, 0.5f);
  Capture();
  // An unchanged count means that the new cube was drawn neither in the view nor for the shadows.
  EXPECT_EQ(window.GetStats().triangles, triangles);
}

/// Each way of smoothing edges, whichever this machine would choose.
class SmoothDrawing : public Drawing, public testing::WithParamInterface<EdgeSmoothing> {
 protected:
  SmoothDrawing() : Drawing(GetParam()) {}
};

TEST_P(SmoothDrawing, EdgesAreSmoothAndWhatLiesOffThemIsLeftAlone) {
  // The slight turn makes the edge cross the pixel rows at a slant. Over the 3.8 units measured
  // below it moves by about 0.2 units, so the row at z = 2 meets it gradually.
  Add("Plane", {}, Colors::Red, 4)->GetTransform().SetEulerAngles({0, 3, 0});
  Add("Cube", {-3, 0, -3}, Colors::Blue)->castsShadows = false;
  AddUnlitSheet({3, 0, -3}, Colors::Green)
      ->SetTexture(MaterialProperty::MainTexture,
                   Texture::Create(Picture(2, 2, Pixel::Of(Colors::White))));
  Capture();
  EXPECT_GT(CountBetween({-1.9f, 0, 2}, {1.9f, 0, 2}, 30, 220), 5);
  // Inside and outside the edge, and beside the other things, every pixel stays as drawn.
  EXPECT_EQ(CountBetween({-1.7f, 0, 1.5f}, {1.7f, 0, 1.5f}, 0, 255), 0);
  // A red level of 1 is let through as rounding; anything above it would mean that the edge was
  // smeared outwards.
  EXPECT_EQ(CountBetween({-1.7f, 0, 2.5f}, {1.7f, 0, 2.5f}, 1, 256), 0);
  EXPECT_THAT(At({-3, 0.5f, -3}), Shows(Colors::Blue));
  // The unlit colour has to survive exactly, without the tolerance of Shows.
  EXPECT_EQ(At({3, 0, -3}), Pixel::Of(Colors::Green));
}

INSTANTIATE_TEST_SUITE_P(Drawing, SmoothDrawing,
                         testing::Values(EdgeSmoothing::Samples, EdgeSmoothing::Filter),
                         [](const auto& info) {
                           return info.param == EdgeSmoothing::Samples ? "Samples" : "Filter";
                         });

TEST_F(Drawing, BlendsFromBackToFrontUnlessTheQueueSaysOtherwise) {
  // The nearer sheet is added first, so drawing in the order of creation would give the wrong mix.
  // From back to front, half of the green stays under half red.
  AddUnlitSheet({0, 2, 0}, {1, 0, 0, 0.5f}, 2);
  const Ref<Material> lower = AddUnlitSheet({0, 1, 0}, Colors::Green, 2);
  Capture();
  EXPECT_THAT(At({}), Shows(Color{0.5f, 0.5f, 0}));

  // Now the green sheet is drawn after the red one and, being opaque in colour, replaces it
  // although it lies farther away.
  lower->SetRenderQueue(RenderQueue::Transparent + 2);
  Capture();
  EXPECT_THAT(At({}), Shows(Colors::Green));

  // In this mode the colour is added to what is there: half red plus full green.
  lower->SetFloat(MaterialProperty::Mode, 4);
  Capture();
  EXPECT_THAT(At({}), Shows(Color{0.5f, 1, 0}));

  // Blue is nearest and hides the half red. In the overlay queue the green sheet is still added on
  // top, although it lies behind the blue one.
  AddUnlitSheet({0, 3, 0}, Colors::Blue);
  lower->SetRenderQueue(RenderQueue::Overlay);
  Capture();
  EXPECT_THAT(At({}), Shows(Color{0, 1, 1}));
}

TEST_F(Drawing, TexturesStandTheRightWayUpAndCanBeReplaced) {
  const Ref<Material> material = AddUnlitSheet({}, Colors::White);
  for (const Color color : {Colors::Red, Colors::Blue}) {
    Picture image(2, 2, Pixel::Of(Colors::Green));
    image.pixels[0] = Pixel::Of(color);
    // The old texture is let go before the next one is made. If anything kept from the first round
    // were used again, the second would show red instead of blue.
    material->SetTexture(MaterialProperty::MainTexture, nullptr);
    material->SetTexture(MaterialProperty::MainTexture, Texture::Create(image));
    Capture();
    EXPECT_THAT(At({-0.245f, 0, -0.245f}), Shows(color));
    EXPECT_THAT(At({0.25f, 0, 0.25f}), Shows(Colors::Green));
  }
}

TEST_F(Drawing, FireCharsAndItsParticlesLightTheGround) {
  Add("Plane", {}, {0.5f, 0.5f, 0.5f}, 30);
  Add("Plane", {0, 0.1f, -4})->GetMaterial()->SetFloat(MaterialProperty::BurnAmount, 1);
  const auto fire = app.Add<ParticleSystem>();
  fire->startColor = Colors::Red;
  const auto glow = app.Add<Light>();
  glow->type = LightType::Point;
  glow->range = 3;
  // The light is only a pattern for those of the particles. Disabled, it cannot light the ground
  // by itself.
  glow->SetEnabled(false);
  fire->lights = {.isEnabled = true, .light = glow, .maxLights = 150};
  // More particles than the 150 lights allowed, so the limit is reached as well.
  for (int i = 0; i < 200; ++i) fire->Emit({0, 1, 2});
  Capture();
  EXPECT_LT(At({0, 0, -4}).r, 60);
  EXPECT_THAT(At({0, 1, 2}), Shows(Colors::Red));
  // The first point is about 1.2 units from the fire and within the range of 3; the second is
  // about 4.1 away and gets nothing from it.
  EXPECT_GT(At({0.6f, 0, 2}).r, At({0, 0, -2}).r + 20);
}

TEST_F(Drawing, LinesAndTextAppearWhereTheyAre) {
  const auto line = app.Add<LineRenderer>();
  line->points = {{-2, 0, 3}, {2, 0, 3}, {2, 0, 1}};
  line->color = Colors::Green;
  const auto label = app.Add<WorldText>();
  label->text = "L";
  label->style.size = 4;
  label->facesCamera = true;
  Capture();
  EXPECT_THAT(At({0, 0, 3}), Shows(Colors::Green));
  EXPECT_THAT(At({2, 0, 2}), Shows(Colors::Green));
  // A tenth of a unit beside the line is already black, which bounds its width.
  EXPECT_THAT(At({0, 0, 3.1f}), Shows(Colors::Black));
  EXPECT_GT(CountBetween({-1.5f, 0, 0.5f}, {0, 0, 0.5f}, 250, 256), 5) << "the stem is on the left";
  EXPECT_EQ(CountBetween({0, 0, 0.5f}, {1.5f, 0, 0.5f}, 0, 256), 0);
  // Three points have the indexes 0 to 2, so 3 is one past the end.
  EXPECT_THROW(line->SetPoint(3, {}), ArgumentError);

  label->text = "";
  Capture();
  EXPECT_EQ(CountBetween({-1.5f, 0, 0.5f}, {0, 0, 0.5f}, 0, 256), 0);
}

TEST_F(Drawing, GizmosLieOverTheSceneForOneFrame) {
  AddUnlitSheet({1, 1, 0}, Colors::Blue);
  // The line starts far below the ground and ends far above the camera, so the part behind the
  // viewer has to be cut off properly.
  Gizmos::DrawLine({1, -1000, 0}, {1, 1000, 0}, Colors::Red);
  Gizmos::DrawSphere({0, 0, 3}, 1, Colors::Green);
  Gizmos::DrawText("Guide", {0, 0, -3}, Colors::White, 40);
  Capture();
  EXPECT_GT(At({1, 1, 0}).r, 100);
  EXPECT_GT(At({0, 0, 3}).g, 100);
  EXPECT_GT(CountBetween({-1, 0, -3}, {1, 0, -3}, 100, 256), 5);

  // Nothing is drawn again in between, so the gizmos must be gone from this second picture.
  Capture();
  EXPECT_THAT(At({1, 1, 0}), Shows(Colors::Blue));
  EXPECT_THAT(At({0, 0, 3}), Shows(Colors::Black));
}

TEST_F(Drawing, ATranslucentCoverShadesTheWholeScreenEvenly) {
  camera->backgroundColor = {0.9f, 0.8f, 0.5f};
  const Ref<CanvasRect> rect = app.Add<CanvasRect>("Cover");
  rect->GetTransform().SetParent(app.Add<Canvas>()->GetTransform(), Space::Local);
  // Far taller than the screen, as a menu's shade is while it unfolds.
  rect->SetSize({600, 20000});
  const Ref<Image> cover = rect->GetSceneObject().AddComponent<Image>();
  cover->color = {29 / 255.f, 36 / 255.f, 64 / 255.f, 160 / 255.f};
  const Ref<Sprite> white =
      Sprite::Create(Texture::Create(Picture(2, 2, Pixel::Of(Colors::White))), {}, {0.5f, 0.5f});

  for (const Ref<Sprite>& sprite : {Ref<Sprite>(), white}) {
    cover->sprite = sprite;
    app.Step();
    Capture();
    const Pixel first = picture.pixels.front();
    // The cover's opacity is 160 / 255 = 0.627. For red that gives 0.114 * 0.627 + 0.9 * 0.373 =
    // 0.41. A plain white sprite must not change the result.
    EXPECT_THAT(first, Shows(Color{0.41f, 0.39f, 0.35f})) << "textured: " << bool(sprite);
    // Tiles that the driver fills by a faster path may round one level apart.
    const auto differs = [&](const Pixel& pixel) {
      return std::max({std::abs(pixel.r - first.r), std::abs(pixel.g - first.g),
                       std::abs(pixel.b - first.b)}) > 1;
    };
    EXPECT_EQ(std::ranges::count_if(picture.pixels, differs), 0) << "textured: " << bool(sprite);
  }
}

TEST_F(Drawing, ACrowdTakesTwoCallsAndWhatNobodySeesIsLeftOut) {
  for (int i = 0; i < 300; ++i) {
    const Color color{i / 300.0f, 0.5f, 0.5f};
    Add(i % 2 ? "Cube" : "Sphere", {i % 5 - 2, 0, i % 7 - 3}, color)
        ->SetMaterials({Material::Create(color)});
  }
  Capture();
  const DrawStats crowd = window.GetStats();
  // Each object has a material of its own, yet objects with the same mesh go out together: one
  // call for the cubes and one for the spheres.
  EXPECT_EQ(crowd.drawCalls, 2);

  Add("Cube", {200, 0, 0});
  Capture();
  // The extra cube is far outside the view, so it must not add to the triangles drawn.
  EXPECT_EQ(window.GetStats().triangles, crowd.triangles);
}

}  // namespace
}  // namespace Testing
