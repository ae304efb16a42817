/*
 * Keeps one label for each ingredient of a station's recipe up to date. OnCreate pairs recipe
 * lines with labels by position and shows the full counts. While enabled, the monitor rewrites one
 * label on each Collected signal and goes back to the full recipe on Produced.
 */
#include "game/kit/stations/MultipleConditionMonitor.h"

#include "runtime/core/Log.h"
#include "runtime/graphics/WorldText.h"

namespace Stackyard::Pickables {

using namespace Runtime;

void MultipleConditionMonitor::Describe(TypeBuilder<MultipleConditionMonitor>& type) {
  type.Field("_pickableCollectorMultipleCondition",
             &MultipleConditionMonitor::_pickableCollectorMultipleCondition)
      .Field("_itemCountTexts", &MultipleConditionMonitor::_itemCountTexts);
}

void MultipleConditionMonitor::OnValidate() {
  // A station set in content is kept; the search runs only when there is none, and includes
  // inactive objects.
  if (_pickableCollectorMultipleCondition) return;
  _pickableCollectorMultipleCondition =
      GetComponentInParents<PickableCollectorMultipleCondition>(Inactive::Include);
}

void MultipleConditionMonitor::OnCreate() {
  const auto& recipe = _pickableCollectorMultipleCondition->Ruleset->TypeCountPairs;
  // Any difference counts, also more labels than lines. The map then stays empty, so later signals
  // find no label and change no text.
  if (recipe.size() != _itemCountTexts.size()) {
    Log::Error(*this,
               "Not enough text fields to monitor! Add new text fields so monitor can show them");
    return;
  }
  for (std::size_t line = 0; line < recipe.size(); ++line) {
    // The second recipe line gets the second label. If a kind appears twice, the map keeps its
    // first label.
    _pickableMonitors.emplace(recipe[line].PickablePooler, _itemCountTexts[line]);
  }
  // Must follow the loop, because ShowCount writes only to labels that are already in the map.
  ResetMonitors();
}

void MultipleConditionMonitor::OnEnable() {
  PickableCollectorMultipleCondition& station = *_pickableCollectorMultipleCondition;
  _listening.Add(station.Collected.Subscribe<&MultipleConditionMonitor::ShowCount>(this));
  _listening.Add(station.Produced.Subscribe<&MultipleConditionMonitor::ResetMonitors>(this));
}

void MultipleConditionMonitor::ResetMonitors() {
  for (const auto& [kind, count] : _pickableCollectorMultipleCondition->Ruleset->TypeCountPairs) {
    ShowCount(kind, count);
  }
}

void MultipleConditionMonitor::ShowCount(const ItemKind& kind, int count) {
  const auto monitor = _pickableMonitors.find(kind);
  // Kinds without a label are passed over.
  if (monitor != _pickableMonitors.end()) monitor->second->text = std::to_string(count);
}

}  // namespace Stackyard::Pickables
