#pragma once

#include "core/types/KivGstTypes.h"

#include <QObject>

#include <gst/gst.h>

// One bin that converts raw audio from one description to another and, for inputs of more than
// two channels, first mixes all channels into one (deinterleave → a queue per channel →
// audiomixer → mono caps) before converting.
class AudioConvert : public QObject {
    Q_OBJECT
public:
    struct AudioInfo {
        AudioInfo(AUDIO_FORMAT format, int rate, int channels)
            : format(format), rate(rate), channels(channels)
        {
        }
        AUDIO_FORMAT format;
        int rate;
        int channels;
    };

    AudioConvert(AUDIO_FORMAT inputFormat, int inputRate, int inputChannels,
                 AUDIO_FORMAT outputFormat, int outputRate, int outputChannels);
    // Leaves a bin that is still linked in its pipeline.
    ~AudioConvert() override;

    // Builds the bin into the bin given, behind previous; the status comes by signal: at once
    // without a merge, when the deinterleaver has announced its channels with one.
    bool connectToAudioConvert(GstElement* bin, GstElement* previous, GstElement** output);
    bool removeGraph();

    GstElement* getBin() const { return mBin; }
    bool isMerging() const { return mMerge; }

Q_SIGNALS:
    void connectAudioConvertStatus(bool done);

private:
    bool constructBin();
    bool addChannelMerge(GstElement** first, GstElement** last);
    bool linkToElement(const char* factory, GstElement** first, GstElement** last);
    bool setCaps(GstElement* filter, const AudioInfo& info);
    void disconnectMergeHandlers();
    void finishMerge(bool done);

    static void onChannelPadAdded(GstElement* deinterleave, GstPad* pad, gpointer data);
    static void onNoMorePads(GstElement* deinterleave, gpointer data);
    bool channelMergePadAdded(GstPad* pad);

    AudioInfo mInput;
    AudioInfo mOutput;
    GstElement* mBin = nullptr;
    bool mConvert;
    bool mResample;
    bool mMerge;
    GstElement* mDeinterleave = nullptr;
    gulong mPadAddedHandler = 0;
    gulong mNoMorePadsHandler = 0;
    GstElement* mMergeMixer = nullptr;
};
