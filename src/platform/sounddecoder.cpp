/*
 * Lets libsndfile read a sound from memory by handing it four callbacks that work on a `Cursor`,
 * the bytes with a reading position. The constructor opens the sound, `ok` tells whether that
 * worked, and each `read` carries on where the last one stopped, unless `rewind` came between.
 */
#include "platform/sounddecoder.h"

#include <algorithm>
#include <cstdio>

namespace pookle {
namespace {

SoundDecoder::Cursor& cursorOf(void* user) {
    return *static_cast<SoundDecoder::Cursor*>(user);
}

sf_count_t lengthOf(void* user) {
    return std::ssize(cursorOf(user).bytes);
}

sf_count_t positionOf(void* user) {
    return cursorOf(user).position;
}

sf_count_t seek(sf_count_t offset, int whence, void* user) {
    if (whence == SEEK_CUR) offset += positionOf(user);
    if (whence == SEEK_END) offset += lengthOf(user);
    // The position stays within the bytes, because `copy` in `readBytes` throws when it starts
    // past the end.
    return cursorOf(user).position = std::clamp<sf_count_t>(offset, 0, lengthOf(user));
}

sf_count_t readBytes(void* into, sf_count_t count, void* user) {
    auto& [bytes, position] = cursorOf(user);
    const auto copied = static_cast<sf_count_t>(bytes.copy(static_cast<char*>(into),
                                                           static_cast<std::size_t>(count),
                                                           static_cast<std::size_t>(position)));
    position += copied;
    return copied;
}

}  // namespace

SoundDecoder::SoundDecoder(std::string_view bytes) : cursor_{bytes} {
    SF_VIRTUAL_IO io{.get_filelen = lengthOf, .seek = seek, .read = readBytes, .tell = positionOf};
    // libsndfile keeps the address of `cursor_`, so the decoder must stay where it is.
    file_.reset(sf_open_virtual(&io, SFM_READ, &info_, &cursor_));
}

bool SoundDecoder::ok() const {
    return file_ && frames() > 0 && (channels() == 1 || channels() == 2);
}

std::vector<std::int16_t> SoundDecoder::read(std::int64_t frames) {
    // By way of floats: an MP3 may overshoot full scale, which the library's own shorts wrap round.
    std::vector<float> decoded(static_cast<std::size_t>(frames * channels()));
    const sf_count_t count = sf_read_float(file_.get(), decoded.data(), std::ssize(decoded));

    // The count is in samples, not frames, so 100 stereo frames give up to 200.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<sf_count_t>(count, 0)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // 1.2 becomes 32767, and -1.2 becomes -32767.
        samples[i] = static_cast<std::int16_t>(std::clamp(decoded[i], -1.0F, 1.0F) * INT16_MAX);
    }
    return samples;
}

void SoundDecoder::rewind() {
    sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace pookle
