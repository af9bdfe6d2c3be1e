// A sound output that plays the beep's tone.
#pragma once

namespace korvelin {

class ToneOutput {
public:
    virtual ~ToneOutput() = default;

    // Queues the tone (MakeBeepSamples) and returns at once; a tone that
    // cannot be queued is not played.
    virtual void PlayTone() = 0;
};

}  // namespace korvelin
