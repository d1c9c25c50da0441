// Turns sound files into sound, with OpenAL and libsndfile. Each loaded file is a voice. A playing
// voice is fed a little at a time, from memory for an effect and from its file for music, which
// keeps memory small and joins repeats without a gap. A voice that is stopped or restarted fades
// out, and one that is asked for again and again in quick succession plays through. A mixer belongs
// to one thread.
#pragma once

#include "platform/audio.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zoo {

class Mixer {
public:
    enum class Output {
        speakers, // without a sound card, every call does nothing
        loopback, // heard only through render()
    };
    static constexpr int loopbackRate = 44100;

    explicit Mixer(Output output);
    ~Mixer();

    // A file that cannot be decoded makes a silent voice.
    void load(int voice, const QString& path, SoundKind kind);
    void unload(int voice);
    void play(int voice, const Playback& playback);
    void stop(int voice);

    // Tops up the playing voices, and tells whether any will need more. Call it every 100 ms or so.
    bool feed();

    // The next stretch of the loopback mix: the mean of what two speakers would play.
    std::vector<std::int16_t> render(std::chrono::milliseconds length);

private:
    struct Card;
    class Voice;

    std::unique_ptr<Card> card_;
    std::map<int, std::unique_ptr<Voice>> voices_;
};

} // namespace zoo
