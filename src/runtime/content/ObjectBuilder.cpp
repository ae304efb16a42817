/*
 * Turns the JSON of a scene or template into dormant objects. Build makes one object, either a
 * plain one or the root of a template, and Apply then puts the node's own keys on it, recursing
 * through children and overrides. Component fields are not read on the way: AddComponents only
 * queues them in _fields, together with the Source they were written in. ReadFields works through
 * that queue and has to be called once the building is done, when the roots of each source are
 * complete.
 */
#include "runtime/content/ObjectBuilder.h"

#include <algorithm>
#include <charconv>

#include "runtime/content/ContentReader.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/World.h"

namespace Runtime {
namespace {

// These keys are set at once, in the first pass, because their values cannot refer to other
// objects; the reader therefore needs no scope.
void SetProperty(std::string_view key, const JsonNode& value, SceneObject& object) {
  ContentReader reader;
  if (key == "tag") {
    object.SetTag(AsText(value));
  } else if (key == "layer") {
    object.SetLayer(ContentReader::ReadLayer(value));
  } else if (key == "active") {
    object.SetActive(reader.ReadAs<bool>(value));
  } else if (key == "position") {
    object.GetTransform().SetLocalPosition(reader.ReadAs<Vec3>(value));
  } else if (key == "rotation") {
    object.GetTransform().SetLocalEulerAngles(reader.ReadAs<Vec3>(value));
  } else if (key == "scale") {
    // Both keys have been dealt with before this call, "template" in Build and "name" at the top
    // of Apply, so they pass without effect.
    object.GetTransform().SetLocalScale(reader.ReadAs<Vec3>(value));
  } else if (key != "name" && key != "template") {
    throw Error(
        "an object has no such key (it has: name, template, tag, layer, active, position, "
        "rotation, scale, components, children, overrides)");
  }
}

/// "Type" is the object's first component of that class and "Type#2" its second; it is added
/// unless a template has brought it.
Component& RequireComponent(std::string_view key, SceneObject& object) {
  const std::size_t hash = key.find('#');
  const TypeInfo& type = TypeRegistry::Current().Get(key.substr(0, hash));
  int ordinal = 1;
  if (hash != std::string_view::npos) {
    // Starting from 0 makes a suffix that is not a number fail: the countdown below then never
    // reaches 0, and the ordinal does not end at 1.
    ordinal = 0;
    std::from_chars(key.data() + hash + 1, key.data() + key.size(), ordinal);
  }
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    if (component->GetTypeInfo() == type && --ordinal == 0) return *component;
  }
  // Each match has lowered the ordinal, so 1 means that exactly the next component is asked for.
  // "Type#2" with one present ends at 1 and adds the second; with none present it stays 2 and is
  // refused.
  if (ordinal != 1) throw Error("components of one class are numbered in order, from #2");
  return World::Current().Attach(object, type);
}

}  // namespace

std::vector<SceneObject*> ObjectBuilder::BuildScene(const ContentFile& file) {
  // The queued fields keep references to this source while nested templates append more, which a
  // deque allows without moving its elements.
  Source& source = _sources.emplace_back(file, false);
  for (const auto& [key, value] : AsObject(file.GetRoot())) {
    file.At(key, [&] {
      if (key != "objects") throw Error("a scene has no such key (it has: objects)");
      AsList(value);
    });
    for (const JsonNode& node : value) source.roots.push_back(&Build(node, nullptr, source));
  }
  return source.roots;
}

SceneObject& ObjectBuilder::BuildTemplate(std::string_view path, Transform* parent) {
  const ContentFile& file = _index.Get(path, ContentKind::Template);
  // Only templates still being built are in this list, so using one twice side by side is fine,
  // while A within B within A is caught before it recurses forever.
  if (std::ranges::find(_openTemplates, &file) != _openTemplates.end()) {
    throw Error("the template '{}' contains itself", path);
  }
  _openTemplates.push_back(&file);
  Source& source = _sources.emplace_back(file, true);
  SceneObject& root = Build(file.GetRoot(), parent, source);
  // The root of "Templates/Box" is called "Box" by default. A name given where the template is
  // used still wins, since Build applies that node afterwards.
  if (!file.GetRoot().contains("name")) root.SetName(GetLastSegment(path));
  source.roots = {&root};
  _openTemplates.pop_back();
  return root;
}

void ObjectBuilder::ReadFields() {
  // The queue holds a template's own fields before those of the node that uses it, so the later
  // values overwrite the template's. Each entry looks up references among the roots of the file it
  // was written in.
  for (const auto& [component, node, source] : _fields) {
    const TypeInfo& type = component.GetTypeInfo();
    ContentReader reader({&_library, &component.GetSceneObject(), source.roots, source.isTemplate});
    source.file.At(component.GetDebugName(),
                   [&] { reader.ReadFields(node, type, type.Cast(component)); });
  }
  // Checks wait for a loop of their own, so that one which looks at another component finds its
  // fields already read.
  for (const auto& [component, node, source] : _fields) {
    const TypeInfo& type = component.GetTypeInfo();
    if (type.checks.empty()) continue;
    source.file.At(component.GetDebugName(),
                   [&] { ContentReader::RunChecks(type, type.Cast(component)); });
  }
}

SceneObject& ObjectBuilder::Build(const JsonNode& node, Transform* parent, const Source& source) {
  SceneObject* object = nullptr;
  source.file.At(parent ? parent->GetSceneObject().GetDebugName() : "", [&] {
    AsObject(node);
    if (const auto base = node.find("template"); base != node.end()) {
      std::string_view path = AsText(*base);
      if (path.starts_with('@')) path.remove_prefix(1);
      ReadAt("template", [&] { object = &BuildTemplate(path, parent); });
    } else {
      object = &World::Current().CreateDormant("Object", parent);
    }
  });
  // For a template, the node's keys now go on top of what the template set, and its children are
  // added to the template's.
  Apply(node, *object, source);
  return *object;
}

void ObjectBuilder::Apply(const JsonNode& node, SceneObject& object, const Source& source) {
  const auto at = [&](std::string_view key, const std::function<void()>& read) {
    source.file.At(fmt::format("{}.{}", object.GetDebugName(), key), read);
  };
  // The name comes first, whatever the order of the keys, because the error locations of all the
  // others contain it.
  if (node.contains("name")) at("name", [&] { object.SetName(AsText(node["name"])); });

  for (const auto& [key, value] : AsObject(node)) {
    if (key == "components") {
      at(key, [&] { AddComponents(value, object, source); });
    } else if (key == "children") {
      at(key, [&] { AsList(value); });
      // Children are built outside `at`, as Build reports its own location for each of them.
      for (const JsonNode& child : value) Build(child, &object.GetTransform(), source);
    } else if (key == "overrides") {
      at(key, [&] { AsObject(value); });
      ApplyOverrides(value, object, source);
    } else {
      at(key, [&] { SetProperty(key, value, object); });
    }
  }
}

void ObjectBuilder::ApplyOverrides(const JsonNode& node, SceneObject& object,
                                   const Source& source) {
  for (const auto& [path, changes] : AsObject(node)) {
    const Ref<Transform> descendant = object.GetTransform().Find(path);
    // The lookup result is tested in here so that the error carries the override's path, and
    // before Apply uses it. The descendant already exists, so it is too late to base it on a
    // template.
    source.file.At(fmt::format("{}.overrides.{}", object.GetDebugName(), path), [&] {
      if (!descendant) throw Error("there is no such descendant");
      if (AsObject(changes).count("template") > 0)
        throw Error("an override cannot name a template");
    });
    Apply(changes, descendant->GetSceneObject(), source);
  }
}

void ObjectBuilder::AddComponents(const JsonNode& node, SceneObject& object, const Source& source) {
  for (const auto& [key, fields] : AsObject(node)) {
    // The component is attached now but its fields are only queued, by reference to the JSON node,
    // which must stay alive until ReadFields.
    ReadAt(key, [&] { _fields.push_back({RequireComponent(key, object), fields, source}); });
  }
}

}  // namespace Runtime
