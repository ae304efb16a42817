/*
 * Forwards the calls on a handle to its timeline, and plays sequences. A handle holds only a weak
 * pointer, so each call first locks it and does nothing if the tween is gone. A sequence is itself
 * a timeline in the tween system: its own clock is advanced there, and its `Show` turns that time
 * into a seek on each part that has begun.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/tween/Timeline.h"
#include "runtime/tween/TweenSystem.h"

namespace Runtime {

using Detail::Timeline;

namespace {

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(const Object& target) : Timeline(target, 0) {
    // Linear, so that parts run at their own pace unless the sequence is given an ease.
    SetEase(Ease::Linear, DefaultOvershoot);
  }

  void Append(std::shared_ptr<Timeline> part) { Insert(GetSeconds(), std::move(part)); }
  void Join(std::shared_ptr<Timeline> part) {
    Insert(_parts.empty() ? 0 : _parts.back().start, std::move(part));
  }

 private:
  struct Part {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  // Parts stay sorted by start, which `Show` relies on. Append 2 seconds, then join 3: both start
  // at 0, the length becomes 3, and the next append starts at 3.
  void Insert(float start, std::shared_ptr<Timeline> part) {
    if (!part) return;
    // Takes the part off the frame pass, which would otherwise advance it as well.
    part->Nest();
    SetSeconds(std::max(GetSeconds(), start + part->GetSeconds()));
    _parts.push_back({start, std::move(part)});
  }

  void Show(float time) override {
    const float now = Eased(time) * GetSeconds();
    // Going back, the later parts undo their work first.
    for (; _partsBegun > 0 && _parts[_partsBegun - 1].start > now; --_partsBegun) {
      _parts[_partsBegun - 1].timeline->Restart();
    }
    // Parts already complete are sought again without effect. A completion step may kill the
    // sequence, hence the check before each part.
    for (std::size_t i = 0; i < _parts.size() && _parts[i].start <= now && IsAlive(); ++i) {
      _partsBegun = i + 1;
      Timeline& part = *_parts[i].timeline;
      // At the end each part gets its full length, as the subtraction could round to just short of
      // it and leave the part incomplete.
      part.Seek(time >= 1 ? part.GetSeconds() : now - _parts[i].start);
    }
  }

  std::vector<Part> _parts;  ///< In the order they start.
  std::size_t _partsBegun = 0;
};

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (const auto timeline = Lock()) timeline->SetEase(ease, overshoot);
  return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
  if (const auto timeline = Lock()) timeline->SetLoops(passes, type);
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (const auto timeline = Lock()) timeline->SetUnscaled();
  return *this;
}

Tween Tween::SetReusable() const {
  if (const auto timeline = Lock()) timeline->isReusable = true;
  return *this;
}

Tween Tween::AddCompletionStep(const Object* owner, std::function<void()> step) const {
  const auto timeline = Lock();
  if (timeline && step) {
    // Without an owner the step lives as long as the target.
    timeline->GetCompleted().Subscribe(owner ? owner : timeline->GetTarget(), std::move(step));
  }
  return *this;
}

Tween Tween::Pause() const {
  if (const auto timeline = Lock()) timeline->Pause();
  return *this;
}

Tween Tween::Play() const {
  if (const auto timeline = Lock()) timeline->Play();
  return *this;
}

Tween Tween::Restart() const {
  if (const auto timeline = Lock()) timeline->Restart();
  return *this;
}

void Tween::Kill() const {
  if (const auto timeline = Lock()) timeline->Kill();
}

void Tween::Complete() const {
  if (const auto timeline = Lock()) timeline->Complete();
}

bool Tween::IsAlive() const { return Lock() != nullptr; }

// The shared pointer returned keeps the timeline in existence during the call, even if a step
// kills the tween meanwhile.
std::shared_ptr<Timeline> Tween::Lock() const {
  auto timeline = _timeline.lock();
  return timeline && timeline->IsAlive() ? timeline : nullptr;
}

// The length is 0 until a part is added, so parts belong in before the first frame, which would
// complete a sequence of one pass.
Sequence::Sequence(const Object& target)
    : Tween(TweenSystem::Current().Add(std::make_shared<SequenceTimeline>(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto self = std::dynamic_pointer_cast<SequenceTimeline>(Lock()))
    self->Append(tween.Lock());
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto self = std::dynamic_pointer_cast<SequenceTimeline>(Lock()))
    self->Join(tween.Lock());
  return *this;
}

}  // namespace Runtime
