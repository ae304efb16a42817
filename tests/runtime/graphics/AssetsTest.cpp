/*
 * Describes small assets as JSON or bytes, loads or decodes them, and compares the results with
 * values worked out by hand. Meshes are loaded by name through a test app that supplies the file,
 * then measured for size, volume and winding. Pictures go out as encoded bytes and come back,
 * while input that is damaged, foreign or over the size limit has to end in an exception. The app
 * must exist before anything is loaded by name.
 */
#include <numbers>

#include "runtime/content/Resources.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/graphics/Texture.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

// The argument is the inside of the list, so each part brings its own braces and several are
// separated by commas.
TestSetup WithMesh(std::string_view parts) {
  return {
      .files = {{"Thing.asset.json", fmt::format(R"({{"type": "Mesh", "parts": [{}]}})", parts)}}};
}

/// Right only for a closed surface that is wound to face outward.
float MeasureVolume(const Geometry& solid) {
  float volume = 0;
  for (std::size_t i = 0; i < solid.triangles.size(); i += 3) {
    const auto corner = [&](int n) {
      // A closed surface keeps its volume wherever the origin lies. With a face missing, the sum
      // would depend on this offset, so a hole shows even where the missing face lies in a plane
      // through the unshifted origin.
      return solid.vertices[solid.triangles[i + n]] + Vec3(1, 2, 3);
    };
    const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    EXPECT_GT(glm::dot(face, solid.normals[solid.triangles[i]]), 0) << "triangle " << i / 3;
    // This is the signed volume of the tetrahedron between the origin and the triangle. Faces
    // turned away from the origin add and those turned towards it subtract, which leaves the
    // enclosed space.
    volume += glm::dot(corner(0), face) / 6;
  }
  return volume;
}

TEST(Mesh, EveryShapeIsClosedFacesOutwardAndHasItsSize) {
  constexpr float Pi = std::numbers::pi_v<float>;
  // The volumes are exact. The tapered box is a frustum with a base of 4, a top of 1 and a height
  // of 3: 3 / 3 * (4 + 1 + 2) = 7. The torus has a ring radius of 1 and a tube radius of 0.5: 2 *
  // Pi * Pi * 1 * 0.25. The mirrored pair gives four unit cubes at x = 2 and x = -2, hence a width
  // of 5.
  const struct {
    std::string part;
    Vec3 size;
    float volume;
  } cases[] = {
      {R"("size": [1, 2, 3])", {1, 2, 3}, 6},
      {R"("size": [2, 3, 2], "taper": 0.5)", {2, 3, 2}, 7},
      {R"("size": [2, 2, 3], "rounding": 1)", {2, 2, 3}, Pi * 7 / 3},
      {R"("shape": "Sphere", "size": [2, 4, 2])", {2, 4, 2}, Pi * 8 / 3},
      {R"("shape": "Cylinder", "size": [2, 1, 4], "rounding": 0.02)", {2, 1, 4}, Pi * 2},
      {R"("shape": "Cone", "size": [2, 3, 2], "isFaceted": true)", {2, 3, 2}, Pi},
      {R"("shape": "Capsule", "size": [2, 3, 2])", {2, 3, 2}, Pi * 7 / 3},
      {R"("shape": "Torus", "size": [3, 1, 3])", {3, 1, 3}, Pi * Pi / 2},
      {R"("shape": "Lathe", "points": [[0, 0], [1, 1], [0, 3]])", {2, 3, 2}, Pi},
      {R"("shape": "Prism", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])",
       {2, 2, 1},
       3},
      {R"("position": [2, 0, 0], "count": 2, "step": [0, 3, 0], "isMirrored": true)", {5, 4, 1}, 4},
      {R"("mesh": "@Meshes/Cube", "size": [1, 2, 3], "rotation": [90, 0, 0])", {1, 3, 2}, 6},
  };
  for (const auto& [part, size, volume] : cases) {
    SCOPED_TRACE(part);
    const TestApp app(WithMesh(R"({"segments": 48, )" + part + "}"));
    const Ref<Mesh> mesh = Resources::Load<Mesh>("Thing");
    EXPECT_THAT(mesh->GetBounds().GetSize(), IsNear(size));
    // Flat facets cut the curves short: a polygon with 48 sides has about 0.3 percent less area
    // than its circle, well within these 3 percent.
    EXPECT_NEAR(MeasureVolume(mesh->GetGeometry()), volume, volume * 0.03f);
  }
}

TEST(Mesh, ThatContainsItselfIsAnErrorAndKeepsItsOtherParts) {
  TestApp app(WithMesh(R"({"mesh": "@Thing"}, {"shape": "Quad"})"));
  EXPECT_EQ(Resources::Load<Mesh>("Thing")->GetVertices().size(), 4);
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("part of itself")));
}

TEST(Mesh, RefusesListsThatDoNotFit) {
  const TestApp app;
  const std::vector<Vec3> three(3);
  // In turn: an index past the last vertex, one below zero, a count that is no multiple of three,
  // and one normal for three vertices.
  const Geometry cases[] = {{.vertices = three, .triangles = {0, 1, 3}},
                            {.vertices = three, .triangles = {0, 1, -1}},
                            {.vertices = three, .triangles = {0, 1}},
                            {.vertices = three, .triangles = {0, 1, 2}, .normals = {Axis::Up}}};
  for (const Geometry& geometry : cases) EXPECT_THROW(Mesh::Create(geometry), ArgumentError);
}

TEST(Renderer, OwnMaterialIsCopiedOnceAndSharedWithNobody) {
  TestApp app;
  const Ref<Material> shared = Material::Create(Colors::Red);
  const auto renderer = app.Add<MeshRenderer>();
  renderer->SetMaterials({shared});

  const Ref<Material> own = renderer->GetMaterial();
  own->SetRenderQueue(3002);
  EXPECT_EQ(renderer->GetMaterial(), own);
  EXPECT_EQ(own->GetColor(), Colors::Red);
  EXPECT_EQ(shared->GetRenderQueue(), RenderQueue::Opaque);

  // The clone has to make a copy of its own here. If it shared the material of the first renderer,
  // this write would change that one's queue as well.
  Instantiate(renderer)->GetMaterial()->SetRenderQueue(1);
  EXPECT_EQ(own->GetRenderQueue(), 3002);
}

TEST(Picture, SurvivesPngWithItsOpacityAndItsWayUp) {
  Picture picture(3, 2, {10, 20, 30, 255});
  // A picture turned upside down would have this pixel at index 4 instead of 1. The half opacity
  // shows that colours are not scaled by alpha on the way.
  picture.pixels[1] = {200, 100, 50, 128};
  const Picture decoded = Picture::Decode(picture.EncodePng());
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.pixels, picture.pixels);
}

/// Mid-grey, 16 by 8 pixels, with the shortest tables that JPEG allows.
std::string MakeJpeg() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, since a string made from a plain literal would end at the
  // first one.
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') +
         "\xff\xc0\0\x0b\x08\0\x08\0\x10\x01\x01\x11\0"s + "\xff\xc4\0\x14\0"s + oneCode +
         "\xff\xc4\0\x14\x10"s + oneCode + "\xff\xda\0\x08\x01\x01\0\0\x3f\0\x0f\xff\xd9"s;
}

TEST(Picture, ReadsJpeg) {
  const Picture picture = Picture::Decode(MakeJpeg());
  EXPECT_EQ(picture.GetPixel(15, 7), (Pixel{128, 128, 128, 255}));
}

TEST(Picture, RefusesWhatIsDamagedForeignOrTooLarge) {
  const std::string png = Picture(4, 4).EncodePng();
  for (const std::string& bytes :
       {std::string(), std::string("GIF89a"), png.substr(0, 20), png.substr(0, 40),
        MakeJpeg().substr(0, 30), MakeJpeg(), Picture(1, 16).EncodePng()}) {
    // The whole JPEG is 16 pixels wide and the last PNG 16 high, so both are sound but exceed the
    // limit of 15. The others fail on their content.
    EXPECT_THROW(Picture::Decode(bytes, 15), PictureError);
  }
}

TEST(Sprite, FromContentCoversItsWholeTexture) {
  const TestApp app(
      {.files = {{"Icon.png", Picture(4, 2).EncodePng()},
                 {"Icon.asset.json", R"({"type": "Sprite", "texture": {"file": "Icon.png"}})"}}});
  EXPECT_EQ(Resources::Load<Sprite>("Icon")->rect, (Rect{0, 0, 4, 2}));
}

}  // namespace
}  // namespace Testing
