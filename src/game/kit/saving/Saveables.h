#pragma once

#include <string>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/scene/Asset.h"

namespace Stackyard::DataAssets {

/// A value that a `SaveManager` keeps in the save file.
class SaveableSO : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<SaveableSO>& type);

  /// Its key in the file. Content keeps it unique.
  const std::string& GetGuid() const { return _guid; }

  /// What it holds when there is no file.
  virtual int GetDefaultValue() const = 0;
  virtual void RestoreState(int value) = 0;
  virtual int CaptureState() const = 0;

  void OnLoaded() const { Loaded.Emit(); }

  Runtime::Signal<> Loaded;

 private:
  std::string _guid;
};

/// A saved counter.
class SaveableRuntimeIntVariable : public SaveableSO {
 public:
  static void Describe(Runtime::TypeBuilder<SaveableRuntimeIntVariable>& type);

  int GetRuntimeValue() const { return _runtimeValue; }
  void SetRuntimeValue(int value);
  /// Stops at the ends of the range.
  void Add(double amount);

  int GetDefaultValue() const override { return _initialValue; }
  void RestoreState(int value) override { SetRuntimeValue(value); }
  int CaptureState() const override { return _runtimeValue; }

  /// On every write and restore, also of an equal value.
  Runtime::Signal<int> ValueChanged;

 private:
  int _initialValue = 0;
  int _runtimeValue = 0;
};

/// What goes into the save file, in the file's order.
class SaveablesList : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<SaveablesList>& type);

  const std::vector<Runtime::Ref<SaveableSO>>& GetSaveables() const { return _saveables; }

  /// For authoring. The first entry stays, empty or not.
  void RemoveEmptyElements();

 private:
  std::vector<Runtime::Ref<SaveableSO>> _saveables;
};

}  // namespace Stackyard::DataAssets
