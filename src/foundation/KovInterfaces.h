#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/KovDependencies.h"

// The capabilities that services, views and assets share. Several paths often lead to the same one,
// so always inherit them virtually.

namespace Kovenza {

class IKovInitializable {
 public:
  virtual ~IKovInitializable() = default;

  /// Whether the object initialises itself as soon as it is created.
  virtual bool IsAutoInitialized() const = 0;
  virtual void SetAutoInitialized(bool isAutoInitialized) = 0;

  /// True once `Initialize` has run.
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
};

/// Something that needs a value to initialise itself.
template <class T>
class IKovInitializableWith {
 public:
  virtual ~IKovInitializableWith() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(T value) = 0;
};

/// There is no injection container: a service fetches its collaborators when it starts and hands
/// them to its own `Construct`.
class IKovConstructible {
 public:
  virtual ~IKovConstructible() = default;

  virtual void Construct(const KovDependencies& deps) = 0;
};

class IKovNamable {
 public:
  virtual ~IKovNamable() = default;

  virtual const std::string& GetName() const = 0;
  virtual void SetName(std::string name) = 0;
};

class IKovVisible {
 public:
  virtual ~IKovVisible() = default;

  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool isVisible) = 0;
};

class IKovVisibility : public virtual IKovVisible {
 public:
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

class IKovDestroyable {
 public:
  virtual ~IKovDestroyable() = default;

  virtual bool IsDestroyable() const = 0;
  virtual void SetDestroyable(bool isDestroyable) = 0;
};

class IKovPurchasable {
 public:
  virtual ~IKovPurchasable() = default;

  virtual bool IsPurchasable() const = 0;
  virtual void SetPurchasable(bool isPurchasable) = 0;
};

class IKovUnlockable {
 public:
  virtual ~IKovUnlockable() = default;

  virtual bool IsUnlocked() const = 0;
  virtual void SetUnlocked(bool isUnlocked) = 0;
};

}  // namespace Kovenza

namespace Kovenza::Engine::LifeCycle {

class IKovResettable {
 public:
  virtual ~IKovResettable() = default;

  virtual void Reset() = 0;
};

}  // namespace Kovenza::Engine::LifeCycle

namespace Kovenza::IO {

class IKovRootPath {
 public:
  virtual ~IKovRootPath() = default;

  virtual std::string GetRootPath() const = 0;
  virtual void SetRootPath(std::string rootPath) = 0;
};

}  // namespace Kovenza::IO

namespace Kovenza::Identification {

template <class T>
class IKovIdentifiable {
 public:
  virtual ~IKovIdentifiable() = default;

  virtual T GetId() const = 0;
  virtual void SetId(T id) = 0;
};

using Guid = std::array<std::uint8_t, 16>;

using IKovGuidIdentifiable = IKovIdentifiable<Guid>;
using IKovIntIdentifiable = IKovIdentifiable<std::int32_t>;
using IKovLongIdentifiable = IKovIdentifiable<std::int64_t>;
using IKovStringIdentifiable = IKovIdentifiable<std::string>;

}  // namespace Kovenza::Identification
