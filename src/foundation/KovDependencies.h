#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/core/Ref.h"

namespace Kovenza {

/// The collaborators handed to `Construct`, in order: `Construct({levels, this})`.
class KovDependencies {
 public:
  /// One collaborator, from a pointer or any `Ref`. It may be empty.
  struct Entry {
    Entry(Runtime::Object* target) : object(target) {}
    Entry(const Runtime::AnyRef& target) : object(target.GetObject()) {}

    Runtime::Ref<Runtime::Object> object;
  };

  KovDependencies() = default;
  KovDependencies(std::initializer_list<Entry> entries) : _entries(entries) {}

  /// Whether there is a collaborator at `index`.
  bool Has(std::size_t index) const { return index < _entries.size() && _entries[index].object; }

  /// The collaborator at `index`. A missing one, or one that is no `T`, is an error.
  template <class T>
  Runtime::Ref<T> Get(std::size_t index) const {
    if (!Has(index)) throw Runtime::ArgumentError("Dependency {} is missing", index);
    const Runtime::Ref<Runtime::Object>& object = _entries[index].object;
    if (auto found = object.As<T>()) return found;
    throw Runtime::ArgumentError("Dependency {} has the wrong type: {}", index,
                                 object->GetDebugName());
  }

  /// The first collaborator that is a `T`, or empty.
  template <class T>
  Runtime::Ref<T> Find() const {
    for (const Entry& entry : _entries) {
      if (auto found = entry.object.As<T>()) return found;
    }
    return nullptr;
  }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Kovenza
