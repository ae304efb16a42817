/*
 * Keeps a material's look in four maps keyed by property name and condenses the few that affect
 * drawing into a Surface. Setters add or overwrite an entry, while getters go through FindOr and
 * leave the maps untouched when a name is missing. The blend and the default queue both come from
 * the same "_Mode" number, so the two agree until a queue is set by hand.
 */
#include "runtime/graphics/Material.h"

#include "runtime/graphics/DrawQueue.h"
#include "runtime/graphics/Texture.h"

namespace Runtime {
namespace {

template <class Map, class Value = typename Map::mapped_type>
Value FindOr(const Map& properties, std::string_view name, Value fallback = {}) {
  // The maps compare with std::less<>, so this looks up a string_view without building a string.
  const auto found = properties.find(name);
  return found == properties.end() ? fallback : found->second;
}

Blend ToBlend(float mode) {
  // The limits lie between the modes 0, 2 and 4, so a value slightly off still lands right; 1
  // counts as opaque and 3 as alpha.
  return mode < 1.5f ? Blend::Opaque : mode < 3.5f ? Blend::Alpha : Blend::Additive;
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("floats", &Material::_floats)
      .Field("colors", &Material::_colors)
      .Field("textures", &Material::_textures)
      .Field("textureScales", &Material::_textureScales)
      .Field("renderQueue", &Material::_renderQueue)
      .Field("isTwoSided", &Material::_isTwoSided);
}

Ref<Material> Material::Create(Color color) {
  const Ref<Material> material = CreateAsset<Material>();
  material->SetColor(MaterialProperty::MainColor, color);
  return material;
}

Ref<Material> Material::Copy() const { return CloneAsset(*this).As<Material>(); }

bool Material::HasProperty(std::string_view name) const {
  // These two hold even when nothing is stored for them. A texture scale on its own does not make
  // a property exist.
  return name == MaterialProperty::MainColor || name == MaterialProperty::Mode ||
         _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

float Material::GetFloat(std::string_view name) const { return FindOr(_floats, name); }

void Material::SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }

Color Material::GetColor(std::string_view name) const { return FindOr(_colors, name); }

void Material::SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }

Ref<Texture> Material::GetTexture(std::string_view name) const { return FindOr(_textures, name); }

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
  _textures[std::string(name)] = std::move(value);
}

Vec2 Material::GetTextureScale(std::string_view name) const {
  return FindOr(_textureScales, name, Vec2(1));
}

void Material::SetTextureScale(std::string_view name, Vec2 value) {
  _textureScales[std::string(name)] = value;
}

int Material::GetRenderQueue() const {
  // Negative means "not set", so setting -1 returns the choice to the mode.
  if (_renderQueue >= 0) return _renderQueue;
  const bool isOpaque = ToBlend(GetFloat(MaterialProperty::Mode)) == Blend::Opaque;
  return isOpaque ? RenderQueue::Opaque : RenderQueue::Transparent;
}

Surface Material::GetSurface() const {
  return {.color = GetColor(),
          .blend = ToBlend(GetFloat(MaterialProperty::Mode)),
          .queue = GetRenderQueue(),
          .emission = GetFloat(MaterialProperty::Emission),
          .burnAmount = GetFloat(MaterialProperty::BurnAmount),
          .texture = GetTexture(MaterialProperty::MainTexture),
          .textureScale = GetTextureScale(MaterialProperty::MainTexture),
          .isTwoSided = _isTwoSided};
}

}  // namespace Runtime
