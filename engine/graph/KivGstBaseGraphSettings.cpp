/*
 * Checks and stores graph-wide settings and answers fixed questions about what the graph supports.
 * A setter logs the value it was given, tests it against its limits and leaves the old setting in
 * place when the test fails. Values needed for creating sources also go to mSourceCreation.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/KivGstGraphFrontChecks.h"

#include <array>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// Transformation values by rotation (rows) and flip (columns).
constexpr std::array<std::array<unsigned int, 4>, 4> kTransformations{{
    {0, 4, 5, 2000},
    {1, 2002, 2003, 2004},
    {2, 2006, 2007, 2008},
    {3, 2010, 2011, 2012},
}};

constexpr auto kFaceDetectionPerformance = KivGstGraphEffects::kFaceDetectionPerformance;

} // namespace

void KivGstBaseGraph::setVideoOutput(VIDEO_OUTPUT output)
{
    KIVLOG(LOG_LEVEL_DEBUG, "video output %d", KivGstFrontChecks::raw(output));
    // The enum is tested as a plain number, so a value cast from an integer outside the range is
    // refused too.
    if (KivGstFrontChecks::within(__func__, KivGstFrontLimits::kVideoOutput, KivGstFrontChecks::raw(output)))
        mVideoOutput = output;
}

void KivGstBaseGraph::setAudioInput(AUDIO_INPUT input)
{
    KIVLOG(LOG_LEVEL_DEBUG, "audio input %d", KivGstFrontChecks::raw(input));
    if (KivGstFrontChecks::within(__func__, KivGstFrontLimits::kAudioInput, KivGstFrontChecks::raw(input)))
        mSourceCreation.setAudioInput(input);
}

void KivGstBaseGraph::setVideoMixerOutputProperty(ZuririVEV::Graph::KivGstVideoMixerParam param)
{
    KIVLOG(LOG_LEVEL_DEBUG, "framerate: %s background: %d",
           qUtf8Printable(param.frameRate.getFrameRate()), param.background.color);
    // Both checks must pass before anything is stored, so a bad latency also keeps a good frame
    // rate out.
    if (!KivGstFrontChecks::frameRate(__func__, param.frameRate)
        || !KivGstFrontChecks::within(__func__, KivGstFrontLimits::kMixerLatency, param.latency))
        return;
    // Marquee texts read the frame rate under the source lock with every preview frame.
    mSources.whileHeld([&] {
        mVideoMixerParam = param;
        mSourceCreation.setImageFrameRate(param.frameRate);
    });
}

bool KivGstBaseGraph::getFaceDetectionPerformanceSetting(int& minimum, int& maximum,
                                                         int& defaultValue, int& step)
{
    minimum = kFaceDetectionPerformance.minimum;
    maximum = kFaceDetectionPerformance.maximum;
    defaultValue = kFaceDetectionPerformance.defaultValue;
    step = kFaceDetectionPerformance.step;
    return true;
}

bool KivGstBaseGraph::isPassThroughSupported(VIDEO_FORMAT format)
{
    return format == VIDEO_FORMAT_H264 || format == VIDEO_FORMAT_H265;
}

unsigned int KivGstBaseGraph::getTransformationValue(const KivGstOverlayParam::SOURCE_ROTATE& rotate,
                                                     const KivGstOverlayParam::SOURCE_FLIP& flip)
{
    // Anything outside 1 to 3 counts as 0, which keeps both indexes inside the table. Rotate 1
    // with flip 2 gives 2003; rotate 5 with flip 1 falls back to row 0 and gives 4.
    const int row = rotate >= 1 && rotate <= 3 ? rotate : 0;
    const int column = flip >= 1 && flip <= 3 ? flip : 0;
    return kTransformations[row][column];
}
