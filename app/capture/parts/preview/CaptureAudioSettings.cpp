/*
 * Applies the master volume, mute and monitor switch to the scene's sources through the running
 * graph, and stores a master value only when no source refused it. The setters share one pattern:
 * check for a graph, walk the sources concerned, note which ones accepted, then either store the
 * value and refresh the control or set the accepted ones back. Setting back reads the previous
 * master from the settings file, so storing has to come last. restoreAll sends the stored values
 * through these same setters.
 */
#include "capture/parts/preview/CaptureAudioSettings.h"

#include "capture/page/MainPage.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsValue.h"
#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"
#include "ui/WidgetAudioLevel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// One row per master group: its keys, defaults, subtype and the looks of its mute button.
struct AudioMasterRow {
    // The key strings are what existing settings files hold; renaming one loses the value stored
    // under it.
    const char* volumeKey;
    // In percent, used while the file has no value under volumeKey.
    int defaultVolume;
    const char* muteKey;
    AVSource::AudioSourceSubtype subtype;
    // Image sets are named without the state suffix, which buttonStyle adds.
    const char* mutedSet;
    const char* mutedTip;
    const char* soundSet;
    const char* soundTip;
};

// Indexed directly by Group, so the rows must stay in the order Main = 0, External = 1. The
// tooltip keys are only marked for translation here; audioPageText looks them up when a button is
// refreshed.
const AudioMasterRow kAudioMasters[2] = {
    {"main_volume", 80, "main_mute", AVSource::AUDIO_SUBTYPE_INTERNAL, "mainpage_btn_soundmute",
     QT_TRANSLATE_NOOP("MainPage", "LAB_TIP_AUDIO_PREVIEW_UNMUTE"), "mainpage_btn_sound",
     QT_TRANSLATE_NOOP("MainPage", "LAB_TIP_AUDIO_PREVIEW_MUTE")},
    {"external_volume", 40, "external_mute", AVSource::AUDIO_SUBTYPE_EXTERNAL, "mainpage_btn_micfnmute",
     QT_TRANSLATE_NOOP("MainPage", "LAB_TIP_AUDIO_EXTDEVICE_UNMUTE"), "mainpage_btn_micfn",
     QT_TRANSLATE_NOOP("MainPage", "LAB_TIP_AUDIO_EXTDEVICE_MUTE")},
};

// One switch serves both groups, unlike volume and mute, which have a key for each.
constexpr const char* kAudioMonitorKey = "main_monitor";

QSettings audioCommonSettings()
{
    return QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
}

void storeAudioSetting(const char* key, const QVariant& value)
{
    // The local object writes its pending changes when it is destroyed, so the value goes to the
    // file as this function ends.
    QSettings settings = audioCommonSettings();
    setChangedValue(settings, QLatin1String(key), value);
}

QString audioPageText(const char* key)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup returns the
    // bare key.
    return QCoreApplication::translate("MainPage", key);
}

} // namespace

CaptureAudioSettings::CaptureAudioSettings(MainPage& page, std::function<KivMediaGraph*()> graph)
    : m_page(page)
    , m_graph(std::move(graph))
{
}

// With no stored value this gives 80 for Main and 40 for External.
int CaptureAudioSettings::storedVolume(Group group)
{
    const AudioMasterRow& row = kAudioMasters[group];
    return audioCommonSettings().value(QLatin1String(row.volumeKey), row.defaultVolume).toInt();
}

bool CaptureAudioSettings::storedMute(Group group)
{
    return audioCommonSettings().value(QLatin1String(kAudioMasters[group].muteKey), false).toBool();
}

// A missing key counts as on, whereas a missing mute counts as off, so an empty settings file
// means monitored and unmuted.
bool CaptureAudioSettings::storedMonitor()
{
    return audioCommonSettings().value(QLatin1String(kAudioMonitorKey), true).toBool();
}

// Builds one style from four images of a set: "mainpage_btn_sound" gives
// :/images/mainpage_btn_sound_n.png at rest, _m under the pointer, _c while pressed under the
// pointer and _d when disabled. The :hover:!pressed rule is the more specific one, so plain :hover
// shows through only during a press.
QString CaptureAudioSettings::buttonStyle(const QString& imageSet)
{
    const QString image = QStringLiteral(":/images/") + imageSet;
    return QStringLiteral("QPushButton{background-image: url(%1_n.png);border:0px;}\n"
                          "QPushButton:hover{background-image: url(%1_c.png);}\n"
                          "QPushButton:hover:!pressed{background-image: url(%1_m.png);}\n"
                          "QPushButton:disabled{background-image: url(%1_d.png);}\n"
                          "QToolTip{color:#575757;background-color:#ffffff;}")
        .arg(image);
}

// Outside these two modes no source is touched: a master volume is then not stored, while a master
// mute or monitor change still is.
bool CaptureAudioSettings::inPreview() const
{
    return m_page.getPreviewMode() == PREVIEW_MODE_MULTIPLE || m_page.getPreviewMode() == PREVIEW_MODE_SINGLE;
}

// Callers pass their own Q_FUNC_INFO, so the log names the operation that found no graph.
bool CaptureAudioSettings::hasGraph(const char* signature) const
{
    if (m_graph())
        return true;
    qCritical() << signature << "graph is not exist!";
    return false;
}

QSlider* CaptureAudioSettings::slider(Group group) const
{
    return group == Main ? m_view.mainVolume : m_view.externalVolume;
}

// The slider shows the value without calling the page back.
void CaptureAudioSettings::setSliderSilently(Group group, int value)
{
    QSlider* target = slider(group);
    if (!target)
        return;
    // Signals stay blocked until the function returns; without this, restoring a volume would look
    // like the user moving the slider.
    const QSignalBlocker blocker(target);
    target->setValue(value);
}

bool CaptureAudioSettings::devicePresent(const QString& deviceId)
{
    // Relies on the lookup answering an unknown device with an entry whose id is empty.
    return !m_page.getAudioDeviceById(deviceId).id.isEmpty();
}

bool CaptureAudioSettings::carriesSound(const AVSource& source)
{
    return isSoundingKind(source.type);
}

// Picks the sources a master volume reaches. Unselected sources cannot refuse, so a film that is
// not ready or an external input whose device is gone does not make the whole change fail.
bool CaptureAudioSettings::selectedForVolume(Group group, const AVSource& source)
{
    if (source.srcId < 0 || source.audioSubtype != kAudioMasters[group].subtype)
        return false;
    if (isFilmKind(source.type))
        return source.isMediaReady;
    if (!isAudioInputKind(source.type))
        return false;
    return group == Main || devicePresent(source.deviceId);
}

bool CaptureAudioSettings::selectedForMute(Group group, const AVSource& source)
{
    if (source.srcId < 0 || source.audioSubtype != kAudioMasters[group].subtype)
        return false;
    if (isFilmKind(source.type)) {
        FILM_STATE state = FILM_STATE_STOPPED;
        // What counts is whether the graph can answer for this film; the state itself is not
        // looked at. This needs a graph, which setMasterMute checks first.
        return m_graph()->getFilmState(source.srcId, state);
    }
    if (!isAudioInputKind(source.type))
        return false;
    return group == Main || devicePresent(source.deviceId);
}

bool CaptureAudioSettings::ownMute(const AVSource& source)
{
    if (isFilmKind(source.type))
        return source.isMute != 0;
    // Goes through muteOf, so an input with no mute set yet gets its decided state.
    return muteOf(source.srcId);
}

// ---- Master volume

bool CaptureAudioSettings::applyMasterVolume(Group group, int value, QList<int>* accepted)
{
    bool ok = true;
    for (const AVSource& source : std::as_const(m_page.scene().sources())) {
        if (!selectedForVolume(group, source))
            continue;
        // Both levels are percentages and multiply: a source at 50 under a master of 80 gets 0.5 *
        // 0.8 = 0.4.
        const double factor = source.volume / 100.0 * (value / 100.0);
        qDebug() << Q_FUNC_INFO << "source id " << source.srcId << source.title << "change volume to " << factor;
        if (m_graph()->setVolume(source.srcId, 0, factor)) {
            if (accepted)
                accepted->append(source.srcId);
        } else {
            // The loop carries on after a refusal, so accepted ends up listing every source that
            // took the value.
            ok = false;
        }
    }
    return ok;
}

// Returns true only if at least one source took the value and none refused; only then is it
// stored.
bool CaptureAudioSettings::setMasterVolume(Group group, int value)
{
    qDebug() << Q_FUNC_INFO << (group == Main ? "set main volume:" : "set external volume") << value;
    if (!hasGraph(Q_FUNC_INFO))
        return false;
    QList<int> accepted;
    bool ok = true;
    if (inPreview() && !m_page.scene().sources().isEmpty())
        ok = applyMasterVolume(group, value, &accepted);
    if (ok && !accepted.isEmpty()) {
        storeAudioSetting(kAudioMasters[group].volumeKey, value);
        setSliderSilently(group, value);
        return true;
    }
    qWarning() << Q_FUNC_INFO << "set volume failed!";
    // A refusal sets the sources that took the value back to the stored one, which the slider shows.
    const int previous = storedVolume(group);
    // Passes no list and ignores the result: this walk only undoes, and a second refusal has
    // nothing further to fall back on.
    if (!accepted.isEmpty())
        applyMasterVolume(group, previous, nullptr);
    // With ok still true, no source was there to take the value. The slider shows it all the same,
    // so restoreAll brings the stored volume onto the slider even in an empty scene.
    setSliderSilently(group, ok ? value : previous);
    return false;
}

// ---- Master mute

void CaptureAudioSettings::setMuteBack(Group group, const QList<Touched>& touched)
{
    // The settings still hold the old master here, because setMasterMute stores the new one only
    // after success.
    const bool previousMaster = storedMute(group);
    for (const Touched& source : touched)
        m_graph()->setMute(source.sourceId, 0, previousMaster || source.previous);
}

bool CaptureAudioSettings::setMasterMute(Group group, bool mute)
{
    qDebug() << Q_FUNC_INFO << "mute" << mute << "group" << int(group);
    if (!hasGraph(Q_FUNC_INFO))
        return false;
    bool ok = true;
    QList<Touched> accepted;
    if (inPreview()) {
        for (const AVSource& source : std::as_const(m_page.scene().sources())) {
            if (!selectedForMute(group, source))
                continue;
            // Remembered with the source, since setMuteBack needs it to rebuild the old state from
            // the old master.
            const bool own = ownMute(source);
            qDebug() << Q_FUNC_INFO << source.title << "change mute to " << (mute || own);
            // Either mute silences: lifting the master mute leaves a source that is muted on its
            // own muted.
            if (m_graph()->setMute(source.srcId, 0, mute || own))
                accepted.append({source.srcId, own});
            else
                ok = false;
        }
    }
    if (!ok) {
        qCritical() << Q_FUNC_INFO << "set Mute failed!";
        setMuteBack(group, accepted);
        return false;
    }
    // Also reached when no source was selected, so the switch can be changed before there is
    // anything to hear.
    storeAudioSetting(kAudioMasters[group].muteKey, mute);
    refreshMuteButton(group, mute);
    return true;
}

void CaptureAudioSettings::refreshMuteButton(Group group, bool mute)
{
    QPushButton* button = group == Main ? m_view.mainMute : m_view.externalMute;
    if (!button)
        return;
    const AudioMasterRow& row = kAudioMasters[group];
    button->setStyleSheet(buttonStyle(QLatin1String(mute ? row.mutedSet : row.soundSet)));
    button->setToolTip(audioPageText(mute ? row.mutedTip : row.soundTip));
    button->setProperty("kivOnLook", mute);
}

// ---- Master monitor

void CaptureAudioSettings::setMonitorBack(const QList<Touched>& touched)
{
    // Here previous already includes the old master, so it says directly whether the source was
    // monitored.
    for (const Touched& source : touched) {
        if (source.previous)
            m_graph()->addAudioMonitor(source.sourceId, 0);
        else
            m_graph()->removeAudioMonitor(source.sourceId, 0);
    }
}

bool CaptureAudioSettings::setMasterMonitor(bool monitor)
{
    qDebug() << Q_FUNC_INFO << "isMonitor" << monitor;
    if (!hasGraph(Q_FUNC_INFO))
        return false;
    // Read before the loop, as each accepted source records what it had under the old switch.
    const bool previousMaster = storedMonitor();
    bool ok = true;
    QList<Touched> accepted;
    if (inPreview()) {
        for (const AVSource& source : std::as_const(m_page.scene().sources())) {
            if (!carriesSound(source) || source.srcId < 0)
                continue;
            // Both must be on, the opposite of mute: a source with its own monitor off stays off
            // when the master goes on.
            const bool on = monitor && source.isMonitor;
            qDebug() << Q_FUNC_INFO << (on ? "add audio monitor by source(" : "remove audio monitor by source(")
                     << source.title << ") id:" << source.srcId;
            const bool done = on ? m_graph()->addAudioMonitor(source.srcId, 0)
                                 : m_graph()->removeAudioMonitor(source.srcId, 0);
            qDebug() << Q_FUNC_INFO << "ret:" << done;
            // Example: old master on and the source's own monitor on gives previous = true, so
            // setting back adds the monitor again.
            if (done)
                accepted.append({source.srcId, previousMaster && source.isMonitor});
            else
                ok = false;
        }
    }
    if (!ok) {
        qCritical() << Q_FUNC_INFO << "set monitor failed!";
        setMonitorBack(accepted);
        return false;
    }
    storeAudioSetting(kAudioMonitorKey, monitor);
    refreshMonitorButton(monitor);
    return true;
}

void CaptureAudioSettings::refreshMonitorButton(bool monitor)
{
    QPushButton* button = m_view.mainMonitor;
    if (!button)
        return;
    button->setStyleSheet(buttonStyle(monitor ? QStringLiteral("mainpage_btn_monitor")
                                              : QStringLiteral("mainpage_btn_monitormute")));
    button->setToolTip(audioPageText(monitor ? "LAB_TIP_AUDIO_EXTDEVICE_MUTE" : "LAB_TIP_AUDIO_EXTDEVICE_UNMUTE"));
    button->setProperty("kivOnLook", monitor);
}

// ---- Restore after a graph run: mutes before volumes, the monitor switch after the delays.

void CaptureAudioSettings::restoreAll()
{
    if (!hasGraph(Q_FUNC_INFO))
        return;
    qDebug() << Q_FUNC_INFO << "entry";
    // Results are ignored on purpose of order alone: a refused step is logged by its setter and
    // the remaining steps still run.
    setMasterMute(Main, storedMute(Main));
    setMasterMute(External, storedMute(External));
    setMasterVolume(Main, storedVolume(Main));
    setMasterVolume(External, storedVolume(External));
    if (inPreview())
        restoreDelays();
    setMasterMonitor(storedMonitor());
    qDebug() << Q_FUNC_INFO << "leave";
}

void CaptureAudioSettings::restoreDelays()
{
    qDebug() << Q_FUNC_INFO << "restore audio delay and seting audio monitor";
    for (const AVSource& source : std::as_const(m_page.scene().sources())) {
        if (!carriesSound(source) || source.srcId < 0)
            continue;
        qDebug() << Q_FUNC_INFO << "source title" << source.title << "source id" << source.srcId << "audio delay"
                 << source.audioDelay;
        FILM_STATE state = FILM_STATE_STOPPED;
        // A film the graph cannot answer for is passed over; the state value is not used.
        if (isFilmKind(source.type) && !m_graph()->getFilmState(source.srcId, state))
            continue;
        m_page.setAudioDelay(source.srcId, source.audioDelay);
    }
}
