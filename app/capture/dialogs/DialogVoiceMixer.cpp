/*
 * Builds the mixer's strips from the page's source list, tracks the selected strip and feeds the
 * meters from a timer. loadUi goes through the sources for each group, makes a strip of the kind
 * that kindOf picks and stacks it in the group's section; removeUi deletes the strips, and has to
 * run before loadUi fills a dialog that already has some. Four lists, one per kind, hold the
 * strips, and a strip's list decides which widget class it is cast to. The selection comes from a
 * mouse press or from a source that the caller names, and it sets the move and delete buttons.
 */
#include "capture/dialogs/DialogVoiceMixer.h"

#include "capture/parts/preview/CaptureAudioSettings.h"
#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceDialogs.h"
#include "capture/dialogs/WidgetAudioSourceVolumeControl.h"
#include "capture/dialogs/WidgetRD47VolumeControl.h"
#include "capture/dialogs/WidgetVideoVolumeControl.h"
#include "models/SourceKind.h"
#include "ui/KivMessageDialog.h"
#include "ui_DialogVoiceMixer.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

namespace {

constexpr int kMixerLevelIntervalMs = 100;

// The maker's devices whose inputs get the maker-device strip; RD47 and RD48 get their own.
const QSet<int> kMixerCommonProducts = {1, 2, 3, 6, 7, 9, 10, 15, 16, 19, 20, 21, 22, 23, 24, 25};
const QSet<int> kMixerRd4xProducts = {4, 5};

const char* const kStripSelectedStyle = "QWidget {\n   border: 1px solid #ffaa00;\n   background-color:#343434\n}\n";
const char* const kStripUnselectedStyle = "QWidget {\n   border: 1px solid #343434;\n   background-color:#343434\n}\n";

// The debug texts of each strip kind: select, move, delete.
const char* const kStripKindTexts[4][3] = {
    {"select RD4X volume controler widget(", "move RD4x volume control widget!", "remove RD4x volume control widget!"},
    {"select KIV device volume controler widget(", "move kiv device volume control widget!",
     "remove kiv device volume control widget!"},
    {"select video volume controler widget(", "move film volume control widget!", "remove film volume control widget!"},
    {"select external audio volume controler widget(", "move external audio volume control widget!",
     "remove external audio volume control widget!"},
};

// QRect::bottom() is the last row inside the widget, y + height - 1. A strip at y 100 that is 40
// high gives 139, and the + 2 of the callers puts the next widget at 141, leaving row 140 free.
int mixerBottomEdge(const QWidget* widget)
{
    return widget->geometry().bottom();
}

} // namespace

DialogVoiceMixer::DialogVoiceMixer(QWidget* parent) : KivDialog(parent), ui(new Ui_DialogVoiceMixer)
{
    ui->setupUi(this);
    mTitleBar = findChild<QWidget*>(QStringLiteral("labelTitlebar"));
    installEventFilter(this);
    // The timer has no parent, so the destructor has to delete it.
    m_levelTimer = new QTimer();
    connect(m_levelTimer, &QTimer::timeout, this, &DialogVoiceMixer::onTimerUpdateAudioLevels);
    // Ticks can begin before a page is set; onTimerUpdateAudioLevels returns at once until there
    // is one.
    m_levelTimer->start(kMixerLevelIntervalMs);
}

DialogVoiceMixer::~DialogVoiceMixer()
{
    m_levelTimer->stop();
    delete m_levelTimer;
    delete ui;
}

QList<QWidget*>& DialogVoiceMixer::listOf(StripKind kind)
{
    switch (kind) {
    case Rd4x:
        return m_rd4xAudioWidgets;
    case Common:
        return m_commonAudioWidgets;
    case Film:
        return m_filmAudioWidgets;
    case Other:
        break;
    }
    return m_otherAudioWidgets;
}

// Searches the lists in turn. On success kind and index say where the strip is; on failure index
// is -1 and kind keeps the caller's value.
bool DialogVoiceMixer::findStrip(QWidget* strip, StripKind& kind, int& index)
{
    for (StripKind candidate : {Rd4x, Common, Film, Other}) {
        index = int(listOf(candidate).indexOf(strip));
        if (index >= 0) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

// How the scene names the strip's source.
AVSource DialogVoiceMixer::stripSource(StripKind kind, QWidget* strip, bool forDeletion)
{
    AVSource source;
    switch (kind) {
    case Rd4x:
        source.type = AVSource::AUDIO_DEVICE;
        source.deviceId = static_cast<WidgetRD47VolumeControl*>(strip)->getAudioDeviceId();
        break;
    case Film:
        source = static_cast<WidgetVideoVolumeControl*>(strip)->getAVSource();
        source.type = AVSource::FILM;
        break;
    case Common:
    case Other:
        source = static_cast<WidgetAudioSourceVolumeControl*>(strip)->getAudioSource();
        if (kind == Other && forDeletion)
            source.type = AVSource::AUDIO_DEVICE;
        break;
    }
    return source;
}

// The device's product decides first, and the source type only when neither set holds it: product
// 7 gives Common and 4 gives Rd4x even for a film type, while a product in neither set, such as 0,
// gives Film or Other.
DialogVoiceMixer::StripKind DialogVoiceMixer::kindOf(const AVSource& source, int product)
{
    if (kMixerCommonProducts.contains(product))
        return Common;
    if (kMixerRd4xProducts.contains(product))
        return Rd4x;
    return isFilmKind(source.type) ? Film : Other;
}

void DialogVoiceMixer::volumeValueChange(AVSource source, int volume)
{
    if (m_mainPage)
        m_mainPage->audio().setVolumeOf(source, volume);
}

// ---- Building

bool DialogVoiceMixer::groupPresent(AVSource::AudioSourceSubtype subtype)
{
    for (AVSource source : m_mainPage->getAVSources()) {
        // Only a source that exists now counts. A group whose sources are all absent may still
        // show disabled strips while its master slider and mute button are off.
        if (isSoundingKind(source.type) && source.audioSubtype == subtype && m_mainPage->isAVSourceExist(source))
            return true;
    }
    return false;
}

void DialogVoiceMixer::showMasterLooks()
{
    const bool mainMuted = m_mainPage->getMainMuteFromSetting();
    ui->btnMuteDefaultAudioSource->setStyleSheet(CaptureAudioSettings::buttonStyle(
        mainMuted ? QStringLiteral("component_btn_volumemute") : QStringLiteral("component_btn_volumefull")));
    ui->btnMuteDefaultAudioSource->setToolTip(
        tr(mainMuted ? "LAB_TIP_AUDIO_CAPDEVICE_UNMUTE" : "LAB_TIP_AUDIO_CAPDEVICE_MUTE"));
    const bool externalMuted = m_mainPage->getExternalMuteFormSetting();
    ui->btnMuteExternalAudioSource->setStyleSheet(CaptureAudioSettings::buttonStyle(
        externalMuted ? QStringLiteral("mainpage_btn_micmute") : QStringLiteral("mainpage_btn_mic")));
    ui->btnMuteExternalAudioSource->setToolTip(
        tr(externalMuted ? "LAB_TIP_AUDIO_EXTDEVICE_UNMUTE" : "LAB_TIP_AUDIO_EXTDEVICE_MUTE"));
}

// The dialog becomes the strip's Qt parent and the list keeps a plain pointer to it, so a strip
// that is deleted must also leave its list. Common and Other share one widget class and are told
// apart by their list.
QWidget* DialogVoiceMixer::createStrip(StripKind kind, AVSource& source)
{
    QWidget* strip = nullptr;
    if (kind == Rd4x) {
        auto* rd4x = new WidgetRD47VolumeControl(this);
        rd4x->setMainPage(m_mainPage);
        rd4x->setAudioDeviceId(source.deviceId);
        strip = rd4x;
    } else if (kind == Film) {
        auto* film = new WidgetVideoVolumeControl(this);
        film->setAVSource(source);
        strip = film;
    } else {
        auto* input = new WidgetAudioSourceVolumeControl(this);
        input->setAudioSource(source);
        strip = input;
    }
    listOf(kind).append(strip);
    return strip;
}

// Places the group's strips from `at` down; returns the next free point.
QPoint DialogVoiceMixer::placeGroup(AVSource::AudioSourceSubtype subtype, QPoint at, bool& placed)
{
    placed = false;
    for (AVSource source : m_mainPage->getAVSources()) {
        if (!isSoundingKind(source.type))
            continue;
        const bool exists = m_mainPage->isAVSourceExist(source);
        // An absent source that was added automatically gets no strip. One without isAutomaticAdd
        // keeps its strip, which is disabled below.
        if ((!exists && source.isAutomaticAdd) || source.audioSubtype != subtype)
            continue;
        const KivGstAudioDevice device = m_mainPage->getAudioDeviceById(source.deviceId);
        const StripKind kind = kindOf(source, int(device.product));
        QWidget* strip = createStrip(kind, source);
        strip->move(at);
        // A child created while its parent is already visible stays hidden until it is shown, as
        // happens on a rebuild.
        strip->show();
        at.setY(mixerBottomEdge(strip) + 2);
        placed = true;
        if (!exists)
            disableStrip(kind, strip);
    }
    return at;
}

void DialogVoiceMixer::disableStrip(StripKind kind, QWidget* strip)
{
    if (kind == Rd4x)
        static_cast<WidgetRD47VolumeControl*>(strip)->setDisabledAllUI(true);
    else if (kind == Film)
        static_cast<WidgetVideoVolumeControl*>(strip)->setDisabledAllUI(true);
    else
        static_cast<WidgetAudioSourceVolumeControl*>(strip)->setDisabledAllUI(true);
}

void DialogVoiceMixer::loadUi()
{
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "no capture page";
        return;
    }
    // Both sliders are cut off while they are filled. Otherwise setValue would send the stored
    // volumes back through setMasterVolume as if the user had moved them, and each rebuild would
    // add one more connection, so that a single move would call the slot several times.
    disconnect(ui->sliderMainVolume, &QSlider::valueChanged, nullptr, nullptr);
    disconnect(ui->sliderExternalVolume, &QSlider::valueChanged, nullptr, nullptr);
    const bool internal = groupPresent(AVSource::AUDIO_SUBTYPE_INTERNAL);
    const bool external = groupPresent(AVSource::AUDIO_SUBTYPE_EXTERNAL);
    ui->sliderMainVolume->setEnabled(internal);
    ui->sliderMainVolume->setValue(m_mainPage->getMainVolumeFromSetting());
    ui->sliderExternalVolume->setEnabled(external);
    ui->sliderExternalVolume->setValue(m_mainPage->getExternalVolumeFromSetting());
    for (WidgetAudioLevel* meter : {ui->widgetInternalAudioLevel, ui->widgetExternalAudioLevel}) {
        meter->setRange(0, 100);
        meter->setImagePathOfAudioLevel(QStringLiteral(":/images/component_bg_level.png"));
        meter->setImagePathOfAudioTick(QStringLiteral(":/images/component_pic_level_indicator.png"));
        meter->setDecrementInterval(5);
    }
    ui->btnMuteDefaultAudioSource->setEnabled(internal);
    ui->btnMuteExternalAudioSource->setEnabled(external);
    showMasterLooks();
    // This only forgets the pointers. Strips still alive at this point would stay on the dialog as
    // children that no list knows, which is why rebuild calls removeUi first.
    for (StripKind kind : {Rd4x, Common, Film, Other})
        listOf(kind).clear();
    const QPoint first(ui->widgetDefaultAudioSourceTitle->x(), mixerBottomEdge(ui->widgetDefaultAudioSourceTitle) + 2);
    bool placed = false;
    QPoint at = placeGroup(AVSource::AUDIO_SUBTYPE_INTERNAL, first, placed);
    // An empty internal group leaves a gap of 50 below the first strip position: with the title's
    // bottom at 99, first.y() is 101 and the external section starts at 151. With strips, it
    // starts where the next one would have gone.
    const int sectionY = placed ? at.y() : first.y() + 50;
    ui->widgetExternalAudioSource->move(at.x(), sectionY);
    ui->widgetExternalAudioSourceTitle->move(ui->widgetExternalAudioSource->x(),
                                             mixerBottomEdge(ui->widgetExternalAudioSource) + 2);
    at = QPoint(ui->widgetExternalAudioSourceTitle->x(), mixerBottomEdge(ui->widgetExternalAudioSourceTitle) + 2);
    placeGroup(AVSource::AUDIO_SUBTYPE_EXTERNAL, at, placed);
    m_selectedWidget = nullptr;
    setSelectionButtons(false, false);
    connect(ui->sliderMainVolume, &QSlider::valueChanged, this, &DialogVoiceMixer::onMainVolumeValueChanged);
    connect(ui->sliderExternalVolume, &QSlider::valueChanged, this, &DialogVoiceMixer::onExternalVolumeValueChanged);
    m_mainPage->refreshState();
}

// The strips are deleted immediately, not deferred, so don't call this from a handler that runs
// inside one of them: the strip would be destroyed while its own code is still running.
void DialogVoiceMixer::removeUi()
{
    for (StripKind kind : {Rd4x, Common, Film, Other}) {
        QList<QWidget*>& strips = listOf(kind);
        while (!strips.isEmpty()) {
            QWidget* strip = strips.takeFirst();
            strip->setParent(nullptr);
            delete strip;
        }
    }
    m_selectedWidget = nullptr;
    ui->btnDeleteDefaultAudioSource->setEnabled(false);
    ui->btnDeleteExternalAudioSource->setEnabled(false);
}

void DialogVoiceMixer::rebuild()
{
    removeUi();
    loadUi();
    repaint();
}

// ---- Selection

// upper: the internal section's move and delete buttons; lower: the external section's.
void DialogVoiceMixer::setSelectionButtons(bool upper, bool lower)
{
    ui->btnMoveDown->setEnabled(upper);
    ui->btnDeleteDefaultAudioSource->setEnabled(upper);
    ui->btnMoveUp->setEnabled(lower);
    ui->btnDeleteExternalAudioSource->setEnabled(lower);
}

// A source on one of the computer's own audio devices can be moved but not deleted here.
void DialogVoiceMixer::disableDeleteForBuiltIn(const AVSource& source, bool lower)
{
    // Call this after setSelectionButtons, which would enable the delete button again.
    for (const QString& id : m_mainPage->getAudioDeviceIdList()) {
        const KivGstAudioDevice device = m_mainPage->getAudioDeviceById(id);
        if (device.builtIn && device.id == source.deviceId)
            (lower ? ui->btnDeleteExternalAudioSource : ui->btnDeleteDefaultAudioSource)->setEnabled(false);
    }
}

void DialogVoiceMixer::focusFirstAudioSourceWidget()
{
    if (!m_mainPage)
        return;
    // The internal group is searched to its end first, so an internal source wins over an external
    // one that stands earlier in the list. If neither group has a match, the earlier selection
    // stays.
    for (AVSource::AudioSourceSubtype subtype : {AVSource::AUDIO_SUBTYPE_INTERNAL, AVSource::AUDIO_SUBTYPE_EXTERNAL}) {
        for (AVSource source : m_mainPage->getAVSources()) {
            const bool candidate = isSoundingKind(source.type) || source.srcId >= 0;
            if (candidate && m_mainPage->isAVSourceExist(source) && source.audioSubtype == subtype) {
                focusAudioSourceWidgetByAVSource(source);
                return;
            }
        }
    }
}

void DialogVoiceMixer::focusAudioSourceWidgetByAVSource(AVSource source)
{
    m_selectedWidget = nullptr;
    // There is no early exit on a match: each strip is restyled, which clears the highlight of the
    // former selection. Should two strips match, the last one is kept.
    for (StripKind kind : {Rd4x, Common, Film, Other}) {
        for (QWidget* strip : std::as_const(listOf(kind))) {
            const AVSource shown = stripSource(kind, strip, false);
            int id = -1;
            // stripSource leaves srcId unset for an RD4x strip, so the id is asked of the widget.
            if (kind == Rd4x)
                id = static_cast<WidgetRD47VolumeControl*>(strip)->getAudioSourceId();
            else
                id = shown.srcId;
            const bool same = kind == Film ? shown.filePath == source.filePath : shown.deviceId == source.deviceId;
            const bool mine = id == source.srcId && same;
            strip->setStyleSheet(QLatin1String(mine ? kStripSelectedStyle : kStripUnselectedStyle));
            if (mine)
                m_selectedWidget = strip;
        }
    }
    if (!m_selectedWidget) {
        setSelectionButtons(false, false);
        return;
    }
    const bool lower = source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
    setSelectionButtons(!lower, lower);
    if (isAudioInputKind(source.type))
        disableDeleteForBuiltIn(source, lower);
}

void DialogVoiceMixer::mousePressEvent(QMouseEvent* event)
{
    // The position is in the dialog's coordinates, the same as the geometry() of its child strips,
    // so the two compare directly. A press on a child reaches this handler only if that child
    // didn't accept it.
    const QPoint position = event->position().toPoint();
    qDebug() << Q_FUNC_INFO << "entry, position" << position;
    m_selectedWidget = nullptr;
    StripKind selectedKind = Other;
    for (StripKind kind : {Rd4x, Common, Film, Other}) {
        const QList<QWidget*>& strips = listOf(kind);
        for (int i = 0; i < strips.size(); ++i) {
            const bool hit = strips[i]->geometry().contains(position);
            if (hit) {
                qDebug() << Q_FUNC_INFO << kStripKindTexts[kind][0] << i << ")";
                m_selectedWidget = strips[i];
                selectedKind = kind;
            }
            strips[i]->setStyleSheet(QLatin1String(hit ? kStripSelectedStyle : kStripUnselectedStyle));
        }
    }
    // A press beside the strips clears the selection and is passed on to receiveMousePressEvent; a
    // press on a strip ends here.
    if (!m_selectedWidget) {
        setSelectionButtons(false, false);
        receiveMousePressEvent(event);
        return;
    }
    // External strips are stacked below the external title, so the title's y divides the sections:
    // with the title at 300, a press at 350 is external and one at 120 internal.
    const bool lower = position.y() > ui->widgetExternalAudioSourceTitle->y();
    setSelectionButtons(!lower, lower);
    const AVSource source = stripSource(selectedKind, m_selectedWidget, false);
    if (selectedKind == Other && isAudioInputKind(source.type))
        disableDeleteForBuiltIn(source, lower);
}

// ---- Levels and the floating dialog

void DialogVoiceMixer::onTimerUpdateAudioLevels()
{
    if (!m_mainPage)
        return;
    const QList<double> levels = m_mainPage->getMaxAudioLevels(&m_mainPage->getAVSources());
    // The first entry is for the internal group and the second for the external one. A level of
    // 0.5 shows as 50 on the range set in loadUi; a missing entry shows as 0.
    ui->widgetInternalAudioLevel->setAudioLevel(levels.size() > 0 ? int(levels[0] * 100) : 0);
    ui->widgetExternalAudioLevel->setAudioLevel(levels.size() > 1 ? int(levels[1] * 100) : 0);
    // Each cast here and below relies on createStrip having put the right widget class into the
    // list.
    for (QWidget* strip : std::as_const(m_commonAudioWidgets))
        static_cast<WidgetAudioSourceVolumeControl*>(strip)->updateAudioLevel(
            m_mainPage->getAudioLevels(static_cast<WidgetAudioSourceVolumeControl*>(strip)->getAudioSourceId()));
    for (QWidget* strip : std::as_const(m_otherAudioWidgets))
        static_cast<WidgetAudioSourceVolumeControl*>(strip)->updateAudioLevel(
            m_mainPage->getAudioLevels(static_cast<WidgetAudioSourceVolumeControl*>(strip)->getAudioSourceId()));
    for (QWidget* strip : std::as_const(m_rd4xAudioWidgets))
        static_cast<WidgetRD47VolumeControl*>(strip)->updateAudioLevel(
            m_mainPage->getAudioLevels(static_cast<WidgetRD47VolumeControl*>(strip)->getAudioSourceId()));
    for (QWidget* strip : std::as_const(m_filmAudioWidgets))
        static_cast<WidgetVideoVolumeControl*>(strip)->updateAudioLevel(
            m_mainPage->getAudioLevels(static_cast<WidgetVideoVolumeControl*>(strip)->getAudioSourceId()));
}

// While a modal dialog runs, activating the mixer brings that dialog back to the front, so it
// can't get lost behind the mixer. m_floatingWindow has to be null at all other times, since this
// dereferences it. The event still goes on to normal handling.
bool DialogVoiceMixer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowActivate && m_floatingWindow) {
        qDebug() << Q_FUNC_INFO << "raise floating window";
        m_floatingWindow->raise();
        m_floatingWindow->activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void DialogVoiceMixer::on_btnShowInfo_clicked()
{
    KivMessageDialog message(KIV_MESSAGE_INFO, tr("LAB_MSG_AUDIO_GROUP"), tr("LAB_MSG_AUDIO_CROUP_TUTORIAL"),
                             tr("LAB_OK"), QString());
    // message lives on the stack and exec blocks until it is closed, so the pointer has to be
    // cleared before the function returns. The level timer goes on ticking meanwhile, as exec runs
    // its own event loop.
    m_floatingWindow = &message;
    message.exec();
    m_floatingWindow = nullptr;
}
