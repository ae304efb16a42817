#include "ui/popup/KovPopupManager.h"

#include <algorithm>
#include <utility>

#include "runtime/content/Resources.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Random.h"

namespace Kovenza::Engine::Popup {
namespace {

using PopupRef = IKovPopupManager::PopupRef;

Runtime::SceneObject& GetObjectOf(const PopupRef& popup) {
  return popup.As<Runtime::Component>()->GetSceneObject();
}

bool IsInstanceOf(const PopupRef& popup, const Runtime::TypeInfo& type) {
  return popup && type.Cast(*popup.GetObject());
}

/// A random (version 4) GUID in its usual text form.
std::string DrawGuid() {
  const auto draw = [](int bits) { return Runtime::Random::Current().NextBits() >> (64 - bits); };
  const std::uint64_t groups[] = {draw(32), draw(16), 0x4000 | draw(12), 0x8000 | draw(14),
                                  draw(48)};
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", groups[0], groups[1], groups[2],
                     groups[3], groups[4]);
}

}  // namespace

void KovPopupManager::Describe(Runtime::TypeBuilder<KovPopupManager>& type) {
  type.Base<KovSingletonComponent>().Field("RootPath", &KovPopupManager::_rootPath);
}

KovPopupManager::ParentRef KovPopupManager::GetParent() {
  if (!_parent) {
    _parent = GetTransform().GetParent();
    if (_parent) _parents.push_back(_parent);
  }
  return _parent;
}

void KovPopupManager::SetParent(const ParentRef& parent) {
  const ParentRef current = parent ? GetParent() : nullptr;
  if (current && std::ranges::count(_parents, current) == 0) _parents.push_back(current);
  _parent = parent;
  GetTransform().SetParent(parent, Runtime::Space::Local);
}

void KovPopupManager::RevertParent() {
  const ParentRef last = _parents.empty() ? nullptr : _parents.back();
  SetParent(last);
  const auto entry = std::ranges::find(_parents, last);
  if (entry != _parents.end()) _parents.erase(entry);
}

const std::vector<PopupRef>& KovPopupManager::GetPopupTemplateModels() {
  return *Runtime::FindOnce(_popupTemplateModels, [this] {
    return Runtime::Resources::LoadAll<IKovPopup>(GetRootPath());
  });
}

PopupRef KovPopupManager::GetOrAdd(const PopupRef& popup, const ParentRef& parent) {
  return GetOrAdd(popup->GetKey(), popup.As<Runtime::Object>()->GetTypeInfo(), nullptr, parent);
}

PopupRef KovPopupManager::GetOrAdd(std::string_view key, const Runtime::TypeInfo& type,
                                   const SourceRef& source, const ParentRef& parent) {
  if (PopupRef keyed = FindPopup(key); keyed && CheckPopup(keyed, source, parent)) return keyed;
  for (const Entry& entry : _popups) {
    if (IsInstanceOf(entry.popup, type) && CheckPopup(entry.popup, source, parent)) {
      return entry.popup;
    }
  }

  PopupRef popup = Create(type);
  popup->SetKey(CreateNewKey());
  if (source) popup->GetSource().SetValue(source);
  if (parent) GetObjectOf(popup).GetTransform().SetParent(parent, Runtime::Space::Local);
  _popups.push_back({popup->GetKey(), popup});
  return popup;
}

void KovPopupManager::Remove(const PopupRef& popup) {
  if (popup && FindPopup(popup->GetKey())) RemoveInternal(popup);
}

void KovPopupManager::Remove(std::string_view key) {
  if (const PopupRef popup = FindPopup(key)) RemoveInternal(popup);
}

void KovPopupManager::Remove(const Runtime::TypeInfo& type,
                             const std::optional<SourceRef>& source) {
  for (const Entry& entry : std::vector(_popups)) {
    if (IsInstanceOf(entry.popup, type) &&
        (!source || entry.popup->GetSource().GetValue() == *source)) {
      RemoveInternal(entry.popup);
    }
  }
}

void KovPopupManager::RemoveAll() {
  for (const Entry& entry : std::exchange(_popups, {})) {
    if (entry.popup) Runtime::Destroy(GetObjectOf(entry.popup));
  }
}

bool KovPopupManager::CheckPopup(const PopupRef& popup, const SourceRef& source,
                                 const ParentRef& parent) {
  return (!source && !parent) || (source && source == popup->GetSource().GetValue()) ||
         (parent && parent == GetObjectOf(popup).GetTransform().GetParent());
}

PopupRef KovPopupManager::Create(const Runtime::TypeInfo& type) {
  const std::vector<PopupRef>& models = GetPopupTemplateModels();
  const auto model = std::ranges::find_if(
      models, [&](const PopupRef& candidate) { return IsInstanceOf(candidate, type); });
  if (model == models.end()) {
    throw Runtime::Error("Couldn't find pop-up with '{0}' id", type.fullName);
  }

  const auto copy = Runtime::Instantiate(GetObjectOf(*model), {.parent = GetTransform()});
  if (PopupRef popup = copy ? copy->GetComponent<IKovPopup>() : nullptr) return popup;
  Runtime::Destroy(copy);
  throw Runtime::Error("Couldn't find {0} comp in pop-up with '{1}' id", "IKovPopup",
                       type.fullName);
}

std::string KovPopupManager::CreateNewKey() {
  std::string key = DrawGuid();
  while (FindPopup(key)) key = DrawGuid();
  return key;
}

void KovPopupManager::RemoveInternal(const PopupRef& popup) {
  Runtime::Destroy(GetObjectOf(popup));
  std::erase_if(_popups, [key = popup->GetKey()](const Entry& entry) { return entry.key == key; });
}

PopupRef KovPopupManager::FindPopup(std::string_view key) const {
  const auto entry = std::ranges::find(_popups, key, &Entry::key);
  return entry == _popups.end() ? nullptr : entry->popup;
}

}  // namespace Kovenza::Engine::Popup
