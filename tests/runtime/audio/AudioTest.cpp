/*
 * Checks what the audio system plays by rendering it into memory and measuring it. The fixture
 * makes the system open an OpenAL loopback device, which mixes only when asked, and `Listen` steps
 * the app, renders and returns level and pitch. The tests change a source between two calls of
 * `Listen` and compare the results. The macro has to stand before the header, which declares the
 * extension functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/Camera.h"
#include "runtime/host/SoundDevice.h"
#include "runtime/scene/Transform.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

/// What came out of the speakers in half a second.
struct Heard {
  float GetLevel() const { return left + right; }

  float left = 0, right = 0;  ///< Root mean square.
  // Counts sign changes. A tone has two in each period, so half a second of 440 Hz, or 220
  // periods, gives 440.
  float hertz = 0;
};

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    source->clip = Resources::Load<AudioClip>("Beep");
    // The opener runs later, when the system wants its device, so `_loopback` stays null until
    // then. `Listen` needs it to have run.
    AudioSystem::Current().SetDeviceOpener([this] {
      // A list of names and values for OpenAL that ends with 0. Stereo floats let one `Vec2` hold
      // one frame, left in x and right in y.
      const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               Waveform::SamplesPerSecond,
                               0};
      _loopback = alcLoopbackOpenDeviceSOFT(nullptr);
      return std::make_unique<SoundDevice>(_loopback, format);
    });
  }

  Heard Listen() {
    // The step carries changes of the source over to the mixer. A paused app isn't stepped, so its
    // silence must come from the pause itself.
    if (!app.GetApplication().IsPaused()) app.Step();
    // The first rendering lets the mixer's fades settle.
    std::vector<Vec2> samples(Waveform::SamplesPerSecond / 2);
    // The second rendering overwrites the first, and only it is measured.
    for (int i = 0; i < 2; ++i) alcRenderSamplesSOFT(_loopback, samples.data(), samples.size());

    Vec2 power;
    int signChanges = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      power += samples[i] * samples[i] / static_cast<float>(samples.size());
      signChanges += (samples[i - 1].x < 0) != (samples[i].x < 0);
    }
    return {std::sqrt(power.x), std::sqrt(power.y), static_cast<float>(signChanges)};
  }

  static constexpr float Silence = 1e-4f;

  Testing::TestApp app{
      {.files = {{"Beep.asset.json",
                  R"({"type": "AudioClip", "seconds": 0.25, "layers": [{"frequency": 440}]})"},
                 {"Rumble.asset.json",
                  R"({"type": "AudioClip", "layers": [{"wave": "Noise", "frequency": 100}]})"},
                 {"Hiss.asset.json",
                  R"({"type": "AudioClip", "layers": [{"wave": "Noise", "frequency": 8000}]})"}}}};
  Ref<AudioSource> source = app.Add<AudioSource>();

 private:
  ALCdevice* _loopback = nullptr;
};

TEST_F(AudioTest, ALoopFollowsItsPitchAndVolumeUntilItStops) {
  source->loop = true;
  source->Play();
  const Heard plain = Listen();
  EXPECT_NEAR(plain.hertz, 440, 2);

  source->pitch = 1.2f;
  source->volume = 0.5f;
  const Heard changed = Listen();
  // The pitch multiplies the frequency: 440 * 1.2 = 528.
  EXPECT_NEAR(changed.hertz, 528, 2);
  EXPECT_NEAR(changed.GetLevel() / plain.GetLevel(), 0.5, 0.02);

  app.GetApplication().SetPaused(true);
  EXPECT_LT(Listen().GetLevel(), Silence);
  app.GetApplication().SetPaused(false);
  EXPECT_GT(Listen().GetLevel(), Silence);

  // Takes effect at the end of the frame that `Listen` steps.
  Destroy(source);
  EXPECT_LT(Listen().GetLevel(), Silence);
}

TEST_F(AudioTest, IsHeardFromTheCamerasSideAndFadesWithDistance) {
  // Turned to look along x, the camera has -z on its right and +z on its left.
  app.Add<Camera>()->GetTransform().SetEulerAngles({0, 90, 0});
  source->loop = true;
  source->Play();

  source->GetTransform().SetPosition({0, 0, -source->nearDistance});
  const Heard near = Listen();
  EXPECT_GT(near.right, 2 * near.left);

  source->GetTransform().SetPosition({0, 0, 4 * source->nearDistance});
  // Four times the near distance leaves a quarter of the level, now heard on the other side.
  EXPECT_NEAR(Listen().left / near.right, 0.25, 0.02);
}

TEST_F(AudioTest, NoiseChangesItsColourButNotItsLoudness) {
  const auto play = [this](const char* path) {
    source->clip = Resources::Load<AudioClip>(path);
    source->Play();
    return Listen();
  };
  const Heard rumble = play("Rumble");
  const Heard hiss = play("Hiss");
  // Noise has no pitch, but brighter noise changes its sign more often.
  EXPECT_GT(hiss.hertz, 4 * rumble.hertz);
  EXPECT_NEAR(hiss.GetLevel() / rumble.GetLevel(), 1, 0.25);
}

TEST_F(AudioTest, WithoutADeviceItWarnsAndClipsStillEndInRealTime) {
  AudioSystem::Current().SetDeviceOpener([] { return SoundDevice::Open("No such device"); });
  // With the time scale at 0 the clip can end only by real time. At half pitch its 0.25 seconds
  // last 0.5, so it still plays at 0.45 and has ended at 0.55.
  Time::SetScale(0);
  source->pitch = 0.5f;
  source->Play();
  app.RunFor(0.45);
  EXPECT_TRUE(source->IsPlaying());
  app.RunFor(0.1);
  EXPECT_FALSE(source->IsPlaying());
  // Many frames pass without a device, yet the warning comes once.
  EXPECT_THAT(app.TakeLog(LogLevel::Warning), testing::SizeIs(1));
}

}  // namespace
}  // namespace Runtime
