// Turns a sound file held in memory into 16-bit samples, a stretch at a time.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pookle {

class SoundDecoder {
public:
    // The bytes must outlive the decoder.
    explicit SoundDecoder(std::string_view bytes);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // False for anything but a mono or stereo sound.
    [[nodiscard]] bool ok() const;
    [[nodiscard]] int channels() const { return info_.channels; }
    [[nodiscard]] int rate() const { return info_.samplerate; }
    [[nodiscard]] std::int64_t frames() const { return info_.frames; }

    // Interleaved. Fewer frames at the end of the sound, and none after it.
    [[nodiscard]] std::vector<std::int16_t> read(std::int64_t frames);
    void rewind();

    struct Cursor {
        std::string_view bytes;
        sf_count_t position = 0;
    };

private:
    Cursor cursor_;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
};

}  // namespace pookle
