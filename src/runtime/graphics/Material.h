#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Math.h"
#include "runtime/scene/Asset.h"

namespace Runtime {

class Texture;
struct Surface;

/// The properties that change the picture. A material may carry any others for code to read.
namespace MaterialProperty {
inline constexpr std::string_view MainColor = "_Color";
inline constexpr std::string_view MainTexture = "_MainTex";
/// 0 is opaque, 2 blends by opacity, 4 adds light.
inline constexpr std::string_view Mode = "_Mode";
/// From 0, lit and shadowed, to 1, at its own colour whatever the light.
inline constexpr std::string_view Emission = "_Emission";
/// From 0, untouched, over glowing patches to 1, charred.
inline constexpr std::string_view BurnAmount = "_BurnAmount";
}  // namespace MaterialProperty

/// Lower queues are drawn first.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
/// From here on nothing in the scene hides what is drawn.
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

/// How a surface looks, as named properties. Every material has "_Color" and "_Mode". Setting a
/// property adds it; reading one that is missing gives 0, white, no texture or a scale of 1.
class Material : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);

  static Ref<Material> Create(Color color = Colors::White);
  Ref<Material> Copy() const;

  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name = MaterialProperty::MainColor) const;
  void SetColor(std::string_view name, Color value);
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Ref<Texture> value);
  /// How often the texture `name` repeats across the surface.
  Vec2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 value);

  /// Until it is set, the queue that suits "_Mode".
  int GetRenderQueue() const;
  void SetRenderQueue(int queue) { _renderQueue = queue; }

  Surface GetSurface() const;

 private:
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;

  Properties<float> _floats;
  Properties<Color> _colors;
  Properties<Ref<Texture>> _textures;
  Properties<Vec2> _textureScales;
  int _renderQueue = -1;
  bool _isTwoSided = false;
};

}  // namespace Runtime
