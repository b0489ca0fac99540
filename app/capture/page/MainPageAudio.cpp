// The capture page's audio: master controls, per-source settings, meters and the mixer, handed to
// the page's CaptureAudioSettings.
#include "capture/page/MainPage.h"

#include "capture/page/ChangingStateScope.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>

// Asks the static side of CaptureAudioSettings for the stored value, so this and the four getters
// below need neither the sliders nor m_audio.
int MainPage::getMainVolumeFromSetting() { return CaptureAudioSettings::storedVolume(CaptureAudioSettings::Main); }

int MainPage::getExternalVolumeFromSetting() { return CaptureAudioSettings::storedVolume(CaptureAudioSettings::External); }

bool MainPage::getMainMuteFromSetting() { return CaptureAudioSettings::storedMute(CaptureAudioSettings::Main); }

bool MainPage::getExternalMuteFormSetting() { return CaptureAudioSettings::storedMute(CaptureAudioSettings::External); }

bool MainPage::getMainMonitorFromSetting() { return CaptureAudioSettings::storedMonitor(); }

void MainPage::restoreAllAudioSettings() { m_audio.restoreAll(); }

void MainPage::onMainVolumeValueChanged(int value) { m_audio.setMasterVolume(CaptureAudioSettings::Main, value); }

void MainPage::onExternalVolumeValueChanged(int value) { m_audio.setMasterVolume(CaptureAudioSettings::External, value); }

// The stored flag is what the click toggles: stored true asks for false. The next click goes the
// other way only if setMasterMute() has stored the new value by then. The external mute and the
// monitor button work alike.
void MainPage::onBtnMainMuteClicked() { m_audio.setMasterMute(CaptureAudioSettings::Main, !getMainMuteFromSetting()); }

void MainPage::onBtnExternalMuteClicked() { m_audio.setMasterMute(CaptureAudioSettings::External, !getExternalMuteFormSetting()); }

void MainPage::onBtnMainMonitorClicked() { m_audio.setMasterMonitor(!getMainMonitorFromSetting()); }

void MainPage::onBtnVoiceMixerClicked()
{
    // The dialog lives on the stack and exec() blocks until it closes. It gets its page before its
    // UI is loaded, and focus is set once the widgets exist.
    DialogVoiceMixer mixer;
    mixer.setMainPage(this);
    mixer.loadUi();
    mixer.focusFirstAudioSourceWidget();
    mixer.exec();
}

void MainPage::onTimerUpdateMaxAudioLevels() { m_audio.updateMeters(); }

int MainPage::getCurrentSourceVolume() { return m_audio.currentSourceVolume(); }

bool MainPage::getCurrentSourceMute() { return m_audio.currentSourceMute(); }

bool MainPage::removeFilmSource(AVSource source)
{
    qDebug() << Q_FUNC_INFO << "entry, film:" << source.filePath;
    const auto& records = m_scene->sources();
    // Matches on film kind and file path only; if two films share a path, the first in scene order
    // is taken.
    const auto found = std::find_if(records.cbegin(), records.cend(), [&](const AVSource& entry) {
        return isFilmKind(entry.type) && entry.filePath == source.filePath;
    });
    // Wrong kind, empty path and unknown film all end here, before any state is changed.
    if (!isFilmKind(source.type) || source.filePath.isEmpty() || found == records.cend()) {
        qCritical() << Q_FUNC_INFO << "no film" << source.filePath << "in the scene";
        return false;
    }
    // Copied because the detach below may change the scene's list, after which the iterator could
    // no longer be used.
    const AVSource film = *found;
    ChangingStateScope changing(this);
    // The iterator distance is the scene index: a film in third place gives 2. On failure the
    // record stays in the scene.
    if (!detachSourceForRemoval(int(found - records.cbegin())))
        return false;
    // Looked up again by id and creation time, since the index may have shifted during the detach.
    // A negative result means the record is already gone, which is not an error.
    const int current = AVSourceController::findIndexbySrcId(m_scene->sources(), film.srcId, film.createdTime);
    if (current >= 0)
        m_scene->removeAt(current);
    rebuildAVSourceListWidget(false);
    saveAVSources();
    changing.release();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}
