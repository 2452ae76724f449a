/*
 * Renders sound into memory and judges it by measured loudness and pitch. Tones writes two sine
 * waves into a temporary folder, RealMixer loads them, and its listen alternates between rendering
 * 50 ms and polling the mixer, so the tests run on the rendered time and not on a clock.
 * Completions are counted by an action handed to play. Two tests stand apart: one runs without a
 * sound device in its own process, the other decodes the mp3 assets.
 */
#include "platform/openalmixer.h"

#include <unistd.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <thread>

#include "platform/diskfiles.h"
#include "support/headlesstest.h"
#include "support/scopedenv.h"
#include "support/tempfolder.h"

namespace pookle {
namespace {

constexpr int rate = 16000;
constexpr int toneHertz = 400;

using Samples = std::vector<float>;

// The root mean square; a sine of amplitude 0.2 gives about 0.14. The samples must not be empty.
float loudness(const Samples& samples) {
    const float energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
    return std::sqrt(energy / static_cast<float>(samples.size()));
}

// Counts the rises through zero, one in each period: 100 of them in 4000 samples, a quarter of a
// second, make 400 hertz. One rise more or less shifts that result by 4, which the tolerance of 5
// allows for.
float hertz(const Samples& samples) {
    float rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++rises;
    }
    return rises * rate / static_cast<float>(samples.size());
}

// A folder of sounds: a short tone, and one long enough to be streamed.
class Tones {
public:
    Tones() {
        writeTone("short.wav", rate);
        // 11.05 seconds hold exactly 4420 periods of the tone, so the end joins the beginning
        // without a jump and a loop can be checked for gaps.
        writeTone("long.wav", 11 * rate + rate / 20);
    }

    TempFolder folder;
    // Both directories are the same folder, so a file written by a test can also be loaded as a
    // sound. Needs the folder to be constructed first.
    DiskFiles files{folder.path(), folder.path()};

private:
    void writeTone(const char* name, int frames) const {
        Samples samples;
        for (int i = 0; i < frames; ++i) {
            samples.push_back(
                static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * toneHertz * i / rate)));
        }
        SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open((folder.path() / name).c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), frames);
        sf_close(file);
    }
};

class RealMixer : public testing::Test, public Tones {
protected:
    // With a poll every 50 ms, as a slow frame loop would.
    Samples listen(Duration time) {
        Samples heard;
        for (; time > 0ms; time -= 50ms) {
            const Samples stretch = mixer.output().render(rate / 20);
            heard.insert(heard.end(), stretch.begin(), stretch.end());
            mixer.poll();
        }
        return heard;
    }
    // A change of volume takes a moment to settle.
    Samples listenSettled() {
        listen(50ms);
        return listen(250ms);
    }

    // The files come from a base class and so exist before the mixer, which in turn must exist
    // before the sounds are loaded.
    OpenAlMixer mixer{files, SoundOutput::memory(rate)};
    SoundId shortTone = mixer.load("short.wav").value();
    SoundId longTone = mixer.load("long.wav").value();
    int completions = 0;
    Action countCompletion = [this] { ++completions; };
};

TEST_F(RealMixer, PlaysAtThePitchAndVolumeAskedFor) {
    mixer.play(shortTone, {.channel = 1});
    const float full = loudness(listenSettled());
    // The cases below divide by this, and silence would make them meaningless.
    ASSERT_GT(full, 0.05F);

    struct Case {
        float pitch;
        float volume;
        float master;
    };
    for (const auto& [pitch, volume, master] :
         {Case{0.56F, 0.8F, 1}, Case{2, 1.2F, 1}, Case{1, 1.2F, 0.5F}}) {
        mixer.setVolume(1, volume);
        mixer.setMasterVolume(master);
        // Started afresh for each case, since the tone lasts one second, and only half of one at
        // pitch 2.
        mixer.play(shortTone, {.channel = 1});
        if (pitch != 1) mixer.setPitch(1, pitch);
        const Samples heard = listenSettled();
        EXPECT_NEAR(hertz(heard), toneHertz * pitch, 5);
        // Volume and master volume multiply: 1.2 * 0.5 = 0.6 of the full loudness.
        EXPECT_NEAR(loudness(heard) / full, volume * master, 0.02);
    }
}

TEST_F(RealMixer, ASoundCompletesOnceHoweverItEnds) {
    mixer.reserveChannels(3);
    for (const int channel : {4, 5, 6, 7}) {
        ASSERT_EQ(mixer.findFreeChannel(), channel);
        mixer.play(channel == 7 ? longTone : shortTone, {channel, false, countCompletion});
    }
    mixer.stop(5);
    mixer.play(shortTone, {.channel = 6, .loop = true});
    // The stopped and the replaced sound have both ended, but neither action has run yet; they run
    // later, while listening.
    EXPECT_EQ(completions, 0);

    listen(900ms);
    // These are the stopped sound of channel 5 and the one replaced on channel 6, whose looping
    // successor has no action. The short tone on channel 4 follows after one second and the long
    // one after 11.05.
    EXPECT_EQ(completions, 2);
    listen(10s);
    EXPECT_EQ(completions, 3);
    listen(300ms);
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(mixer.findFreeChannel(), 4);
}

TEST_F(RealMixer, MusicLoopsWithoutAGapAndOutlastsAStalledFrameLoop) {
    mixer.play(longTone, {1, true, countCompletion});
    const float full = loudness(listenSettled());

    // Long enough to pass the seam of the 11.05 seconds twice.
    const Samples loops = listen(23s);
    constexpr std::size_t period = rate / toneHertz;
    // A steady tone repeats after 40 samples, so a gap, a skip or a doubled stretch shows as a
    // difference.
    for (std::size_t i = period; i < loops.size(); ++i) {
        ASSERT_NEAR(loops[i], loops[i - period], 0.001) << "at frame " << i;
    }

    // Three seconds without a poll must be covered by what is already queued.
    EXPECT_NEAR(loudness(mixer.output().render(3 * rate)), full, 0.001);
    // After ten more seconds without a poll, the music has to be back as soon as polling resumes.
    mixer.output().render(10 * rate);
    EXPECT_NEAR(loudness(listenSettled()), full, 0.001);
    EXPECT_EQ(completions, 0);
}

TEST_F(RealMixer, AMissingOrDamagedSoundGivesOneLine) {
    files.write("noise.mp3", "this is no sound");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(mixer.load("absent.mp3"));
    EXPECT_FALSE(mixer.load("noise.mp3"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "the sound absent.mp3 is missing\nthe sound noise.mp3 is damaged\n");
}

// OpenAL picks its drivers once in a process, hence a process of its own.
TEST(RealMixerDeathTest, WithoutADeviceItSaysSoOnceAndSoundsStillComplete) {
    // This style starts the test program anew for the child, so OpenAL has not yet chosen a driver
    // there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playToTheEnd = [] {
        const ScopedEnv drivers("ALSOFT_DRIVERS", "absent");
        const Tones tones;
        OpenAlMixer mixer(tones.files);
        bool ended = false;
        mixer.play(mixer.load("short.wav").value(), {1, false, [&] { ended = true; }});
        // No samples are rendered here, so real time has to pass; gives up after about ten
        // seconds.
        for (int wait = 0; wait < 1000 && !ended; ++wait) {
            std::this_thread::sleep_for(10ms);
            mixer.poll();
        }
        return ended ? 0 : 1;
    };
    // The pattern spans the whole error output, so a second line would fail the test.
    EXPECT_EXIT(_exit(playToTheEnd()), testing::ExitedWithCode(0), "^no sound device[^\n]*\n$");
}

TEST(SoundAssets, AllDecodeWholeAndTheSameAfterARewind) {
    const DiskFiles files(POOKLE_SOURCE_ASSETS, {});
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(POOKLE_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".mp3") continue;
        SCOPED_TRACE(entry.path());
        ++sounds;
        const std::string bytes = files.read(Directory::resources, entry.path().string()).value();
        SoundDecoder decoder(bytes);
        ASSERT_TRUE(decoder.ok());

        // Asks for one frame more than announced, so a sound longer than its stated length is
        // noticed too.
        const auto samples = decoder.read(decoder.frames() + 1);
        EXPECT_EQ(std::ssize(samples), decoder.frames() * decoder.channels());
        decoder.rewind();
        const auto opening = decoder.read(1000);
        EXPECT_TRUE(std::equal(opening.begin(), opening.end(), samples.begin(),
                               [](int a, int b) { return std::abs(a - b) <= 1; }));
    }
    EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace pookle
