#pragma once

namespace Engine {

/// Of a low-pass or high-pass filter.
struct PassSettings {
    /// In hertz.
    float cutoff = 5000;
    /// The gain at the cut-off.
    float resonance = 1;

    bool operator==(const PassSettings&) const = default;
};

struct EchoSettings {
    /// In milliseconds, up to 5000.
    float delay = 500;
    /// How much of each echo comes again.
    float decay = 0.5F;
    /// How many channels echo; 0 for all.
    float channels = 0;
    float dry = 1;
    float wet = 1;

    bool operator==(const EchoSettings&) const = default;
};

/// Three copies of the sound whose delays waver out of step.
struct ChorusSettings {
    float dry = 0.5F;
    float wet1 = 0.5F;
    float wet2 = 0.5F;
    float wet3 = 0.5F;
    /// In milliseconds, up to 100.
    float delay = 40;
    /// Of the wavering: in hertz, and as a fraction of the delay.
    float rate = 0.8F;
    float depth = 0.03F;

    bool operator==(const ChorusSettings&) const = default;
};

struct DistortionSettings {
    /// From 0, clean, to 1.
    float level = 0.5F;

    bool operator==(const DistortionSettings&) const = default;
};

enum class ReverbPreset { Off, Room, Hall, Cave };

/// Levels are in hundredths of a decibel, of which -10000 is silence; times are in seconds. The defaults are off.
struct ReverbSettings {
    float dryLevel = 0;
    /// Of reflections and reverberation together; and what is added to that above and below the reference frequencies.
    float room = -10000;
    float roomHF = 0;
    float roomLF = 0;
    /// Until it has fallen by 60 dB; and that of high frequencies as a fraction of it.
    float decayTime = 1;
    float decayHFRatio = 0.5F;
    /// The first, distinct reflections.
    float reflections = -10000;
    float reflectDelay = 0.02F;
    /// The reverberation, which follows them.
    float reverb = 0;
    float reverbDelay = 0.04F;
    /// In hertz.
    float hfReference = 5000;
    float lfReference = 250;
    /// How close its echoes, and its resonances, lie together: 0..100.
    float diffusion = 100;
    float density = 100;

    static ReverbSettings Of(ReverbPreset preset);
    bool operator==(const ReverbSettings&) const = default;
};

} // namespace Engine
