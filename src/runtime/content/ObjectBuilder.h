#pragma once

// Private to the content folder.

#include <deque>

#include "runtime/content/ContentIndex.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

class ResourceLibrary;

/// Makes the dormant objects of one scene or template file, in two passes: first every object and
/// component, then the fields, so that a reference may point at anything in the file.
class ObjectBuilder {
 public:
  ObjectBuilder(const ContentIndex& index, ResourceLibrary& library)
      : _index(index), _library(library) {}

  std::vector<SceneObject*> BuildScene(const ContentFile& file);
  SceneObject& BuildTemplate(std::string_view path, Transform* parent = nullptr);
  void ReadFields();

 private:
  /// One use of a file: the same template placed twice is two sources.
  struct Source {
    const ContentFile& file;
    bool isTemplate;
    std::vector<SceneObject*> roots;
  };

  struct Fields {
    Component& component;
    const JsonNode& node;
    const Source& source;
  };

  SceneObject& Build(const JsonNode& node, Transform* parent, const Source& source);
  void Apply(const JsonNode& node, SceneObject& object, const Source& source);
  void ApplyOverrides(const JsonNode& node, SceneObject& object, const Source& source);
  void AddComponents(const JsonNode& node, SceneObject& object, const Source& source);

  const ContentIndex& _index;
  ResourceLibrary& _library;
  std::deque<Source> _sources;
  std::vector<const ContentFile*> _openTemplates;
  std::vector<Fields> _fields;
};

}  // namespace Runtime
