/*
 * Stands in for the media engine in tests by writing down what it is asked and handing back
 * prepared results, with no pipeline behind it. An operation typically formats its arguments with
 * the text() helpers, appends a line to calls through record(), and then takes its result from
 * answers or from a default. Some setters also keep the parameter they were given, so that the
 * matching getter or the test can read it back. No status signal is emitted here: after an
 * asynchronous call the test, or FakeEngineResponder, has to emit it. The factory hands its
 * journal to the graphs it makes, so creations and destructions of several graphs form one ordered
 * list.
 */
#include "support/FakeMediaGraph.h"

#include "core/param/KivGstSourceInfo.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"

#include <QMetaMethod>

namespace {

// The argument's type picks the overload, and so the wording that tests compare: a bool true reads
// "true", an int 1 reads "1". Changing a parameter between int and bool changes the recorded line.
QString text(int value) { return QString::number(value); }
QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
// QString::number keeps six significant digits and drops trailing zeros: 1.0 reads "1", 0.5 reads
// "0.5" and 0.12345678 reads "0.123457".
QString text(double value) { return QString::number(value); }
QString text(const QSize& value) { return QStringLiteral("%1x%2").arg(value.width()).arg(value.height()); }

// Position first, then size: a 640 by 360 rectangle at 10,20 reads "10,20,640x360".
QString text(const QRect& value)
{
    return QStringLiteral("%1,%2,%3x%4").arg(value.x()).arg(value.y()).arg(value.width()).arg(value.height());
}

// Kept as a fraction, so 30000/1001 stays exact instead of being rounded to a decimal.
QString text(const KivGstFrameRate& value)
{
    return QStringLiteral("%1/%2").arg(value.getFrameRateN()).arg(value.getFrameRateD());
}

// "x,y,WxH z=.. alpha=.. rotate=.. flip=.. crop=l,r,t,b"
QString text(const KivGstOverlayParam& p)
{
    // The result holds spaces of its own, so in a setOverlayInfo line it spans several
    // space-separated words. The crop order is left, right, top, bottom, and tests that compare
    // whole lines depend on it.
    return QStringLiteral("%1,%2,%3x%4 z=%5 alpha=%6 rotate=%7 flip=%8 crop=%9,%10,%11,%12")
        .arg(p.x)
        .arg(p.y)
        .arg(p.width)
        .arg(p.height)
        .arg(p.zOrder)
        .arg(p.alpha)
        .arg(int(p.rotate))
        .arg(int(p.flip))
        .arg(p.crop.left)
        .arg(p.crop.right)
        .arg(p.crop.top)
        .arg(p.crop.bottom);
}

} // namespace

// The journal is borrowed, not owned, and may be null. When given, it must outlive the graph,
// because the destructor still writes to it.
FakeMediaGraph::FakeMediaGraph(GRAPH_TYPE type, QSize canvasSize, QStringList* journal)
    : size(canvasSize)
    , mType(type)
    , mJournal(journal)
{
}

FakeMediaGraph::~FakeMediaGraph()
{
    // Written at the moment of deletion, so the journal shows whether an old graph went before or
    // after the next one was made.
    if (mJournal)
        mJournal->append(QStringLiteral("destroyed"));
}

// The name may carry leading arguments too: "setMute 3" finds "setMute 3 0 true" but not "setMute
// 30 0 true", because a match must end at a space or at the end of the line.
QStringList FakeMediaGraph::callsNamed(const QString& name) const
{
    QStringList found;
    for (const QString& call : calls) {
        if (call == name || call.startsWith(name + QLatin1Char(' ')))
            found.append(call);
    }
    return found;
}

// Takes the plain signature, without the SIGNAL() macro, whose added prefix would keep it from
// being found. An unknown signature gives index -1 and reads as not connected, so a misspelt name
// looks the same as a signal without listeners.
bool FakeMediaGraph::isConnected(const char* signal) const
{
    const int index = metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
    return index >= 0 && isSignalConnected(metaObject()->method(index));
}

void FakeMediaGraph::record(const QString& name, const QStringList& args)
{
    // Arguments are joined by single spaces without quoting. A path with spaces therefore reads as
    // several words, and an empty argument leaves two spaces in a row; a call without arguments
    // has no trailing space.
    calls.append(args.isEmpty() ? name : name + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
}

bool FakeMediaGraph::answerBool(const QString& name)
{
    // An operation nobody prepared succeeds. The value goes through QVariant, so an int 0 counts
    // as false just as a bool false does.
    return answers.value(name, true).toBool();
}

// The answer for one source wins over the one for the operation, which wins over success. With
// "setMute" set to false and "setMute 3" to true, source 3 gets true and source 4 gets false.
bool FakeMediaGraph::answerFor(const QString& name, int sourceId)
{
    const QString own = name + QLatin1Char(' ') + QString::number(sourceId);
    return answers.contains(own) ? answers.value(own).toBool() : answerBool(name);
}

int FakeMediaGraph::answerId(const QString& name, int& counter)
{
    // A prepared id does not advance the counter: after two counted ids 0 and 1, a prepared -1 is
    // returned for as long as it is set, and once it is removed the next id is 2.
    if (answers.contains(name))
        return answers.value(name).toInt();
    return counter++;
}

// The source kinds share one counter, so a text source made first gets 0 and an image made next
// gets 1. FakeEngineResponder counts its created statuses the same way, which matches these ids as
// long as no creation has a prepared answer.
int FakeMediaGraph::nextSource(const QString& name)
{
    return answerId(name, mNextSourceId);
}

bool FakeMediaGraph::runGraph(KivGstRenderer*)
{
    record(QStringLiteral("runGraph"));
    // A prepared false also clears running when an earlier run had set it. The return value tells
    // that the run was accepted; runGraphStatus is still to be emitted by whoever drives the test.
    running = answerBool(QStringLiteral("runGraph"));
    return running;
}

// Leaves no line in calls, so asking for the state does not disturb a comparison of the whole
// list. The preview calls do not change running.
bool FakeMediaGraph::isGraphRunning() { return running; }
void FakeMediaGraph::startPreview() { record(QStringLiteral("startPreview")); }
void FakeMediaGraph::stopPreview() { record(QStringLiteral("stopPreview")); }
void FakeMediaGraph::setVideoOutput(VIDEO_OUTPUT output) { record(QStringLiteral("setVideoOutput"), {text(int(output))}); }

void FakeMediaGraph::setVideoMixerOutputProperty(const ZuririVEV::Graph::KivGstVideoMixerParam& param)
{
    // The line below names just the frame rate and the background colour; the other fields are to
    // be checked on this copy.
    lastMixerParam = param;
    record(QStringLiteral("setVideoMixerOutputProperty"),
           {text(param.frameRate), text(int(param.background.color))});
}

// The returned id means that the request was taken, not that the source is ready;
// createSourceStatus reports that later. The call is recorded even when a prepared answer makes it
// fail. FakeEngineResponder recognises creations by "create" and "Async" in the recorded name, so
// a renamed entry would stay unanswered.
int FakeMediaGraph::createVideoCaptureDeviceAsync(const QString& path, const QSize& size, VIDEO_FORMAT format,
                                                  const KivGstFrameRate& rate, VIDEO_DECODER decoder,
                                                  const QString& outputDevice, bool monitor)
{
    record(QStringLiteral("createVideoCaptureDeviceAsync"),
           {path, text(size), text(int(format)), text(rate), text(int(decoder)), outputDevice, text(monitor)});
    return nextSource(QStringLiteral("createVideoCaptureDeviceAsync"));
}

int FakeMediaGraph::createAudioCaptureDeviceAsync(const QString& path, const QString& outputDevice, bool monitor,
                                                  int sampleRate, AUDIO_FORMAT format, int channels)
{
    record(QStringLiteral("createAudioCaptureDeviceAsync"),
           {path, outputDevice, text(monitor), text(sampleRate), text(int(format)), text(channels)});
    return nextSource(QStringLiteral("createAudioCaptureDeviceAsync"));
}

int FakeMediaGraph::createTextSourceAsync(KivGstTextParam& param)
{
    // The parameter is not filed under the new id: getTextParam returns a default one for this
    // source until setTextParam is called or the test fills textParams.
    lastTextParam = param;
    record(QStringLiteral("createTextSourceAsync"), {param.text});
    return nextSource(QStringLiteral("createTextSourceAsync"));
}

int FakeMediaGraph::createImageSourceAsync(const QString& path)
{
    record(QStringLiteral("createImageSourceAsync"), {path});
    return nextSource(QStringLiteral("createImageSourceAsync"));
}

int FakeMediaGraph::createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate)
{
    // The rate is written as getFrameRate() gives it, not as the n/d fraction that the video
    // capture line uses.
    record(QStringLiteral("createVideoTestSourceAsync"),
           {text(int(pattern)), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), rate.getFrameRate()});
    return nextSource(QStringLiteral("createVideoTestSourceAsync"));
}

int FakeMediaGraph::createFilmSourceAsync(const QString& path, FILM_PLAY_MODE mode, bool autoPlay,
                                          const QString& outputDevice, bool monitor)
{
    record(QStringLiteral("createFilmSourceAsync"), {path, text(int(mode)), text(autoPlay), outputDevice, text(monitor)});
    return nextSource(QStringLiteral("createFilmSourceAsync"));
}

int FakeMediaGraph::createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen)
{
    // Copied whole, since the line holds just the id and the name of the screen.
    lastScreen = screen;
    record(QStringLiteral("createScreenCaptureSourceAsync"),
           {text(screen.id), screen.name, text(interval), text(waitForScreen)});
    return nextSource(QStringLiteral("createScreenCaptureSourceAsync"));
}

int FakeMediaGraph::createWindowCaptureSourceAsync(KivGstWindow& window, int interval)
{
    lastWindow = window;
    record(QStringLiteral("createWindowCaptureSourceAsync"),
           {QString::number(window.handle), window.owner, window.name, text(interval)});
    return nextSource(QStringLiteral("createWindowCaptureSourceAsync"));
}

// The widget is neither kept nor recorded, so two widgets grabbed at the same interval give equal
// lines.
int FakeMediaGraph::createQWidgetSourceAsync(QWidget*, int interval)
{
    record(QStringLiteral("createQWidgetSourceAsync"), {text(interval)});
    return nextSource(QStringLiteral("createQWidgetSourceAsync"));
}

bool FakeMediaGraph::removeSourceFromGraphAsync(int id)
{
    record(QStringLiteral("removeSourceFromGraphAsync"), {text(id)});
    return answerBool(QStringLiteral("removeSourceFromGraphAsync"));
}

// Nothing stored for the id is dropped: its overlay, text and volume stay readable after the
// deletion. The counter does not go back either, so a later source does not inherit them through a
// counted id.
bool FakeMediaGraph::deleteSource(int id)
{
    record(QStringLiteral("deleteSource"), {text(id)});
    return answerBool(QStringLiteral("deleteSource"));
}

bool FakeMediaGraph::enableYuvFullToLimited(int sourceId, bool enable)
{
    record(QStringLiteral("enableYuvFullToLimited"), {text(sourceId), text(enable)});
    return answerBool(QStringLiteral("enableYuvFullToLimited"));
}

bool FakeMediaGraph::getSourceInfo(int sourceId, KivGstSourceInfo& info)
{
    record(QStringLiteral("getSourceInfo"), {text(sourceId)});
    // An id without a size leaves info as the caller passed it, and the call still succeeds by
    // default. A known size is filled in even when the prepared answer is false.
    if (sourceSizes.contains(sourceId))
        info.setSize(sourceSizes.value(sourceId));
    return answerBool(QStringLiteral("getSourceInfo"));
}

KivGstOverlayParam FakeMediaGraph::getOverlayInfo(int sourceId)
{
    record(QStringLiteral("getOverlayInfo"), {text(sourceId)});
    // An id with no overlay yields a default-constructed one, and value() does not add an entry
    // for it.
    return overlays.value(sourceId);
}

bool FakeMediaGraph::setOverlayInfo(int sourceId, const KivGstOverlayParam& param)
{
    record(QStringLiteral("setOverlayInfo"), {text(sourceId), text(param)});
    // Stored whatever the answer is, so after a prepared failure getOverlayInfo still returns the
    // new overlay. setVolume differs: it stores on success alone.
    overlays[sourceId] = param;
    return answerBool(QStringLiteral("setOverlayInfo"));
}

KivGstTextParam FakeMediaGraph::getTextParam(int sourceId)
{
    record(QStringLiteral("getTextParam"), {text(sourceId)});
    return textParams.value(sourceId);
}

bool FakeMediaGraph::setTextParam(int sourceId, const KivGstTextParam& param)
{
    record(QStringLiteral("setTextParam"), {text(sourceId), param.text});
    // Kept per source for getTextParam and as the latest one for the test, in both cases even when
    // the prepared answer is false.
    textParams[sourceId] = param;
    lastTextParam = param;
    return answerBool(QStringLiteral("setTextParam"));
}

// A chroma key is recorded with its colour and strengths: "enableRemoveBackground 2 #00b140 50 15 60".
bool FakeMediaGraph::enableRemoveBackground(int sourceId, const ZuririVEV::KivGstBgRemovalBaseParam* param)
{
    // The source id always comes first. Any other kind of parameter, or a null one, fails the cast
    // below and leaves the line at "enableRemoveBackground 2".
    QStringList args{text(sourceId)};
    if (auto* key = dynamic_cast<const ZuririVEV::KivGstBgRemovalChromaKeyParam*>(param))
        args << key->getColor().name() << text(key->getSimilarity()) << text(key->getSmoothRange())
             << text(key->getColorSpill());
    record(QStringLiteral("enableRemoveBackground"), args);
    return answerBool(QStringLiteral("enableRemoveBackground"));
}

bool FakeMediaGraph::disableRemoveBackground(int sourceId)
{
    record(QStringLiteral("disableRemoveBackground"), {text(sourceId)});
    return answerBool(QStringLiteral("disableRemoveBackground"));
}

bool FakeMediaGraph::setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode)
{
    record(QStringLiteral("setFilmPlayMode"), {text(sourceId), text(int(mode))});
    return answerBool(QStringLiteral("setFilmPlayMode"));
}

bool FakeMediaGraph::playFilm(int sourceId)
{
    record(QStringLiteral("playFilm"), {text(sourceId)});
    return answerBool(QStringLiteral("playFilm"));
}

bool FakeMediaGraph::pauseFilm(int sourceId)
{
    record(QStringLiteral("pauseFilm"), {text(sourceId)});
    return answerBool(QStringLiteral("pauseFilm"));
}

bool FakeMediaGraph::stopFilm(int sourceId, bool stopAtFirstFrame)
{
    record(QStringLiteral("stopFilm"), {text(sourceId), text(stopAtFirstFrame)});
    return answerBool(QStringLiteral("stopFilm"));
}

bool FakeMediaGraph::getFilmState(int sourceId, FILM_STATE& state)
{
    record(QStringLiteral("getFilmState"), {text(sourceId)});
    // One state serves all sources, and it is written even when the answer is a failure. playFilm,
    // pauseFilm and stopFilm do not change it: the test sets filmState itself.
    state = filmState;
    return answerFor(QStringLiteral("getFilmState"), sourceId);
}

bool FakeMediaGraph::setAudioDelay(int sourceId, int index, int delayMs)
{
    record(QStringLiteral("setAudioDelay"), {text(sourceId), text(index), text(delayMs)});
    return answerFor(QStringLiteral("setAudioDelay"), sourceId);
}

bool FakeMediaGraph::getAudioDelay(int sourceId, int index, int& delayMs)
{
    record(QStringLiteral("getAudioDelay"), {text(sourceId), text(index)});
    // The delay has a key of its own, "audioDelay", because "getAudioDelay" already decides
    // success. It is the same for all sources and is not touched by setAudioDelay, so a delay that
    // was set is not read back.
    delayMs = answers.value(QStringLiteral("audioDelay"), 0).toInt();
    return answerBool(QStringLiteral("getAudioDelay"));
}

bool FakeMediaGraph::setVolume(int sourceId, int index, double volume)
{
    record(QStringLiteral("setVolume"), {text(sourceId), text(index), text(volume)});
    // A refused volume returns before the store, so getVolume goes on reporting the level the
    // source took last.
    if (!answerFor(QStringLiteral("setVolume"), sourceId))
        return false;
    // Kept per source without the index: setting index 1 to 0.3 after index 0 to 0.8 makes both
    // read 0.3.
    volumes[sourceId] = volume;
    return true;
}

bool FakeMediaGraph::getVolume(int sourceId, int index, double& volume)
{
    record(QStringLiteral("getVolume"), {text(sourceId), text(index)});
    // Success depends on volumes and not on answers. A source whose level was never set or filled
    // in fails, and the caller's variable keeps its value.
    if (!volumes.contains(sourceId))
        return false;
    volume = volumes.value(sourceId);
    return true;
}

bool FakeMediaGraph::addAudioMonitor(int sourceId, int index)
{
    record(QStringLiteral("addAudioMonitor"), {text(sourceId), text(index)});
    return answerFor(QStringLiteral("addAudioMonitor"), sourceId);
}

bool FakeMediaGraph::removeAudioMonitor(int sourceId, int index)
{
    record(QStringLiteral("removeAudioMonitor"), {text(sourceId), text(index)});
    return answerFor(QStringLiteral("removeAudioMonitor"), sourceId);
}

bool FakeMediaGraph::setMute(int sourceId, int index, bool mute)
{
    record(QStringLiteral("setMute"), {text(sourceId), text(index), text(mute)});
    return answerFor(QStringLiteral("setMute"), sourceId);
}

bool FakeMediaGraph::setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs)
{
    record(QStringLiteral("setAudioLevelsUpdatingInterval"), {text(sourceId), text(index), text(intervalMs)});
    return answerBool(QStringLiteral("setAudioLevelsUpdatingInterval"));
}

bool FakeMediaGraph::enableCalculatingAudioLevels(int sourceId, int index, bool enable)
{
    record(QStringLiteral("enableCalculatingAudioLevels"), {text(sourceId), text(index), text(enable)});
    return answerBool(QStringLiteral("enableCalculatingAudioLevels"));
}

// The levels of a source come from answers["levels <id>"] (a list of dB), else audioLevels.
bool FakeMediaGraph::getAudioLevels(int sourceId, int index, QList<double>& levels)
{
    record(QStringLiteral("getAudioLevels"), {text(sourceId), text(index)});
    const QString key = QStringLiteral("levels %1").arg(sourceId);
    // Cleared first, so the caller does not keep levels from an earlier reading when this one
    // gives none.
    levels.clear();
    // The presence of the key decides, not its content: an empty list under "levels 2" makes
    // source 2 fail even while audioLevels has values for the others.
    if (!answers.contains(key)) {
        levels = audioLevels;
        return !levels.isEmpty();
    }
    for (const QVariant& level : answers.value(key).toList())
        levels.append(level.toDouble());
    return !levels.isEmpty();
}

int FakeMediaGraph::addEncoder(const KivGstEncodingProfile& profile)
{
    lastProfile = profile;
    // Just the numbers of video and audio profiles go into the line, so one of each reads
    // "addEncoder 1 1"; the settings themselves are checked on lastProfile.
    record(QStringLiteral("addEncoder"), {text(int(profile.getVideoProfileCount())), text(int(profile.getAudioProfileCount()))});
    return answerId(QStringLiteral("addEncoder"), mNextEncoderId);
}

bool FakeMediaGraph::deleteEncoder(int encoderId)
{
    record(QStringLiteral("deleteEncoder"), {text(encoderId)});
    return answerBool(QStringLiteral("deleteEncoder"));
}

int FakeMediaGraph::addRecord(KivGstRecordParam& param, int encoderId)
{
    // A new object is built from the type and the path, so the test can read it after the caller's
    // parameter is gone. Anything else set on the parameter is not carried over.
    lastRecordParam = std::make_unique<KivGstRecordParam>(param.getRecordType(), param.getOutputPath());
    record(QStringLiteral("addRecord"), {text(int(param.getRecordType())), param.getOutputPath(), text(encoderId)});
    return answerId(QStringLiteral("addRecord"), mNextSinkId);
}

int FakeMediaGraph::addStream(KivGstStreamParam& param, int encoderId)
{
    // copy() hands over a new object that lastStreamParam then owns; the one from an earlier
    // addStream is deleted here.
    lastStreamParam.reset(param.copy());
    record(QStringLiteral("addStream"), {param.toString(), text(encoderId)});
    // Streams and records draw from the same sink counter, so a stream added after a first record
    // gets id 1, and deleteSink needs no kind.
    return answerId(QStringLiteral("addStream"), mNextSinkId);
}

bool FakeMediaGraph::deleteSink(int sinkId)
{
    record(QStringLiteral("deleteSink"), {text(sinkId)});
    return answerBool(QStringLiteral("deleteSink"));
}

int FakeMediaGraph::getStreamingStatus(int sinkId)
{
    record(QStringLiteral("getStreamingStatus"), {text(sinkId)});
    // Without an answer a sink counts as streaming. A test sets another state as an int under this
    // name, and it then holds for all sinks.
    return answers.value(QStringLiteral("getStreamingStatus"), int(STREAM_STATUS_STREAMING)).toInt();
}

double FakeMediaGraph::getStreamingUploadBitrate(int sinkId)
{
    record(QStringLiteral("getStreamingUploadBitrate"), {text(sinkId)});
    return answers.value(QStringLiteral("getStreamingUploadBitrate"), 0.0).toDouble();
}

double FakeMediaGraph::getDisplayFps()
{
    record(QStringLiteral("getDisplayFps"));
    return answers.value(QStringLiteral("getDisplayFps"), 0.0).toDouble();
}

double FakeMediaGraph::getSourceFps(int sourceId)
{
    record(QStringLiteral("getSourceFps"), {text(sourceId)});
    return answers.value(QStringLiteral("getSourceFps"), 0.0).toDouble();
}

// No picture is written to path; the answer alone tells the caller that the snapshot worked.
bool FakeMediaGraph::takeSnapshot(int sourceId, IMAGE_FORMAT format, const QString& path)
{
    record(QStringLiteral("takeSnapshot"), {text(sourceId), text(int(format)), path});
    return answerBool(QStringLiteral("takeSnapshot"));
}

void FakeMediaGraph::enableAnimationEffect(bool on) { record(QStringLiteral("enableAnimationEffect"), {text(on)}); }

int FakeMediaGraph::addAnimationEffect(const QString& path)
{
    record(QStringLiteral("addAnimationEffect"), {path});
    // Effect ids start at 1, unlike source, sink and encoder ids, and the counter is shared with
    // createFaceEffect: an animation that gets 1 is followed by a face effect with 2.
    return answerId(QStringLiteral("addAnimationEffect"), mNextEffectId);
}

bool FakeMediaGraph::removeAnimationEffect(int effectId)
{
    record(QStringLiteral("removeAnimationEffect"), {text(effectId)});
    return answerBool(QStringLiteral("removeAnimationEffect"));
}

void FakeMediaGraph::drawImage(const QString& path, const QRect& rect, double alpha)
{
    record(QStringLiteral("drawImage"), {path, text(rect), text(alpha)});
}

void FakeMediaGraph::updateImageOverlayParam(const QRect& rect, double alpha)
{
    record(QStringLiteral("updateImageOverlayParam"), {text(rect), text(alpha)});
}

void FakeMediaGraph::stopDrawImage() { record(QStringLiteral("stopDrawImage")); }

bool FakeMediaGraph::enableFaceEffect(int sourceId, bool enable)
{
    record(QStringLiteral("enableFaceEffect"), {text(sourceId), text(enable)});
    return answerBool(QStringLiteral("enableFaceEffect"));
}

void FakeMediaGraph::setResourceFolder(int sourceId, const QString& folder)
{
    record(QStringLiteral("setResourceFolder"), {text(sourceId), folder});
}

// The name has no "Async", so FakeEngineResponder does not take it for a source and its count of
// created sources stays in step.
int FakeMediaGraph::createFaceEffect(int sourceId, const QString& file)
{
    record(QStringLiteral("createFaceEffect"), {text(sourceId), file});
    return answerId(QStringLiteral("createFaceEffect"), mNextEffectId);
}

bool FakeMediaGraph::addFaceEffect(int sourceId, int effectId)
{
    record(QStringLiteral("addFaceEffect"), {text(sourceId), text(effectId)});
    return answerBool(QStringLiteral("addFaceEffect"));
}

bool FakeMediaGraph::removeFaceEffect(int sourceId, int effectId)
{
    record(QStringLiteral("removeFaceEffect"), {text(sourceId), text(effectId)});
    return answerBool(QStringLiteral("removeFaceEffect"));
}

bool FakeMediaGraph::deleteFaceEffect(int sourceId, int effectId)
{
    record(QStringLiteral("deleteFaceEffect"), {text(sourceId), text(effectId)});
    return answerBool(QStringLiteral("deleteFaceEffect"));
}

// The beauty settings are ignored and not recorded; a test can see here just the source and
// whether the effect was switched on.
bool FakeMediaGraph::enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam*)
{
    record(QStringLiteral("enableBeautyFace"), {text(sourceId), text(enable)});
    return answerBool(QStringLiteral("enableBeautyFace"));
}

bool FakeMediaGraph::setFaceDetectionPerformance(int sourceId, int performance)
{
    record(QStringLiteral("setFaceDetectionPerformance"), {text(sourceId), text(performance)});
    return answerBool(QStringLiteral("setFaceDetectionPerformance"));
}

bool FakeMediaGraph::getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    record(QStringLiteral("getFaceDetectionPerformanceSetting"));
    // The range is fixed and the call always succeeds; entries in answers have no effect on it.
    minimum = 0;
    maximum = 100;
    defaultValue = 25;
    step = 1;
    return true;
}

// The caller gets the graph to own and delete. The list holds it through a QPointer, which turns
// null on deletion but keeps its place, so the size of graphs still counts all graphs made.
// FakeEngineResponder relies on that to notice a new one.
KivMediaGraph* FakeMediaGraphFactory::createSingleGraph(bool preview)
{
    journal.append(QStringLiteral("single preview=%1").arg(preview ? "true" : "false"));
    // A single graph has no canvas, so it gets an invalid size, which QSize() makes -1 by -1.
    auto* graph = new FakeMediaGraph(GRAPH_TYPE_SIMPLE, QSize(), &journal);
    graphs.append(graph);
    return graph;
}

KivMediaGraph* FakeMediaGraphFactory::createCanvasGraph(const QSize& canvasSize, bool preview)
{
    // Written before the graph exists. If the caller deletes the old graph first, the journal
    // reads "destroyed" and then, for example, "canvas 1920x1080 preview=true"; the other order
    // shows that two graphs lived at once.
    journal.append(QStringLiteral("canvas %1x%2 preview=%3")
                       .arg(canvasSize.width())
                       .arg(canvasSize.height())
                       .arg(preview ? "true" : "false"));
    auto* graph = new FakeMediaGraph(GRAPH_TYPE_PIP, canvasSize, &journal);
    graphs.append(graph);
    return graph;
}

// Recorded apart from the creation, so a test can check that a source was added after it was made.
// The id is not checked against those handed out.
bool FakeMediaGraph::addSourceToGraphAsync(int sourceId)
{
    record(QStringLiteral("addSourceToGraphAsync"), {text(sourceId)});
    return answerBool(QStringLiteral("addSourceToGraphAsync"));
}

void FakeMediaGraph::setAudioMixerOutputProperty(int sampleRate, int channels)
{
    record(QStringLiteral("setAudioMixerOutputProperty"), {text(sampleRate), text(channels)});
}
