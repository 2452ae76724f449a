// What the game needs of the machine. platform/ provides the real services, headless/ their twins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/hold.h"

namespace pookle {

// An interface: it has an identity and is never copied.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

enum class Directory { resources, documents };

class Files : public Service {
public:
    [[nodiscard]] virtual bool exists(Directory directory, std::string_view name) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(Directory directory,
                                                          std::string_view name) const = 0;

    // Replaces a document by way of "<name>.tmp". After a failure the old file is whole.
    virtual bool write(std::string_view name, std::string_view contents) = 0;

    // Renames a document to the first free name of "<name>.damaged", "<name>.damaged2", ...
    virtual bool setAside(std::string_view name) = 0;

protected:
    [[nodiscard]] std::string asideName(std::string_view name) const {
        const std::string first = std::string(name) + ".damaged";
        std::string aside = first;
        for (int n = 2; exists(Directory::documents, aside); ++n) aside = first + std::to_string(n);
        return aside;
    }
};

enum class PictureId : std::uint32_t {};

enum class Align { left, centre, right };

struct TextStyle {
    std::string font;  // One of the game's font names; any other gives the default font.
    float size = 15;
    Color color = white;
    bool embossed = false;
    float wrapWidth = 0;  // Above 0, the text wraps in a box of exactly this width.
    Align align = Align::left;
};

class Graphics : public Service {
public:
    // A resource. One that is missing or damaged is reported once and drawn as nothing.
    virtual PictureId picture(std::string_view name) = 0;
    // A hint that the resource will be needed in mid-animation, when there is no time to load it.
    virtual void keepReady(PictureId /*picture*/) {}

    // A document, read anew; nothing when it is missing or is not a picture.
    virtual std::optional<PictureId> documentPicture(std::string_view name) = 0;

    [[nodiscard]] virtual Size measure(std::string_view text, const TextStyle& style) = 0;

    [[nodiscard]] virtual std::size_t textureBytes() const = 0;
    [[nodiscard]] virtual int maxTextureSize() const = 0;
};

enum class SoundId : std::uint32_t {};

// Channels count from 1. Completions arrive on the frame loop.
class Mixer : public Service {
public:
    static constexpr int channels = 32;

    struct Playback {
        int channel = 0;
        bool loop = false;
        Action onComplete;  // Also runs when the sound is stopped.
    };

    virtual std::optional<SoundId> load(std::string_view name) = 0;

    // Keeps the channels 1 to `count` out of findFreeChannel.
    virtual void reserveChannels(int count) = 0;
    // 0 when none is free.
    [[nodiscard]] virtual int findFreeChannel() const = 0;

    // Starts at pitch 1, cutting off whatever the channel was playing.
    virtual void play(SoundId sound, Playback playback) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPitch(int channel, float pitch) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual void setMasterVolume(float volume) = 0;

    // Called by the engine once a frame.
    virtual void poll() = 0;
};

struct HttpResponse {
    bool isError = false;  // No complete answer arrived.
    int status = 0;
    std::string body;

    [[nodiscard]] bool ok() const { return !isError && status >= 200 && status < 300; }
};

class Network : public Service {
public:
    // Whether the probe's host accepts a connection. Blocks for 3 s at most.
    virtual bool probe() = 0;

    // A GET whose answer arrives on the frame loop.
    virtual void request(const std::string& url, std::function<void(HttpResponse)> answer) = 0;
    // A GET that blocks.
    virtual HttpResponse get(const std::string& url) = 0;

    // Called by the engine once a frame.
    virtual void poll() = 0;
};

class Device : public Service {
public:
    [[nodiscard]] virtual std::string model() const = 0;
    [[nodiscard]] virtual std::string platformName() const = 0;
    [[nodiscard]] virtual std::int64_t calendarSeconds() const = 0;
    [[nodiscard]] virtual std::size_t memoryBytes() const = 0;

    // False when nothing on the machine handles the link's scheme.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void requestExit() = 0;
};

struct Services {
    Files& files;
    Graphics& graphics;
    Mixer& mixer;
    Network& network;
    Device& device;
};

}  // namespace pookle
