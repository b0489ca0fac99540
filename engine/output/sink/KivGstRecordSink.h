#pragma once

#include "output/sink/KivGstSink.h"

#include <atomic>
#include <memory>

class KivGstRecordFileWatch;
class KivGstRecordParam;

// Writes one encoder's output into one container file: per branch a queue and, where the
// container needs one, a parser, then the muxer of the file format, a queue and a file sink.
class KivGstRecordSink : public KivGstSink {
    Q_OBJECT

public:
    KivGstRecordSink(int id, GstElement* pipeline, KivGstRecordParam* param,
                     SinkCallbackData* callbackData);
    ~KivGstRecordSink() override;

    // False when another recording of this process already writes the same file: two muxers
    // writing one file lose the first recording and damage the second.
    bool hasFileToItself() const { return mFileToItself; }

    bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                     const InputFormat* inputFormat) override;
    // Links the encoder's tee pads; the sink takes over their references on success.
    bool connectGraph(GstPad* videoPad, GstPad* audioPad) override;
    void stop() override;
    // Closes the file; one that holds no frame is removed and the recording failed.
    void onStopGraph() override;
    bool needParse(MEDIA_CODEC videoCodec) const;

    FILE_FORMAT getRecordType() const { return mRecordType; }
    QString getOutputPath() const { return mOutputPath; }

private:
    bool buildOutput(GstElement*& mux);
    bool buildVideoBranch(MEDIA_CODEC videoCodec, const InputFormat* inputFormat, GstElement* mux);
    bool buildAudioBranch(MEDIA_CODEC audioCodec, GstElement* mux);
    GstPad* requestMuxPad(GstElement* mux, bool video);
    // Links the branch's last element to the muxer; the pictures (else the sound) that reach the
    // muxer are counted.
    bool linkToMux(GstElement* last, GstPad* muxPad, bool counted, const char* failure);
    bool linkTeePad(GstPad* teePad, const char* ghostName, const char* missingText);
    void reportRemovedFile();
    void watchMuxInput(GstPad* muxPad, bool counted);
    static GstPadProbeReturn onCountedMuxInput(GstPad* pad, GstPadProbeInfo* info, gpointer sink);
    static GstPadProbeReturn onMuxInput(GstPad* pad, GstPadProbeInfo* info, gpointer sink);
    void holdFile();
    static QString fileKey(const QString& path);

    GstElement* mFileSink = nullptr;
    // From the link of the encoder's pads to the file's close.
    std::unique_ptr<KivGstRecordFileWatch> mFileWatch;
    FILE_FORMAT mRecordType;
    QString mOutputPath;
    QString mHeldFile;
    bool mFileToItself = true;
    // Buffers that reached the muxer: the picture's, else the sound's.
    std::atomic<int> mMuxedBuffers{0};
    // The muxer's inputs, those whose stream said what it is, those that ended, and whether any
    // was given a buffer.
    int mMuxInputs = 0;
    std::atomic<int> mDescribedMuxInputs{0};
    std::atomic<int> mEndedMuxInputs{0};
    std::atomic<bool> mMuxInputGiven{false};
};
