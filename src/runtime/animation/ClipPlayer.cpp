/*
 * Plays clips by adding offsets to the rest pose of the transforms they name. Start validates the
 * entries, finds their parts and prepares a track for each entry and part; Animate then advances
 * the phase, samples the one or two entries that GetBlend picks, mixes in the pose being faded out
 * and passes the result to Show. Enabled players are kept in a shared list, which AnimateAll
 * walks. `_tracks` is indexed by entry and then by part, so it must be rebuilt whenever either
 * list changes.
 */
#include "runtime/animation/ClipPlayer.h"

#include <algorithm>

#include "runtime/core/Time.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

struct LivePlayers {
  std::vector<ClipPlayer*> all;
};

}  // namespace

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) { type.Field("clip", &ClipPlayer::_clip); }

void ClipPlayer::OnEnable() { Shared<LivePlayers>().all.push_back(this); }

void ClipPlayer::OnDisable() { std::erase(Shared<LivePlayers>().all, this); }

void ClipPlayer::OnStart() {
  // Leaves alone whatever was played before the start.
  if (_clip && !_state) Play(_clip);
}

std::shared_ptr<AnimationState> ClipPlayer::Play(const Ref<AnimationClip>& clip,
                                                 float fadeSeconds) {
  const LinearMixer::Entry entries[] = {{clip}};
  return Start(entries, 0, fadeSeconds);
}

std::shared_ptr<AnimationState> ClipPlayer::Play(const LinearMixer& mixer, float fadeSeconds) {
  return Start(mixer.clips, mixer.parameter, fadeSeconds);
}

std::shared_ptr<AnimationState> ClipPlayer::Start(std::span<const LinearMixer::Entry> entries,
                                                  float parameter, float fadeSeconds) {
  // Compares clips and thresholds only, so a repeated call leaves the running parameter and fade
  // as they are. A finished clip falls through and plays again.
  if (_state && !HasFinished() && std::ranges::equal(entries, _entries)) return _state;
  // Checked before any member changes, so a failed call leaves the present clip playing.
  if (entries.empty() || !std::ranges::all_of(entries, [](auto& each) { return !!each.clip; })) {
    throw ArgumentError("There is no clip to play");
  }

  _entries.assign(entries.begin(), entries.end());
  // Parts are gathered from every entry before any track is made, so that all rows of `_tracks`
  // are as long as `_parts`. Parts of earlier clips stay in the list; with no track they go back
  // to rest.
  for (const auto& entry : _entries) {
    for (const auto& [path, track] : entry.clip->tracks) AddPart(path);
  }
  _tracks.clear();
  for (const auto& entry : _entries) {
    auto& tracks = _tracks.emplace_back();
    for (const Part& part : _parts) {
      const auto found = entry.clip->tracks.find(part.path);
      if (found == entry.clip->tracks.end()) {
        tracks.emplace_back();
      } else {
        tracks.emplace_back(std::in_place, found->second, entry.clip->isLoop);
      }
    }
  }

  // Starts from what is shown, even halfway through another fade, so the pose does not jump.
  for (Part& part : _parts) part.fadingFrom = part.shown;
  _fadeSeconds = _fadeSecondsLeft = fadeSeconds;
  // A new object each time, so a handle to the earlier state no longer steers anything.
  _state = std::make_shared<AnimationState>();
  _state->parameter = parameter;
  return _state;
}

void ClipPlayer::AddPart(const std::string& path) {
  // A known part keeps its first rest pose; reading it again in mid-animation would take an
  // animated pose for rest.
  if (std::ranges::find(_parts, path, &Part::path) != _parts.end()) return;
  const Ref<Transform> part = path.empty() ? GetTransform() : GetTransform().Find(path);
  if (!part) return;
  _parts.push_back({path,
                    part,
                    part->GetLocalPosition(),
                    part->GetLocalRotation(),
                    part->GetLocalScale(),
                    {},
                    {}});
}

void ClipPlayer::Stop() {
  _state = nullptr;
  for (Part& part : _parts) Show(part, {});
}

Ref<AnimationClip> ClipPlayer::GetClip() const {
  if (!_state) return nullptr;
  const Blend blend = GetBlend();
  // At an even blend the upper clip counts.
  return _entries[blend.weight < 0.5f ? blend.low : blend.high].clip;
}

bool ClipPlayer::HasFinished() const { return _state && _state->phase >= 1 && !GetClip()->isLoop; }

ClipPlayer::Blend ClipPlayer::GetBlend() const {
  const float parameter = _state->parameter;
  std::size_t low = 0;
  while (low + 1 < _entries.size() && _entries[low + 1].threshold <= parameter) ++low;
  const float past = parameter - _entries[low].threshold;
  // Outside the thresholds the nearest end plays alone, and a NaN parameter gives the first entry.
  // Otherwise, with thresholds 0, 2 and 6, a parameter of 3 gives entries 1 and 2 with weight 1 /
  // 4. The divisor is above zero, because the loop has passed any equal thresholds.
  if (low + 1 == _entries.size() || !(past > 0)) return {low, low, 0};
  return {low, low + 1, past / (_entries[low + 1].threshold - _entries[low].threshold)};
}

void ClipPlayer::AnimateAll() {
  const float seconds = Time::GetDelta();
  for (ClipPlayer* player : Shared<LivePlayers>().all) {
    RunGuarded(player, [&] { player->Animate(seconds); });
  }
}

void ClipPlayer::Animate(float seconds) {
  if (!_state) return;
  const Blend blend = GetBlend();
  const AnimationClip& low = *_entries[blend.low].clip;
  const AnimationClip& high = *_entries[blend.high].clip;

  // Both clips share one phase over a blended length: an even mix of 1 and 2 seconds lasts 1.5, so
  // 0.3 seconds advance it by 0.2.
  const float advanced =
      _state->phase + seconds * _state->speed / Lerp(low.seconds, high.seconds, blend.weight);
  // The lower clip decides whether the blend loops. With a negative speed, fract wraps -0.1 to
  // 0.9.
  const float wrapped = low.isLoop ? glm::fract(advanced) : advanced;
  const float phase = _state->phase = wrapped > 0 ? std::min(wrapped, 1.0f) : 0;
  _fadeSecondsLeft -= seconds;

  for (std::size_t i = 0; i < _parts.size(); ++i) {
    const auto sample = [&](std::size_t entry) {
      const std::optional<PreparedTrack>& track = _tracks[entry][i];
      return track ? track->Sample(phase) : PoseOffset();
    };
    PoseOffset pose = sample(blend.low);
    if (blend.weight > 0) pose = Lerp(pose, sample(blend.high), blend.weight);
    // The weight of the old pose falls from 1 to 0: 0.05 seconds into a fade of 0.2 it is 0.75.
    // The test also keeps a fade of zero from dividing by zero.
    if (_fadeSecondsLeft > 0)
      pose = Lerp(pose, _parts[i].fadingFrom, _fadeSecondsLeft / _fadeSeconds);
    Show(_parts[i], pose);
  }
}

// Only what changes is written, which leaves a part's other properties to code and tweens.
void ClipPlayer::Show(Part& part, const PoseOffset& pose) {
  Transform* transform = part.transform.Get();
  if (!transform) return;
  if (pose.position != part.shown.position) {
    transform->SetLocalPosition(part.restPosition + pose.position);
  }
  if (pose.rotation != part.shown.rotation) {
    // The offset is on the right, so it turns about the part's own axes after the rest rotation.
    transform->SetLocalRotation(part.restRotation * pose.rotation);
  }
  if (pose.scale != part.shown.scale) transform->SetLocalScale(part.restScale * pose.scale);
  part.shown = pose;
}

}  // namespace Runtime
