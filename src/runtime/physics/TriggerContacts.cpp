/*
 * Update searches around the changed colliders and compares the touching pairs it finds with the
 * stored ones: new pairs join _contacts and lost ones go to _ended. Report then turns both lists
 * into callbacks, so it has to follow Update. Pairs are keyed by the serials of their colliders,
 * older first, and _contacts stays sorted by that key for the binary searches.
 */
#include "runtime/physics/TriggerContacts.h"

#include <algorithm>

#include "runtime/physics/Broadphase.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) {
  return (a.IsTrigger() || b.IsTrigger()) &&
         LayersMeet(*a.GetObject().getBroadphaseHandle(), *b.GetObject().getBroadphaseHandle()) &&
         (!a.GetBody() || a.GetBody() != b.GetBody()) &&
         &a.GetCollider()->GetSceneObject() != &b.GetCollider()->GetSceneObject();
}

}  // namespace

void TriggerContacts::Update(std::span<ColliderProxy* const> changed,
                             btBroadphaseInterface& broadphase) {
  _found.clear();
  _ended.clear();
  // A changed collider that is no longer present adds nothing to _found, so the next loop ends its
  // contacts.
  for (ColliderProxy* collider : changed) {
    if (collider->IsPresent()) FindContactsOf(*collider, broadphase);
  }
  std::ranges::sort(_found, {}, &Contact::GetKey);

  for (Contact& contact : _contacts) {
    // Pairs without a change were not tested again, so their absence from _found means nothing.
    if (!contact.older->hasChanged && !contact.newer->hasChanged) continue;
    const auto match = std::ranges::lower_bound(_found, contact.GetKey(), {}, &Contact::GetKey);
    if (match != _found.end() && match->GetKey() == contact.GetKey()) {
      // The stored contact stays, with its enteredAt, so no second enter is told. What remains in
      // _found after the loop is new.
      _found.erase(match);
    } else {
      _ended.push_back(contact);
      contact.older = nullptr;
    }
  }
  std::erase_if(_contacts, [](const Contact& contact) { return !contact.older; });
  for (const Contact& contact : _found) {
    _contacts.insert(std::ranges::lower_bound(_contacts, contact.GetKey(), {}, &Contact::GetKey),
                     contact);
  }
  for (ColliderProxy* collider : changed) collider->hasChanged = false;
}

void TriggerContacts::FindContactsOf(ColliderProxy& collider, btBroadphaseInterface& broadphase) {
  const btBroadphaseProxy& box = *collider.GetObject().getBroadphaseHandle();
  VisitColliders(broadphase, box.m_aabbMin, box.m_aabbMax, [&](ColliderProxy& other) {
    const bool isOlder = other.GetSerial() < collider.GetSerial();
    // If serials 3 and 8 have both changed, the search from 3 records the pair and the one from 8
    // skips it. This needs the flags to stay set until Update ends.
    const bool hadItsTurn = isOlder && other.hasChanged;
    if (hadItsTurn || !CanMeet(collider, other)) return;
    if (!ShapesTouch(collider.GetObject(), other.GetObject())) return;
    _found.push_back(isOlder ? Contact{&other, &collider} : Contact{&collider, &other});
  });
}

void TriggerContacts::Report() {
  for (const Contact& contact : _ended) {
    if (contact.enteredAt != 0) contact.Tell(Callback::TriggerExit);
  }
  for (Contact& contact : _contacts) {
    // An earlier report of this step may have switched one of the two off.
    if (!contact.IsEnabled()) continue;
    // Switching a collider off and on between reports raises the sum, say from 2 to 3, so enter is
    // told again.
    const std::uint32_t now = contact.older->GetEnableCount() + contact.newer->GetEnableCount();
    if (std::exchange(contact.enteredAt, now) != now) {
      contact.Tell(Callback::TriggerEnter);
      if (!contact.IsEnabled()) continue;
    }
    contact.Tell(Callback::TriggerStay);
  }
}

bool TriggerContacts::Contact::IsEnabled() const {
  return Exists() && older->GetCollider()->IsActiveAndEnabled() &&
         newer->GetCollider()->IsActiveAndEnabled();
}

void TriggerContacts::Contact::Tell(Callback callback) const {
  for (const auto& [listener, other] : {std::pair(older, newer), std::pair(newer, older)}) {
    // Checked for each side, as the first listener's callback may have removed a collider.
    if (!Exists()) return;
    SceneObject& object = listener->GetCollider()->GetSceneObject();
    if (object.Overrides(callback)) object.ReportTrigger(callback, *other->GetCollider());
  }
}

}  // namespace Runtime
