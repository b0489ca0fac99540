#pragma once

#include "core/helpers/ElementDescriptor.h"
#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "core/types/VideoMeta.h"
#include "core/param/KivGstBackground.h"
#include "core/helpers/GraphHelperNames.h"
#include "core/types/KivGstDevice.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <gst/gst.h>

// The engine's stateless GStreamer toolkit. Every failure is logged under "GraphHelper". Each floor
// adds its own part: the names and predicates of core/types come with this header; device paths,
// sample conversion and encoder rules are in device/, effects/ and output/.
namespace GraphHelper {
// ---- Formats and caps queries (GraphHelperCaps.cpp). Only the first caps structure counts.

// Raw format names only; caps names give -1.
VIDEO_FORMAT getVideoFormatByString(const QString& name);
QString getVideoFormatName(VIDEO_FORMAT format);
// "S16LE" for a value without a name.
QString getAudioFormatName(AUDIO_FORMAT format);
// True when the caps name is not empty.
bool getVideoFormatString(VIDEO_FORMAT format, QString& capsName, QString& formatName);

// The pad forms read the pad's negotiated caps.
MEDIA_CODEC getPadCodec(GstPad* pad);
MEDIA_CODEC getPadCodec(GstCaps* caps);
KIV_MEDIA_TYPE getPadType(GstElement* element, const QString& padName);
KIV_MEDIA_TYPE getPadType(GstPad* pad);
KIV_MEDIA_TYPE getPadType(GstCaps* caps);
VIDEO_FORMAT getPadVideoFormat(GstPad* pad);
VIDEO_FORMAT getPadVideoFormat(GstCaps* caps);
// -1 x -1 when the pad has not negotiated.
QSize getPadResolution(GstPad* pad);
// 0 x 0 when width or height is missing.
QSize getCapsResolution(GstCaps* caps);
QString getPadCaps(GstPad* pad);
KivGstFrameRate getPadFrameRate(GstPad* pad);
KivGstFrameRate getCapsFrameRate(GstCaps* caps);
int getPadMemoryType(GstPad* pad);
int getCapsMemoryType(GstCaps* caps);
QString getPadStringProperty(GstPad* pad, const char* field);
// False, with interleaved untouched, when the caps have no structure.
bool isInterleavedAudio(GstCaps* caps, bool& interleaved);

// ---- Graph building toolkit (GraphHelper.cpp). Builders take an output that must be null,
// release all they made on failure and write each created element into its descriptor.

// The bin to dump and the file's base name, for generateGraphDotFile.
struct DotFileData {
    GstElement* bin = nullptr;
    QByteArray fileName;
};

GstElement* addElementToPipeline(GstElement* bin, const char* factoryName, const char* name);
GstElement* addElementToPipeline(GstElement* bin, ElementDescriptor& descriptor);
bool createElement(GstElement** element, ElementDescriptor& descriptor);
bool setElementProperty(ElementDescriptor& descriptor);
bool connectElementSignal(ElementDescriptor& descriptor);

bool createBin(GstElement** bin, QList<ElementDescriptor>& list);
bool createTransformBin(GstElement** bin, QList<ElementDescriptor>& list);
bool createSinkBin(GstElement** bin, QList<ElementDescriptor>& list);
bool createSourceBin(GstElement** bin, QList<ElementDescriptor>& list);
// One descriptor gives a bare element, any other count a bin.
bool createTransformElement(GstElement** element, QList<ElementDescriptor>& list);
bool createSinkElement(GstElement** element, QList<ElementDescriptor>& list);
bool createSourceElement(GstElement** element, QList<ElementDescriptor>& list);
bool createTransformPipeline(GstElement** pipeline, QList<ElementDescriptor>& list,
                             const char* name);
GstElement* createFakeSinkBin();

bool connect(GstPad* pad, GstElement* element);
bool disconnect(GstPad* pad);
bool addStaticGhostPadToBin(GstElement* bin, GstElement* element, const char* padName,
                            const char* ghostName);
bool addGhostPadToBin(GstElement* bin, GstPad* pad, const char* name, bool activate);
bool checkElementHasPadLinked(GstElement* element, const char* direction);
bool isNoMoreSrcPad(GstElement* element);
void releaseTeePad(GstPad* pad);
// New references; the caller releases them.
GstElement* getBeforeElement(GstElement* element);
GstElement* getAfterElement(GstElement* element);
// 1 video, 2 audio, 0 neither; the capsfilter that linked stays in the bin.
int guessMediaType(GstElement* bin, GstPad* pad, GstElement** capsfilter);

bool removeElement(GstElement* bin, GstElement** element);
bool removeElement(GstElement** element);
// Waits up to 5 s for the change to complete.
bool changePipelineState(GstElement* element, GstState state);
// The same on a worker thread, for callers that must not block their own pipeline.
bool changePipelineStateByThread(GstElement* element, GstState state);
bool isMainThread();
// data is a DotFileData; returns false so that it runs once as an idle callback.
gboolean generateGraphDotFile(void* data);
// The dot text with every credential-like property value masked.
QByteArray maskSecretsInDotText(const QByteArray& dot);

// ---- Convert and effect bins (GraphHelperAudioBins.cpp).

// Fills an empty bin: audioconvert, channels and S16LE, audioresample, rate.
bool createConvertAudioBin(GstElement* bin, int sampleRate, int channels);
bool createConvertAudioBin(GstElement** bin, int sampleRate, int channels, bool withQueue);
// Pitch and echo belong to the new bin; no extra reference is handed out.
bool createAudioEffectBin(GstElement** bin, GstElement** pitch, GstElement** echo);
// A new sample in the asked caps; an invalid size keeps the frame's own size.
GstSample* convertSample(GstSample* sample, const QSize& size, const QString& capsName,
                         const QString& format);
} // namespace GraphHelper
