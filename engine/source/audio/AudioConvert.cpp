/*
 * Builds a bin that turns raw audio of one format, rate and channel count into another, using just
 * the elements the difference calls for. connectToAudioConvert builds it, puts it behind an
 * existing element and starts it. Inputs with more than two channels are first split and mixed to
 * mono, and that part is wired later, from signals of the running deinterleave. The outcome is
 * therefore reported by connectAudioConvertStatus, at once or when the pads are complete. The
 * signal handlers hold a plain pointer to this object, so they must be disconnected before it
 * goes.
 */
#include "source/audio/AudioConvert.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "AudioConvert"

// The flags choose the elements. Six channels to two at equal format and rate sets mConvert and
// mMerge but not mResample.
AudioConvert::AudioConvert(AUDIO_FORMAT inputFormat, int inputRate, int inputChannels,
                           AUDIO_FORMAT outputFormat, int outputRate, int outputChannels)
    : mInput(inputFormat, inputRate, inputChannels),
      mOutput(outputFormat, outputRate, outputChannels),
      mConvert(outputChannels != inputChannels || outputFormat != inputFormat),
      mResample(outputRate != inputRate),
      mMerge(inputChannels > 2)
{
    KIVLOG(LOG_LEVEL_DEBUG, "input: %s, %d, %d  -->  output: %s, %d, %d",
           GraphHelper::getAudioFormatName(inputFormat).toUtf8().constData(), inputRate,
           inputChannels, GraphHelper::getAudioFormatName(outputFormat).toUtf8().constData(),
           outputRate, outputChannels);
}

AudioConvert::~AudioConvert()
{
    disconnectMergeHandlers();
    if (!mBin)
        return;
    KivGst::Handle<GstObject> parent = KivGst::adopt(gst_object_get_parent(GST_OBJECT(mBin)));
    if (!parent) {
        // A bin without a parent may still hold its floating reference; sinking it first makes the
        // unref release it properly.
        gst_object_unref(gst_object_ref_sink(mBin));
        return;
    }
    parent.reset();
    // A bin still linked on either side is left to its parent, as pulling it out would break a
    // chain in use.
    if (!GraphHelper::checkElementHasPadLinked(mBin, "src")
        && !GraphHelper::checkElementHasPadLinked(mBin, "sink"))
        GraphHelper::removeElement(&mBin);
}

bool AudioConvert::removeGraph()
{
    disconnectMergeHandlers();
    if (mBin && !GST_OBJECT_PARENT(mBin))
        gst_object_unref(gst_object_ref_sink(mBin));
    else
        GraphHelper::removeElement(&mBin);
    // The deinterleave and the mixer belong to the bin, so their pointers are cleared along with
    // it.
    mBin = nullptr;
    mDeinterleave = nullptr;
    mMergeMixer = nullptr;
    return true;
}

// Grows the chain by one element. The first call fixes *first, later the sink end of the bin, and
// each call moves *last, later its src end.
bool AudioConvert::linkToElement(const char* factory, GstElement** first, GstElement** last)
{
    GstElement* element = GraphHelper::addElementToPipeline(mBin, factory, nullptr);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add %s", factory);
        return false;
    }
    if (*last && !gst_element_link(*last, element)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to %s", factory);
        return false;
    }
    if (!*first)
        *first = element;
    *last = element;
    return true;
}

bool AudioConvert::setCaps(GstElement* filter, const AudioInfo& info)
{
    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_caps_new_simple(
        "audio/x-raw", "format", G_TYPE_STRING,
        GraphHelper::getAudioFormatName(info.format).toUtf8().constData(), "rate", G_TYPE_INT,
        info.rate, "channels", G_TYPE_INT, info.channels, nullptr));
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        return false;
    }
    g_object_set(filter, "caps", caps.get(), nullptr);
    return true;
}

// The order is merge, convert, resample, capsfilter. Stereo from 44100 to 48000 in the same format
// gets audioresample and the capsfilter, which pins the output. Equal input and output with at
// most two channels adds no element and fails at the sink pad, so callers need a real difference.
bool AudioConvert::constructBin()
{
    mBin = gst_bin_new(nullptr);
    if (!mBin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
        return false;
    }
    GstElement* first = nullptr;
    GstElement* last = nullptr;
    bool built = true;
    if (mMerge && !addChannelMerge(&first, &last)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add channel merge");
        built = false;
    }
    if (built && mConvert && !linkToElement("audioconvert", &first, &last)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audio convert");
        built = false;
    }
    if (built && mResample && !linkToElement("audioresample", &first, &last)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audio resample");
        built = false;
    }
    if (built && (mConvert || mResample)) {
        if (!linkToElement("capsfilter", &first, &last)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to add capsfilter");
            built = false;
        } else if (!setCaps(last, mOutput)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to set caps");
            built = false;
        }
    }
    if (built && (!first || !GraphHelper::addStaticGhostPadToBin(mBin, first, "sink", "sink"))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add ghost sink pad");
        built = false;
    }
    if (built && !GraphHelper::addStaticGhostPadToBin(mBin, last, "src", "src")) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add ghost src pad");
        built = false;
    }
    if (!built) {
        // Must come before the unref, which destroys the deinterleave the handlers are attached
        // to.
        disconnectMergeHandlers();
        gst_object_unref(gst_object_ref_sink(mBin));
        mBin = nullptr;
        mDeinterleave = nullptr;
        mMergeMixer = nullptr;
    }
    return built;
}

// Leaves a gap on purpose: deinterleave has no src pads until it knows its input's caps, so only
// the mixer and its mono filter are linked here. channelMergePadAdded closes the gap channel by
// channel.
bool AudioConvert::addChannelMerge(GstElement** first, GstElement** last)
{
    mDeinterleave = GraphHelper::addElementToPipeline(mBin, "deinterleave", nullptr);
    if (!mDeinterleave) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add deinterleave");
        return false;
    }
    GstElement* mixer = GraphHelper::addElementToPipeline(mBin, "audiomixer", nullptr);
    if (!mixer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audiomixer");
        return false;
    }
    ElementDescriptor mono(QStringLiteral("capsfilter"));
    mono.addProperty(QStringLiteral("caps"),
                     QStringLiteral("audio/x-raw, format=%1, rate=%2, channels=1")
                         .arg(GraphHelper::getAudioFormatName(mInput.format))
                         .arg(mInput.rate)
                         .toUtf8()
                         .constData());
    GstElement* monoFilter = GraphHelper::addElementToPipeline(mBin, mono);
    if (!monoFilter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audiomixer capsfilter");
        return false;
    }
    if (!gst_element_link(mixer, monoFilter)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link audiomixer to audiomixer capsfilter");
        return false;
    }
    mPadAddedHandler = g_signal_connect(mDeinterleave, "pad-added", G_CALLBACK(onChannelPadAdded), this);
    if (!mPadAddedHandler) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to listen pad-added");
        return false;
    }
    mNoMorePadsHandler = g_signal_connect(mDeinterleave, "no-more-pads", G_CALLBACK(onNoMorePads), this);
    if (!mNoMorePadsHandler) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to listen no-more-pads");
        disconnectMergeHandlers();
        return false;
    }
    mMergeMixer = mixer;
    *first = mDeinterleave;
    *last = monoFilter;
    return true;
}

// Can be called repeatedly: the ids are zeroed, so a second call does nothing.
void AudioConvert::disconnectMergeHandlers()
{
    if (mDeinterleave && mPadAddedHandler)
        g_signal_handler_disconnect(mDeinterleave, mPadAddedHandler);
    if (mDeinterleave && mNoMorePadsHandler)
        g_signal_handler_disconnect(mDeinterleave, mNoMorePadsHandler);
    mPadAddedHandler = 0;
    mNoMorePadsHandler = 0;
}

// Disconnecting first keeps later pads or no-more-pads from reporting again after a failure.
void AudioConvert::finishMerge(bool done)
{
    disconnectMergeHandlers();
    Q_EMIT connectAudioConvertStatus(done);
}

void AudioConvert::onChannelPadAdded(GstElement*, GstPad* pad, gpointer data)
{
    auto* convert = static_cast<AudioConvert*>(data);
    if (!convert->channelMergePadAdded(pad))
        convert->finishMerge(false);
}

// Runs once per channel, so six channels give six queues and six mixer inputs. The mixer waits for
// sound on its inputs while deinterleave pushes the channels one after another; without queues the
// first push could block the rest.
bool AudioConvert::channelMergePadAdded(GstPad* pad)
{
    GstElement* queue = GraphHelper::addElementToPipeline(mBin, "queue", nullptr);
    if (!queue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add queue");
        return false;
    }
    if (!GraphHelper::connect(pad, queue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link deinterleave to queue");
        return false;
    }
    if (!gst_element_link(queue, mMergeMixer)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link queue to audiomixer");
        return false;
    }
    // The bin is already running, and a newly added queue would otherwise stay stopped and refuse
    // data.
    if (!gst_element_sync_state_with_parent(queue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to sync state");
        return false;
    }
    return true;
}

void AudioConvert::onNoMorePads(GstElement*, gpointer data)
{
    static_cast<AudioConvert*>(data)->finishMerge(true);
}

// The bin has to be added before it can be linked, and is started last. *output is usable at once,
// even with a merge pending, because the src ghost pad exists from the start.
bool AudioConvert::connectToAudioConvert(GstElement* bin, GstElement* previous, GstElement** output)
{
    bool connected = false;
    if (!constructBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
    } else if (!gst_bin_add(GST_BIN(bin), mBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audio convert bin");
    } else if (!gst_element_link(previous, mBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert bin");
    } else if (!gst_element_sync_state_with_parent(mBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to sync state");
    } else {
        connected = true;
    }
    if (!connected) {
        // A merge that could not be linked reports its failure too: nobody waits for pads.
        disconnectMergeHandlers();
        Q_EMIT connectAudioConvertStatus(false);
        return false;
    }
    *output = mBin;
    // Emitted before this method returns, so receivers must be connected beforehand. With a merge,
    // success comes from onNoMorePads instead.
    if (!mMerge)
        Q_EMIT connectAudioConvertStatus(true);
    return true;
}
