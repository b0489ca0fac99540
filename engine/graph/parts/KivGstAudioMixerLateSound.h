#pragma once

#include <gst/gst.h>

// Sound that reaches a live audio mixer after the mixer has put out its time (an input whose thread
// waited longer than the mixer's wait) is left out by the mixer. Each input of the watched mixer
// is followed, and the log says once a stretch how much of its sound was left out so.
namespace KivGstAudioMixerLateSound {

// Follows every input the mixer has or gets, for as long as the mixer lives.
void watch(GstElement* mixer);

} // namespace KivGstAudioMixerLateSound
