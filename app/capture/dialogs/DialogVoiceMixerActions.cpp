// What the user does in the audio mixer: moving a source to the other group, adding and deleting
// sources, and the two groups' master mute and volume.
#include "capture/dialogs/DialogVoiceMixer.h"

#include "capture/parts/preview/CaptureAudioSettings.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/page/MainPage.h"
#include "capture/dialogs/WidgetAudioSourceVolumeControl.h"
#include "capture/dialogs/WidgetRD47VolumeControl.h"
#include "capture/dialogs/WidgetVideoVolumeControl.h"
#include "models/SourceKind.h"
#include "ui/KivMessageDialog.h"
#include "ui_DialogVoiceMixer.h"

#include <QDebug>

namespace {

// A strip stands for what its source needs: an input's device, a film's file.
QString stripKeyOf(const AVSource& source)
{
    return sourceNeedOf(source.type) == SourceNeed::File ? source.filePath : source.deviceId;
}

bool stripSourceHasKey(const AVSource& source)
{
    return isSoundingKind(source.type) && !stripKeyOf(source).isEmpty();
}

bool matchesStripSource(const AVSource& entry, const AVSource& key)
{
    return entry.type == key.type && stripKeyOf(entry) == stripKeyOf(key);
}

} // namespace

void DialogVoiceMixer::on_btnMoveDown_clicked()
{
    moveSelectedAudioSoutce(true);
}

void DialogVoiceMixer::on_btnMoveUp_clicked()
{
    moveSelectedAudioSoutce(false);
}

// Only the source's group changes; its place in the list stays, and the list is saved with the
// page's next save.
void DialogVoiceMixer::moveSelectedAudioSoutce(bool toExternal)
{
    StripKind kind = Other;
    int index = -1;
    if (!m_selectedWidget || !findStrip(m_selectedWidget, kind, index)) {
        qCritical() << Q_FUNC_INFO << "selected widget not exist!";
        return;
    }
    const AVSource key = stripSource(kind, m_selectedWidget, false);
    const QList<AVSource>& sources = m_mainPage->getAVSources();
    if (!stripSourceHasKey(key) || sources.isEmpty())
        return;
    for (int i = 0; i < sources.size(); ++i) {
        if (!matchesStripSource(sources[i], key))
            continue;
        AVSource moved = sources[i];
        moved.audioSubtype = toExternal ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL;
        m_mainPage->scene().replace(i, moved);
        qDebug() << Q_FUNC_INFO << "update ui!";
        rebuild();
        ui->btnMoveDown->setEnabled(false);
        ui->btnMoveUp->setEnabled(false);
        return;
    }
}

void DialogVoiceMixer::on_btnAddDefaultAudioSource_clicked()
{
    addAudioSource(AVSource::AUDIO_SUBTYPE_INTERNAL);
}

void DialogVoiceMixer::on_btnAddExternalAudioSource_clicked()
{
    addAudioSource(AVSource::AUDIO_SUBTYPE_EXTERNAL);
}

void DialogVoiceMixer::addAudioSource(AVSource::AudioSourceSubtype subtype)
{
    auto* picker = new DialogListAddAudioInput(this);
    picker->setController(m_mainPage, subtype, false);
    m_floatingWindow = picker;
    if (picker->exec() == QDialog::Accepted) {
        qDebug() << Q_FUNC_INFO << "update UI!";
        rebuild();
    }
    m_floatingWindow = nullptr;
    picker->deleteLater();
}

void DialogVoiceMixer::on_btnDeleteDefaultAudioSource_clicked()
{
    removeSelectedAudioSource();
}

void DialogVoiceMixer::on_btnDeleteExternalAudioSource_clicked()
{
    removeSelectedAudioSource();
}

void DialogVoiceMixer::removeSelectedAudioSource()
{
    qDebug() << Q_FUNC_INFO << "entry";
    auto* confirm = new KivMessageDialog(KIV_MESSAGE_QUESTION, tr("LAB_DELETE_SOURCE"), tr("LAB_DELETE_SOURCE_CONTENT"),
                                         tr("LAB_OK"), tr("LAB_CANCEL"));
    m_floatingWindow = confirm;
    const int answer = confirm->exec();
    m_floatingWindow = nullptr;
    confirm->deleteLater();
    if (answer == QDialog::Rejected)
        return;
    AVSource key;
    StripKind kind = Other;
    int index = -1;
    if (m_selectedWidget && findStrip(m_selectedWidget, kind, index)) {
        key = stripSource(kind, m_selectedWidget, true);
        listOf(kind).removeAt(index);
        m_selectedWidget->setParent(nullptr);
        delete m_selectedWidget;
        m_selectedWidget = nullptr;
    }
    qDebug() << Q_FUNC_INFO << "removed audio source:" << key.title;
    qDebug() << Q_FUNC_INFO << "type;" << key.type;
    qDebug() << Q_FUNC_INFO << "device id:" << key.deviceId;
    if (stripSourceHasKey(key) && removeFromScene(key)) {
        qDebug() << Q_FUNC_INFO << "update ui!";
        rebuild();
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// An input goes through the page's audio removal, trying each matching entry until one goes; a
// film through the page's film removal, which takes it out of the graph and the scene.
bool DialogVoiceMixer::removeFromScene(const AVSource& key)
{
    if (isFilmKind(key.type))
        return m_mainPage->removeFilmSource(key);
    for (int i = 0; i < m_mainPage->getAVSources().size(); ++i) {
        const AVSource entry = m_mainPage->getAVSources().at(i);
        if (!matchesStripSource(entry, key))
            continue;
        qDebug() << Q_FUNC_INFO << "try to remove audio source!";
        if (m_mainPage->removeAudioSource(entry))
            return true;
    }
    return false;
}

// The button shows the state that the operation reached: the stored flag, read again.
void DialogVoiceMixer::on_btnMuteDefaultAudioSource_clicked()
{
    m_mainPage->audio().setMasterMute(CaptureAudioSettings::Main, !m_mainPage->getMainMuteFromSetting());
    showMasterLooks();
}

void DialogVoiceMixer::on_btnMuteExternalAudioSource_clicked()
{
    m_mainPage->audio().setMasterMute(CaptureAudioSettings::External, !m_mainPage->getExternalMuteFormSetting());
    showMasterLooks();
}

void DialogVoiceMixer::onMainVolumeValueChanged(int value)
{
    m_mainPage->audio().setMasterVolume(CaptureAudioSettings::Main, value);
}

void DialogVoiceMixer::onExternalVolumeValueChanged(int value)
{
    m_mainPage->audio().setMasterVolume(CaptureAudioSettings::External, value);
}
