#pragma once

#include <cstdint>
#include <vector>

#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {
class Sprite;
}

namespace Kovenza::Engine::Data::Configuration::Model {

/// A sprite in a form that can be stored: its texture as a PNG, and its measures.
class KovSerializableSprite {
 public:
  static void Describe(Runtime::TypeBuilder<KovSerializableSprite>& type);

  /// Decoded on first use; empty while no picture is held.
  Runtime::Ref<Runtime::Sprite> GetSprite();
  /// An empty sprite only drops the decoded one.
  void SetSprite(const Runtime::Ref<Runtime::Sprite>& sprite);

 private:
  Runtime::Rect _rect;
  float _pixelsPerUnit = 0;
  Runtime::Vec2 _pivot;
  std::vector<std::uint8_t> _bytes;
  Runtime::Ref<Runtime::Sprite> _sprite;
};

}  // namespace Kovenza::Engine::Data::Configuration::Model
