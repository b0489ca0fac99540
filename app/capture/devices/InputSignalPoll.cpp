/*
 * Compares the live input signal of each capture device in use with the settings its source was
 * built with, and hands a change to the page through the port when they differ. A tick first takes
 * one copy of the page state into m_page, and the product-specific steps below judge against that
 * copy. Those steps write nothing back into it; changes leave as port calls, whose order matters
 * because they are queued. A step answers either that the next device may follow or that the tick
 * ends. The hand-over class passes the copy between threads under its own lock.
 */
#include "capture/devices/InputSignalPoll.h"

#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QDeadlineTimer>

#include <algorithm>

namespace {

// Shared log prefix, so that messages from the helper steps can be found together with those of
// the tick.
const char* const kTick = "void MainPage::onTimerKivDeviceInputSignalProcessing()";
// Size assumed by rt61Single when the single-mode source has no matching entry in the source list.
const QSize kDefault4kSize(1920, 1080);

bool isVideoSource(const AVSource& source)
{
    return isVideoDeviceKind(source.type);
}

// Bundles the stored format, size and rate of a source, so that they can be compared with a wanted
// target in one step.
CaptureTarget targetOf(const AVSource& source)
{
    return {VIDEO_FORMAT(source.deviceSourceFormat), QSize(source.deviceSourceWidth, source.deviceSourceHeight),
            KivGstFrameRate(source.deviceSourceFpsN, source.deviceSourceFpsD)};
}

// A running video-device source of the previewed scene uses the device.
bool isInUse(const InputSignalPageState& page, const QString& id)
{
    if (page.mode != PREVIEW_MODE_MULTIPLE && page.mode != PREVIEW_MODE_SINGLE)
        return false;
    // The first entry with this device id decides: it counts as in use only if its srcId is 0 or
    // more, and later entries are not looked at.
    for (const AVSource& source : page.sources) {
        if (isVideoDeviceKind(source.type) && source.deviceId == id)
            return source.srcId >= 0;
    }
    return false;
}

// Compares the two parts, not the value: 60/1 and 120/2 are different here.
bool sameFraction(const KivGstFrameRate& rate, int n, int d)
{
    return rate.getFrameRateN() == n && rate.getFrameRateD() == d;
}

// Truncates: 60000/1001 becomes 6000000 / 1001 = 5994. The product is formed in 64 bits so that a
// large numerator cannot overflow, and a zero denominator gives 0.
int hundredthsByDivision(int n, int d)
{
    return d == 0 ? 0 : int(qint64(n) * 100 / d);
}

} // namespace

// A copy that nobody has taken yet is replaced, so the taker gets the newest one.
void InputSignalPageHandOver::give(InputSignalPageState state)
{
    QMutexLocker locker(&m_lock);
    m_state = std::move(state);
    m_given.wakeAll();
}

// Returns at once if a copy is already there. Otherwise it waits, and wait releases the lock
// meanwhile so that give can get in.
bool InputSignalPageHandOver::take(InputSignalPageState& state, int waitMs)
{
    QMutexLocker locker(&m_lock);
    QDeadlineTimer deadline(waitMs);
    // The loop absorbs wake-ups that bring no state. The deadline is fixed once before it, so such
    // wake-ups do not lengthen the total wait.
    while (!m_state && m_given.wait(&m_lock, deadline)) {
    }
    if (!m_state)
        return false;
    state = std::move(*m_state);
    // A moved-from optional still counts as filled; without the reset the next take would return
    // an emptied state.
    m_state.reset();
    return true;
}

InputSignalPoll::InputSignalPoll(InputSignalPollPort& port)
    : m_port(port)
{
}

// Each early return leaves the work to a later tick. For every device in use the order is: read
// the signal, find its source, report the facts, and only then look for a needed change.
void InputSignalPoll::tick()
{
    if (!m_port.hasGraph()) {
        qDebug() << kTick << "warning: Graph not exist!";
        return;
    }
    // The GUI thread holds the lock while it stops or rebuilds the capture: the tick is skipped.
    QMutex& mutex = m_port.deviceStateMutex();
    if (!mutex.tryLock(0)) {
        qDebug() << kTick << "Leave, cannot get lock";
        return;
    }
    // Released at once, so this thread does not hold the mutex while readPageState waits for the
    // GUI thread's copy.
    mutex.unlock();
    if (!m_port.readPageState(m_page)) {
        qDebug() << kTick << "Leave, the page handed over no state";
        return;
    }
    for (const KivGstVideoDevice& device : m_port.signalDevices()) {
        if (!m_port.isSupportGettingInputSignal(device) || !isInUse(m_page, device.id))
            continue;
        Input input;
        input.device = device;
        if (!m_port.getInputSignal(device, input.facts)) {
            qWarning() << kTick << "get input signal for (product:" << int(device.product)
                       << ", device:" << device.getPath() << ") failed";
            continue;
        }
        input.sourceId = AVSourceController::findSourceIdByDeviceID(m_page.sources, device.id, true);
        if (input.sourceId < 0)
            continue;
        // Reported before the lock test, so the page also hears about an input without a locked
        // signal; size and rate are followed only once it is locked.
        m_port.inputStatesUpdated(input.sourceId, device.product, input.facts);
        if (!input.facts.locked)
            continue;
        // After EndTick the remaining devices wait for a later tick, because m_page was copied
        // before the change just handed over.
        if (stepOf(input) == Next::EndTick)
            return;
    }
}

// Picks the rule set by product. RT60B is followed only while VRR recording is in use, and
// products without a case get no more than the report already made in tick.
InputSignalPoll::Next InputSignalPoll::stepOf(const Input& input)
{
    switch (input.device.product) {
    case KivGstDevice::PRODUCT_RT62:
        return followRt62(input);
    case KivGstDevice::PRODUCT_RM22:
    case KivGstDevice::PRODUCT_RD48:
    case KivGstDevice::PRODUCT_RD47:
        return followSizeAndRate(input);
    case KivGstDevice::PRODUCT_RT61:
        return followRt61(input);
    case KivGstDevice::PRODUCT_RT60B:
        if (m_port.isUsingVrrRecord())
            return selectForVrr(input);
        return Next::Device;
    default:
        return Next::Device;
    }
}

// Follows size and frame rate for the products that need no HDR or audio handling here. The
// reported rate in hundredths is first converted to a rate for the source's stored format, then
// compared with the stored fraction.
InputSignalPoll::Next InputSignalPoll::followSizeAndRate(const Input& input)
{
    const InputSignalFacts& f = input.facts;
    const QSize size(f.width, f.height);
    if (m_page.mode == PREVIEW_MODE_MULTIPLE) {
        const int index = AVSourceController::findIndexByDeviceID(m_page.sources, input.device.id, true);
        if (index < 0)
            return Next::Device;
        const AVSource& entry = m_page.sources.at(index);
        if (!isVideoSource(entry)) {
            qCritical() << kTick << "pip source type is not video device, type:" << entry.type;
            return Next::Device;
        }
        const KivGstFrameRate rate =
            m_port.convertFrameRate(input.device.id, VIDEO_FORMAT(entry.deviceSourceFormat), size, f.frameRate);
        // Nothing is sent while both match. If the source was built for 1920x1080 at 60/1 and the
        // signal turns to 1280x720, the size test fails and the change goes out.
        if (targetOf(entry).size == size && sameFraction(rate, entry.deviceSourceFpsN, entry.deviceSourceFpsD))
            return Next::Device;
        m_port.closeStaleDialog();
        qDebug() << kTick << "emit inputStatesChanged signal";
        m_port.inputStatesChanged(entry.deviceId, input.sourceId, f.locked, f.width, f.height, f.progressive,
                                  f.frameRate, entry.deviceSourceFormat);
        return Next::Device;
    }
    const AVSource& single = m_page.singleModeSource;
    if (m_page.mode != PREVIEW_MODE_SINGLE || !isVideoSource(single))
        return Next::Device;
    const KivGstFrameRate rate =
        m_port.convertFrameRate(input.device.id, VIDEO_FORMAT(single.deviceSourceFormat), size, f.frameRate);
    // A zero in either part means no usable rate was found for this size and format, so the
    // running capture is left alone.
    if (rate.getFrameRateN() == 0 || rate.getFrameRateD() == 0) {
        qCritical() << kTick << "cannot found available framerate!";
        return Next::Device;
    }
    if (targetOf(single).size == size && sameFraction(rate, single.deviceSourceFpsN, single.deviceSourceFpsD))
        return Next::Device;
    m_port.closeStaleDialog();
    qDebug() << kTick << "stop detect signal thread!";
    // Queued ahead of the change below, so detection is told to stop before the page handles the
    // new size.
    m_port.stopDetection();
    qDebug() << kTick << "emit inputStatesChanged signal";
    // Single mode passes -1 instead of a source id; the device id identifies the capture.
    m_port.inputStatesChanged(input.device.id, -1, f.locked, f.width, f.height, f.progressive, f.frameRate,
                              single.deviceSourceFormat);
    return Next::Device;
}

// Switches the card's HDR-to-SDR conversion to what the capture needs; true when it switched.
bool InputSignalPoll::switchHdrConversion(const Input& input)
{
    KivGstDeviceStates::DYNAMIC_RANGE range = KivGstDeviceStates::DYNAMIC_RANGE_SDR;
    bool on = false;
    // If either state cannot be read, nothing is switched and the caller sees "no change".
    if (!m_port.getHdrInfo(input.device, range) || !m_port.getHdrToSdrHwConvertionMode(input.device, on))
        return false;
    // Conversion is unwanted in one case only: single mode, a P010 capture and an HDR input. In
    // multiple mode, or with any other format, it is wanted on.
    const bool wantedOff = m_page.mode == PREVIEW_MODE_SINGLE
        && m_page.singleModeSource.deviceSourceFormat == VIDEO_FORMAT_P010_10LE
        && range == KivGstDeviceStates::DYNAMIC_RANGE_HDR;
    // The card is already right when on is the opposite of wantedOff. With P010 and HDR in single
    // mode wantedOff is true, so on == false stops here and on == true goes on to switch it off.
    if (on == !wantedOff)
        return false;
    // A failed switch returns false as well, so callers do not rebuild for it.
    return m_port.setHdrToSdrHwConvertionMode(input.device, !wantedOff);
}

// The conversion goes first, and the audio is looked at only when nothing was switched, so one
// step does not hand over a video rebuild and an audio rebuild together.
InputSignalPoll::Next InputSignalPoll::followRt62(const Input& input)
{
    if (!switchHdrConversion(input)) {
        followRt62Audio(input);
        return Next::Device;
    }
    const AVSource& single = m_page.singleModeSource;
    qDebug() << kTick << "emit 're-build rt62 single graph' signal!";
    m_port.removeAndAddRT62VideoSource(single.deviceId, single.deviceSourceWidth, single.deviceSourceHeight,
                                       single.deviceSourceFpsN, single.deviceSourceFpsD, single.deviceSourceFormat);
    return Next::Device;
}

// Matches the audio sources of the scene with the audio devices that share the card's masterId,
// and hands over at most one audio rebuild per call. A channel count below 1, such as the default
// -1, means there is nothing to follow.
void InputSignalPoll::followRt62Audio(const Input& input)
{
    const InputSignalFacts& f = input.facts;
    if (f.channels < 1)
        return;
    const QList<KivGstAudioDevice> halves = m_port.audioDevicesOfMaster(input.device.masterId);
    for (const AVSource& source : m_page.sources) {
        if (!isAudioInputKind(source.type))
            continue;
        for (const KivGstAudioDevice& audio : halves) {
            if (audio.id != source.deviceId || !audio.supportToDetectSourceSinal())
                continue;
            // A changed channel count is enough for a rebuild, with the signal's own sample rate.
            // The sample rate is compared only when the channels agree.
            if (f.channels != source.audioChannels) {
                m_port.removeAndAddAudioSourceBySourceId(source.srcId, f.sampleRate, f.channels);
                return;
            }
            if (f.sampleRate == source.inputSampleRate)
                continue;
            qDebug() << kTick << "current audio sample rate:" << f.sampleRate << "current audio channel:" << f.channels
                     << "audio device:" << audio.name << "source id:" << source.srcId;
            m_port.writeAudioFormat(source.srcId, AUDIO_FORMAT_F32LE);
            const QList<int> rates = audio.getSupportedSampleRate(AUDIO_FORMAT_F32LE);
            int rate = f.sampleRate;
            // An unsupported rate is replaced by the first supported one: with a signal of 44100
            // and a list holding only 48000, rate becomes 48000.
            if (!rates.contains(rate)) {
                qDebug() << kTick << "not found supported sample rate, using default value";
                if (rates.isEmpty()) {
                    qCritical() << kTick << "not found supported sample rate!";
                    continue;
                }
                rate = rates.first();
            }
            // Compared with the rate the source captures at, not with the input rate. In the
            // example above a source already at 48000 is not rebuilt.
            if (rate != source.audioSampleRate) {
                m_port.removeAndAddAudioSourceBySourceId(source.srcId, rate, f.channels);
                return;
            }
        }
    }
}

// Size, rate and format come from the chosen target, while lock and scan type come from the
// signal, so the page is told what to capture rather than what arrived.
void InputSignalPoll::emitChange(const QString& id, int sourceId, const Input& input, const CaptureTarget& target)
{
    const InputSignalFacts& f = input.facts;
    m_port.inputStatesChanged(id, sourceId, f.locked, target.size.width(), target.size.height(), f.progressive,
                              Rt61SignalRules::hundredthsOf(target.rate), target.format);
}

// Multiple mode has its own path whatever the VRR setting is. A single-mode video source follows
// VRR or the plain size rule, and any remaining case gets the HDR check alone.
InputSignalPoll::Next InputSignalPoll::followRt61(const Input& input)
{
    if (m_page.mode == PREVIEW_MODE_MULTIPLE)
        return rt61Multiple(input);
    if (m_page.mode == PREVIEW_MODE_SINGLE && isVideoSource(m_page.singleModeSource))
        return m_port.isUsingVrrRecord() ? selectForVrr(input) : rt61Single(input);
    return rt61Hdr(input);
}

InputSignalPoll::Next InputSignalPoll::rt61Single(const Input& input)
{
    const AVSource& single = m_page.singleModeSource;
    // The stored settings serve as reference only if the source list has an entry with the same
    // type and device; otherwise NV12 at 1920x1080 and 60/1 is assumed.
    const bool saved = std::any_of(m_page.sources.cbegin(), m_page.sources.cend(), [&](const AVSource& source) {
        return source.type == single.type && source.deviceId == single.deviceId;
    });
    const CaptureTarget defaults{VIDEO_FORMAT_NV12, kDefault4kSize, KivGstFrameRate(60, 1)};
    const CaptureTarget reference = saved ? targetOf(single) : defaults;
    const QSize size(input.facts.width, input.facts.height);
    // Only the size triggers a new selection. With an unchanged size a different frame rate is not
    // acted on, and the HDR check follows.
    if (size == reference.size)
        return rt61Hdr(input);
    const CaptureTarget target = Rt61SignalRules::selectTarget(size, input.facts.frameRate, reference,
                                                               m_port.captureModes(input.device.id));
    qDebug() << kTick << "modify video format:" << target.format << "modify width, height:" << target.size;
    if (!saved)
        qDebug() << kTick << "using default 4K setting!";
    // The change is sent even when the selection comes back equal to the reference, but then the
    // HDR check still runs. A real difference ends the tick.
    const bool changed = !(target == reference);
    m_port.closeStaleDialog();
    emitChange(input.device.id, -1, input, target);
    return changed ? Next::EndTick : rt61Hdr(input);
}

InputSignalPoll::Next InputSignalPoll::rt61Multiple(const Input& input)
{
    const int index = AVSourceController::findIndexbySrcId(m_page.sources, input.sourceId, -1);
    // The index test has to stay first: at() must not be called with a negative index.
    if (index < 0 || !isVideoSource(m_page.sources.at(index))) {
        qCritical() << kTick << "pip source type is not video device, type:"
                    << (index < 0 ? -1 : m_page.sources.at(index).type);
        return Next::Device;
    }
    const AVSource& entry = m_page.sources.at(index);
    const QSize size(input.facts.width, input.facts.height);
    const CaptureTarget reference = targetOf(entry);
    if (size == reference.size)
        return rt61Hdr(input);
    const CaptureTarget target = Rt61SignalRules::selectTarget(size, input.facts.frameRate, reference,
                                                               m_port.captureModes(input.device.id));
    // Unlike rt61Single, nothing is sent here when the selected target equals the current
    // settings.
    if (target == reference)
        return rt61Hdr(input);
    m_port.closeStaleDialog();
    qDebug() << kTick << "emit inputStatesChanged signal";
    emitChange(entry.deviceId, entry.srcId, input, target);
    return Next::EndTick;
}

// Acts only if the conversion was really switched; the capture is then rebuilt with the settings
// it already has, so size, rate and format stay the same.
InputSignalPoll::Next InputSignalPoll::rt61Hdr(const Input& input)
{
    if (!switchHdrConversion(input))
        return Next::Device;
    if (m_page.mode == PREVIEW_MODE_MULTIPLE) {
        // The canvas source is made again in place; recording and streaming go on.
        const int index = AVSourceController::findIndexbySrcId(m_page.sources, input.sourceId, -1);
        if (index < 0)
            return Next::Device;
        const AVSource& entry = m_page.sources.at(index);
        qDebug() << kTick << "re-build source!";
        emitChange(entry.deviceId, entry.srcId, input, targetOf(entry));
        return Next::Device;
    }
    const AVSource& single = m_page.singleModeSource;
    // What follows is single mode, since isInUse lets only the two modes through. The stop is
    // queued before the change, so recording and streaming end before the graph is rebuilt.
    m_port.stopRecordingAndStreaming();
    qDebug() << kTick << "re-build graph!";
    m_port.inputStatesChanged(single.deviceId, single.srcId, input.facts.locked, single.deviceSourceWidth,
                              single.deviceSourceHeight, input.facts.progressive,
                              hundredthsByDivision(single.deviceSourceFpsN, single.deviceSourceFpsD),
                              single.deviceSourceFormat);
    return Next::Device;
}

// Chooses an NV12 target from the modes the device offers: the signal's size and rate where
// available, else the first listed ones. No sizes or no rates means no change.
InputSignalPoll::Next InputSignalPoll::selectForVrr(const Input& input)
{
    qDebug() << kTick << "check by VRR Record!";
    const CaptureModes modes = m_port.captureModes(input.device.id);
    const QList<QSize> sizes = modes.sizes(VIDEO_FORMAT_NV12);
    if (sizes.isEmpty())
        return Next::Device;
    QSize size(input.facts.width, input.facts.height);
    // A signal of 2560x1440 on a device listing only 1920x1080 and 1280x720, in that order, gives
    // 1920x1080.
    if (!sizes.contains(size))
        size = sizes.first();
    KivGstFrameRate rate = m_port.convertFrameRate(input.device.id, VIDEO_FORMAT_NV12, size, input.facts.frameRate);
    // The fallback applies only when both parts are 0, which is taken as "no matching rate".
    if (rate.getFrameRateN() == 0 && rate.getFrameRateD() == 0) {
        qDebug() << kTick << "specific framerate not exist!";
        const QList<KivGstFrameRate> rates = modes.rates(size, VIDEO_FORMAT_NV12);
        if (rates.isEmpty())
            return Next::Device;
        rate = rates.first();
    }
    const bool rt61 = input.device.product == KivGstDevice::PRODUCT_RT61;
    const CaptureTarget target{VIDEO_FORMAT_NV12, size, rate};
    if (m_page.mode == PREVIEW_MODE_MULTIPLE)
        return vrrOnCanvas(input, target);
    // A copy is edited, because the page's own record may be written only on the GUI thread;
    // writeSingleModeSource hands it over.
    AVSource single = m_page.singleModeSource;
    if (targetOf(single) == target)
        return rt61 ? rt61Hdr(input) : Next::Device;
    single.deviceSourceWidth = size.width();
    single.deviceSourceHeight = size.height();
    single.deviceSourceFpsN = rate.getFrameRateN();
    single.deviceSourceFpsD = rate.getFrameRateD();
    single.deviceSourceFormat = VIDEO_FORMAT_NV12;
    // The new settings are queued before the stop and the rebuild, so the record already holds the
    // target when the rebuild is handled.
    m_port.writeSingleModeSource(single);
    m_port.stopRecordingAndStreaming();
    qDebug() << kTick << "re-build graph!";
    // The signal carries the rate in hundredths, so 60000/1001 travels as 5994; the direct restart
    // passes numerator and denominator unchanged.
    if (rt61)
        m_port.inputStatesChanged(single.deviceId, single.srcId, input.facts.locked, size.width(), size.height(),
                                  input.facts.progressive, hundredthsByDivision(rate.getFrameRateN(), rate.getFrameRateD()),
                                  VIDEO_FORMAT_NV12);
    else
        m_port.restartSinglePreview(single.deviceId, size.width(), size.height(), rate.getFrameRateN(),
                                    rate.getFrameRateD(), VIDEO_FORMAT_NV12);
    return Next::EndTick;
}

// In multiple mode the canvas source of the device follows the VRR input in place, without the
// single-mode rebuild (which that mode refuses) and without stopping recording or streaming.
InputSignalPoll::Next InputSignalPoll::vrrOnCanvas(const Input& input, const CaptureTarget& target)
{
    const int index = AVSourceController::findIndexbySrcId(m_page.sources, input.sourceId, -1);
    if (index < 0 || !isVideoSource(m_page.sources.at(index)))
        return Next::Device;
    const AVSource& entry = m_page.sources.at(index);
    // A source that already matches the target is not made again; RT61 still gets its HDR check.
    if (targetOf(entry) == target)
        return input.device.product == KivGstDevice::PRODUCT_RT61 ? rt61Hdr(input) : Next::Device;
    m_port.closeStaleDialog();
    // Sent with the entry's own srcId, so the page can tell which canvas source to change.
    emitChange(entry.deviceId, entry.srcId, input, target);
    return Next::EndTick;
}
