#include "graph/variants/KivGstSimpleGraph.h"

#include "core/logging/KivGstLog.h"
#include "source/Source.h"
#include "source/audio/AudioCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "SimpleGraph"

KivGstSimpleGraph::KivGstSimpleGraph(bool previewFlag)
    : KivGstSingleGraph(GRAPH_TYPE_SIMPLE, previewFlag)
{
}

KivGstSimpleGraph::KivGstSimpleGraph(GRAPH_TYPE type, bool previewFlag)
    : KivGstSingleGraph(type, previewFlag)
{
}

KivGstSimpleGraph::~KivGstSimpleGraph() = default;

// The base graph's mixer: a silent live input and every audio capture source.
bool KivGstSimpleGraph::getAudioCaptureElement(GstElement* pipeline, GstElement** audio)
{
    return KivGstBaseGraph::getAudioCaptureElement(pipeline, audio);
}

// Audio capture sources join a running graph; the base finishes the attachment when the
// source is ready (asynchronously through its signal, synchronously on a worker).
bool KivGstSimpleGraph::addDynamicSource(int id, bool async)
{
    Source* source = findCreatedSource(id);
    if (!source)
        return false;
    source->setCreateGraphMode(async);
    auto* audio = dynamic_cast<AudioCaptureSource*>(source);
    if (source->getType() != SOURCE_TYPE_AUDIO_CAPTURE || !audio) {
        KIVLOG(LOG_LEVEL_ERROR, "source type not supported [type: %d]", int(source->getType()));
        return false;
    }
    return sources().attachAudioCapture(source, async);
}

bool KivGstSimpleGraph::removeDynamicSource(int id, RemoveSourceCallback callback, void* data)
{
    Source* source = getSourceFromGraph(id);
    if (!source)
        return false;
    sources().disconnectSourceToAudioMixer(source, callback, data);
    return true;
}
