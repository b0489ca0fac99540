/*
 * Sets up and tears down the parts that the capture graphs share. The constructor registers the
 * signals' argument types, takes the device monitor, follows the system's audio output and
 * connects source creation. The destructor keeps a fixed order: it first stops bus delivery,
 * source workers and the audio follower, then cancels element changes and stops the graph, and
 * last waits for the main loop to drain.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/handles/KivMainLoopDrain.h"
#include "core/handles/KivThread.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "graph/parts/KivGstLiveElementChange.h"
#include "device/KivGstDeviceMonitor.h"

#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QThread>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// Every status argument of the graph's signals can cross a queued connection.
void registerStatusTypes()
{
    // Qt copies the arguments of a queued signal by registered type, and the name has to match the
    // one in the signal's signature. Registering a type again is harmless, so each new graph may
    // do it.
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
    qRegisterMetaType<REMOVE_SOURCE_STATUS>("REMOVE_SOURCE_STATUS");
    qRegisterMetaType<ADD_SOURCE_STATUS>("ADD_SOURCE_STATUS");
    qRegisterMetaType<RUN_GRAPH_STATUS>("RUN_GRAPH_STATUS");
    qRegisterMetaType<ADD_SINK_STATUS>("ADD_SINK_STATUS");
    qRegisterMetaType<DELETE_SINK_STATUS>("DELETE_SINK_STATUS");
    qRegisterMetaType<PAUSE_FILM_SOURCE_STATUS>("PAUSE_FILM_SOURCE_STATUS");
    qRegisterMetaType<STOP_FILM_SOURCE_STATUS>("STOP_FILM_SOURCE_STATUS");
    qRegisterMetaType<PLAY_FILM_SOURCE_STATUS>("PLAY_FILM_SOURCE_STATUS");
    qRegisterMetaType<ADD_FILM_SOURCE_STATUS>("ADD_FILM_SOURCE_STATUS");
    qRegisterMetaType<SNAPSHOT_STATUS>("SNAPSHOT_STATUS");
    qRegisterMetaType<SERVER_SOURCE_CLIENT_STATUS>("SERVER_SOURCE_CLIENT_STATUS");
    qRegisterMetaType<KIV_MEDIA_TYPE>("KIV_MEDIA_TYPE");
    qRegisterMetaType<QList<KivGstFaceLandmark>>("QList<KivGstFaceLandmark>");
    qRegisterMetaType<QList<QRect>>("QList<QRect>");
    qRegisterMetaType<QList<QPoint>>("QList<QPoint>");
    qRegisterMetaType<MOTION_RECORD_STATUS>("MOTION_RECORD_STATUS");
}
} // namespace

KivGstBaseGraph::KivGstBaseGraph(GRAPH_TYPE type, bool hasPreview)
    : KivGstGraph(type), mHasPreview(hasPreview), mGuard(std::make_shared<KivGstGraphGuard>())
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mGuard->graph = this;
    mVideoMixerParam.frameRate.setFrameRate(30, 1);
    registerStatusTypes();
    mDeviceMonitor = KivGstDeviceMonitor::instance();
    mAudioMixer.followSystemOutput(this, [this] { onSystemAudioChanged(); });
    connectSourceCreation();
}

KivGstBaseGraph::~KivGstBaseGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mBus.stopDelivering();
    mSources.stopWorkers();
    mSourceCreation.media().endFilmStart();
    mAudioMixer.stopFollowingSystemOutput();
    mPreview.dropDrawQuad();

    cancelPendingElementChanges();
    mSnapshots.detach();
    // The variant's part is already destroyed here, so this virtual call reaches no override of a
    // variant.
    stopGraph();
    // These sources outlive a stop of the graph, so they need their own deletion here.
    deleteWebrtcSources();
    mEffects.clear();

    delete mSourceInfo;
    mSourceInfo = nullptr;
    // Callbacks already queued on the main loop run and find the bus stopped before the members go.
    KivMainLoopDrain::wait(500);
}

bool KivGstBaseGraph::isGraphRunning()
{
    // The flag is atomic, so it can be read without the graph-change lock.
    return mRunning;
}

void KivGstBaseGraph::setAudioMixerOutputProperty(int sampleRate, int channels)
{
    KIVLOG(LOG_LEVEL_DEBUG, "sample rate: %d, channels: %d", sampleRate, channels);
    // A format that fails the check never reaches the mixer.
    if (KivGstFrontChecks::audioFormat(__func__, sampleRate, channels))
        mAudioMixer.setOutputFormat(sampleRate, channels);
}
