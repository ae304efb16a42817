/*
 * Fills objects from JSON, guided by their type descriptions. Each key is matched to an editable
 * member, checked against its range and read by the shape of the member's type, while errors pick
 * up the key they occurred under. References are text that is resolved either to a resource or to
 * an object in the trees of `_scope`, and then narrowed to the type the field wants. Checks on a
 * whole object run separately from reading its fields, so they must come after all fields are in.
 */
#include "runtime/content/ContentReader.h"

#include <algorithm>
#include <charconv>

#include "runtime/content/Project.h"
#include "runtime/content/ResourceLibrary.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

// The names passed over on the way are collected for the message, so a misspelt key is answered
// with the ones that exist.
const Member& FindField(const TypeInfo& type, std::string_view key) {
  std::string known;
  for (const Member& member : type.members) {
    if (!member.IsEditable()) continue;
    if (member.name == key) return member;
    known.append(known.empty() ? "" : ", ").append(member.name);
  }
  throw Error("{} has no such field (it has: {})", type.name, known);
}

// Both ends of the range are allowed. Nodes that aren't single numbers pass through here without a
// comparison.
void CheckRange(const Member& member, const JsonNode& node) {
  const auto* range = member.FindAnnotation<NumberRange>();
  if (range && node.is_number() &&
      (node.get<float>() < range->min || node.get<float>() > range->max)) {
    throw Error("expected a number from {} to {}", range->min, range->max);
  }
}

/// "#RRGGBB" or "#RRGGBBAA".
void ReadHexColor(std::string_view text, float* channels) {
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so `text[0]` is never read from an empty text. Comparing the end
  // pointer rejects anything after the last hex digit.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw Error("'{}' is not a colour like #FF8800 or #FF880080", text);
  }
  // Six digits are moved up to make room for a full alpha: FF8800 becomes FF8800FF, which gives 1,
  // 0.533, 0 and 1.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  for (int i = 0; i < 4; ++i) channels[i] = static_cast<float>(bits >> (24 - 8 * i) & 0xFF) / 255;
}

/// Follows a path of names, "." and ".." from `start`.
Ref<Transform> Walk(Ref<Transform> start, std::string_view path) {
  while (start && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, hence the minimum. An empty path leads to `start`
    // itself, and a step that leads nowhere ends the walk with an empty result.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    if (step != ".") start = step == ".." ? start->GetParent() : start->Find(step);
  }
  return start;
}

/// Follows `path` if it begins with the name of `start` itself.
Ref<Transform> WalkFromName(Transform& start, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  if (start.GetSceneObject().GetName() != name) return {};
  return Walk(start, path.substr(std::min(path.size(), name.size() + 1)));
}

/// The one place in these trees from which `path` leads somewhere.
Ref<Transform> Search(std::span<SceneObject* const> trees, std::string_view path) {
  // The search goes on after a match, because a second one makes the path ambiguous, and that is
  // an error rather than a silent choice of the first. Inactive objects count as well.
  Ref<Transform> found;
  for (const SceneObject* tree : trees) {
    for (const auto& start : tree->GetComponentsInChildren<Transform>(Inactive::Include)) {
      const Ref<Transform> match = WalkFromName(*start, path);
      if (match && found) {
        throw Error("'{}' could be {} or {}", path, found->GetSceneObject().GetDebugName(),
                    match->GetSceneObject().GetDebugName());
      }
      if (match) found = match;
    }
  }
  return found;
}

}  // namespace

void ContentReader::ReadRecord(const JsonNode& node, const TypeInfo& type, void* object) {
  // The checks run once every field is read, so they see the finished object and not a half-filled
  // one. Fields that the node doesn't mention keep the values they had.
  ReadFields(node, type, object);
  RunChecks(type, object);
}

void ContentReader::ReadFields(const JsonNode& node, const TypeInfo& type, void* object,
                               std::initializer_list<std::string_view> reserved) {
  for (const auto& [key, child] : AsObject(node)) {
    // Reserved keys are for the caller to handle; without this they would be reported as unknown
    // fields.
    if (std::ranges::find(reserved, key) != reserved.end()) continue;
    ReadAt(key, [&] {
      const Member& member = FindField(type, key);
      // Comes before the edit, so a number out of range never reaches the object.
      CheckRange(member, child);
      member.Edit(object, [&](void* value) { Read(child, *member.type, value); });
    });
  }
}

void ContentReader::RunChecks(const TypeInfo& type, const void* object) {
  for (const auto& check : type.checks) check(object);
}

int ContentReader::ReadLayer(const JsonNode& node) {
  const std::optional<int> layer = Project::Current().FindLayer(AsText(node));
  if (!layer) throw Error("unknown layer '{}'", AsText(node));
  return *layer;
}

// The node is read straight into the inner value, so a file writes a reactive field just like a
// plain one.
void ContentReader::ReadReactive(const JsonNode& node, const Shapes::Reactive& shape, void* value) {
  shape.edit(value, [&](void* inner) { Read(node, *shape.inner, inner); });
}

void ContentReader::ReadReference(const JsonNode& node, const Shapes::Reference& shape,
                                  void* value) {
  Ref<Object> target;
  // An object describes an asset on the spot, null clears the reference, and the rest must be text
  // to resolve.
  if (node.is_object()) {
    target = _scope.library->ReadInlineAsset(node, shape.target());
  } else if (!node.is_null()) {
    target = Resolve(AsText(node), shape.target());
  }
  shape.set(value, target.Get());
}

void ContentReader::ReadFloats(const JsonNode& node, const Shapes::Floats& shape, float* parts) {
  const std::size_t count = shape.parts.size();
  if (shape.isColor && node.is_string()) return ReadHexColor(AsText(node), parts);
  // One number fills all parts, so 2 for a field of three parts means 2, 2, 2. Colours are
  // excluded.
  if (!shape.isColor && node.is_number()) {
    std::fill_n(parts, count, ReadFloat(node));
    return;
  }
  const JsonNode::array_t& numbers = AsList(node);
  if (numbers.size() != count && !(shape.isColor && numbers.size() == 3)) {
    throw Error("expected {} numbers, found {}", count, numbers.size());
  }
  // Set before the copy: three numbers leave this alpha in place, and a fourth overwrites it. A
  // colour therefore needs room for four floats.
  if (shape.isColor) parts[3] = 1;
  std::ranges::transform(numbers, parts, &ReadFloat);
}

LayerMask ContentReader::ReadLayerMask(const JsonNode& node) {
  if (node == "Everything") return LayerMask::Everything();
  LayerMask mask;
  for (const JsonNode& name : AsList(node)) mask.bits |= LayerMask::Of(ReadLayer(name)).bits;
  return mask;
}

// The form is a path, then optionally a colon and a type name. The named type is applied first,
// which lets the text pick a particular component, and the result must still fit `wanted`.
Ref<Object> ContentReader::Resolve(std::string_view reference, const TypeInfo& wanted) const {
  const std::size_t colon = reference.find(':');
  const std::string_view path = reference.substr(0, colon);

  Ref<Object> target;
  if (path.starts_with('@')) {
    target = _scope.library->Load(path.substr(1));
    if (!target) throw Error("there is no resource '{}'", path.substr(1));
  } else {
    target = FindObject(path);
  }
  if (colon != std::string_view::npos) {
    target = Narrow(target, TypeRegistry::Current().Get(reference.substr(colon + 1)));
    if (!target) throw Error("'{}' has no {}", path, reference.substr(colon + 1));
  }
  target = Narrow(target, wanted);
  if (!target) throw Error("'{}' neither is nor has a {}", reference, wanted.name);
  return target;
}

SceneObject& ContentReader::FindObject(std::string_view path) const {
  if (!_scope.self) throw Error("an asset can only refer to resources, as in '@{}'", path);

  Ref<Transform> found;
  if (path.starts_with('.')) {
    found = Walk(_scope.self->GetTransform(), path);
  } else if (path.starts_with('/') && _scope.isTemplate) {
    // In a template the path starts below its single root, so "/Lid" is a child of the root. In a
    // scene the root's name comes first, as in "/Box/Lid", and the first root that leads to a
    // match wins.
    found = Walk(_scope.roots.front()->GetTransform(), path.substr(1));
  } else if (path.starts_with('/')) {
    for (const SceneObject* root : _scope.roots) {
      if (!found) found = WalkFromName(root->GetTransform(), path.substr(1));
    }
  } else {
    // Nearest first: within this object, then within each ancestor, then the whole file.
    SceneObject* level = _scope.self;
    // Each level is searched with everything below it, the level's own name included. A match in a
    // nearer level hides those further out, but two within the same level are an error.
    for (; !found; level = &level->GetTransform().GetParent()->GetSceneObject()) {
      found = Search({&level, 1}, path);
      // Must stop at a root before the loop steps to the parent, which a root may not have.
      if (std::ranges::find(_scope.roots, level) != _scope.roots.end()) break;
    }
    if (!found) found = Search(_scope.roots, path);
  }
  if (!found) {
    throw Error("there is no object '{}' (a resource would be '@{}')", path, path);
  }
  return found->GetSceneObject();
}

// An object that already fits is returned unchanged. Otherwise a scene object is asked for a
// component of that type; anything else gives an empty result, which `Resolve` turns into an
// error.
Ref<Object> Narrow(const Ref<Object>& object, const TypeInfo& wanted) {
  if (!object || wanted.Cast(*object)) return object;
  const Ref<SceneObject> sceneObject = object.As<SceneObject>();
  return sceneObject ? sceneObject->GetComponent(wanted) : nullptr;
}

}  // namespace Runtime
