/*
 * Shows which audio inputs of a capture card are connected and lets the user set their volumes,
 * with immediate effect. The controller is either opened here, by following an audio device to its
 * video device, or borrowed from the caller; a flag remembers which, as this decides who closes
 * it. A timer then calls updateUi, which reads the card's states and volumes and refreshes the
 * port icons and sliders. In the other direction a slider's slot reads the states again and writes
 * the volume to the input present at that moment. The sliders are disconnected during each
 * refresh, which keeps the two directions apart.
 */
#include "settings/DialogRd47AudioControl.h"

#include "devices/KivDeviceManager.h"
#include "models/AVSourceController.h"
#include "settings/SettingWebPages.h"
#include "settings/SettingsCapturePage.h"

#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/states/KivGstRD47States.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

// Plugging or unplugging is noticed by polling alone, so the display can lag behind by about this
// long.
constexpr int kAudioPollIntervalMs = 1000;

QString audioDialogText(const char* key)
{
    return QCoreApplication::translate("DialogRd47AudioControl", key);
}

// Names and places a widget and hands the same pointer back, so a creation can be wrapped in the
// call. The names matter: kAudioLook addresses several widgets by them.
QWidget* audioPlaced(QWidget* widget, const char* name, QRect place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

// Without a key the label stays empty. That serves the split lines and the background, which are
// mere coloured areas, and the link text, which the constructor fills in.
QLabel* audioLabel(QWidget* parent, const char* name, QRect place, const char* key = nullptr)
{
    auto* text = new QLabel(key ? audioDialogText(key) : QString(), parent);
    audioPlaced(text, name, place);
    return text;
}

// The image name is looked up in the program's Qt resources under /images. Geometry is relative to
// the parent given.
QWidget* audioPicture(QWidget* parent, const char* name, QRect place, const char* image)
{
    auto* widget = audioPlaced(new QWidget(parent), name, place);
    widget->setStyleSheet(QStringLiteral("background-image:url(:/images/%1);").arg(QLatin1String(image)));
    return widget;
}

// Starts disabled, as there is no range or value yet; armAudioSlider enables it once the card has
// been read. With tracking on, valueChanged fires during a drag and not just on release, so the
// volume follows the handle.
QSlider* audioSlider(QWidget* parent, const char* name, QRect place)
{
    auto* control = new QSlider(Qt::Horizontal, parent);
    audioPlaced(control, name, place);
    control->setEnabled(false);
    control->setTracking(true);
    return control;
}

// The level scale drawn under a slider.
void audioLevelScale(QWidget* parent, const char* indicator, const char* level, int x, int y)
{
    // Two pictures as wide as the slider above them: the tick marks, and 7 pixels lower the 4
    // pixel level bar.
    audioPicture(parent, indicator, {x, y, 151, 10}, "component_pic_level2_indicator.png");
    audioPicture(parent, level, {x, y + 7, 151, 4}, "component_bg_level2.png");
}

QPushButton* audioButton(QWidget* parent, const char* name, const char* key, QRect place)
{
    auto* push = new QPushButton(audioDialogText(key), parent);
    audioPlaced(push, name, place);
    push->setFocusPolicy(Qt::NoFocus);
    return push;
}

// Rules with # match object names set in setupUi, so renaming such a widget there silently loses
// its look. The :disabled rules show the user that an input is absent, since the sliders are
// disabled in that case.
const char* const kAudioLook =
    "QDialog{background-color:#151515;}"
    "QLabel{color:rgb(243,243,243);font-size:14pt;}"
    "#labelTitlebar{background-color:#1D1D1D;} #textLabelVoiceMixer{color:rgb(161,161,161);}"
    "#labelBg{background-color:rgb(41,41,41);}"
    "#labelSplitLine_1,#labelSplitLine_2,#labelSplitLine_3{background-color:#474747;}"
    "#textHeadset_2,#textPS4Setting{font-size:10pt;}"
    "QSlider::groove:horizontal{height:4px;border-image:url(:/images/component_bg_volume.png);}"
    "QSlider::sub-page:horizontal{border-image:url(:/images/component_bg_volume_adjust.png);}"
    "QSlider::groove:horizontal:disabled,QSlider::sub-page:horizontal:disabled{border-image:none;background:rgb(92,92,92);}"
    "QSlider::handle:horizontal{width:16px;margin:-6px 0;image:url(:/images/component_btn_volume_adjust_med_n.png);}"
    "QSlider::handle:horizontal:hover:!pressed{image:url(:/images/component_btn_volume_adjust_med_m.png);}"
    "QSlider::handle:horizontal:hover:pressed{image:url(:/images/component_btn_volume_adjust_med_c.png);}"
    "QSlider::handle:horizontal:disabled{image:url(:/images/component_btn_volume_adjust_med_d.png);}"
    "QPushButton{color:#A1A1A1;background-color:#1D1D1D;border:1px solid #474747;border-radius:2px;}"
    "QPushButton:hover:!pressed{background-color:#47391F;border-color:#ff9900;}"
    "QPushButton:hover:pressed{background-color:#2A2A2A;border-color:black;}"
    "QPushButton:disabled{background-color:#262626;border-color:#323232;}"
    "QToolTip{color:white;background-color:black;}";

} // namespace

class Ui_DialogRd47AudioControl {
public:
    QWidget* labelTitlebar = nullptr;
    QWidget* widgetIconPortHdmi = nullptr;
    QWidget* widgetIconPortCtrler = nullptr;
    QWidget* widgetIconPortMic = nullptr;
    QSlider* sliderAnalogAudioInputSource = nullptr;
    QSlider* sliderHeadsetVolume = nullptr;
    QSlider* sliderMicrophoneVolume = nullptr;
    QLabel* textPS4Setting = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnOk = nullptr;

    // Purely static: the ports start with their "off" pictures and the sliders disabled, until
    // updateUi has read the card.
    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("DialogRd47AudioControl"));
        dialog->setFixedSize(329, 609);
        dialog->setStyleSheet(QLatin1String(kAudioLook));
        labelTitlebar = audioPlaced(new QWidget(dialog), "labelTitlebar", {3, 3, 323, 34});
        // Asks Qt to paint the background that the style sheet defines for this widget.
        labelTitlebar->setAttribute(Qt::WA_StyledBackground);
        audioLabel(labelTitlebar, "textLabelVoiceMixer", {7, 7, 300, 26}, "LAB_DEVICE_AUDIO_SETTING");
        audioLabel(dialog, "labelSplitLine_1", {3, 39, 394, 1});
        // Siblings stack in the order of their creation, so this background has to come before the
        // controls that lie on it.
        audioLabel(dialog, "labelBg", {3, 40, 323, 566});
        // Parent of the three port icons, whose positions count from its corner: the HDMI icon at
        // 57, 39 appears at 67, 91 in the dialog.
        auto* status = audioPicture(dialog, "widgetBg", {10, 52, 302, 90}, "component_bg_rd47audio.png");
        audioLabel(status, "textCurrentAudioInput", {18, 10, 250, 16}, "LAB_DEVICE_AUDIO_STATE");
        widgetIconPortHdmi = audioPicture(status, "widgetIconPortHdmi", {57, 39, 45, 40}, "port_hdmi_off.png");
        widgetIconPortCtrler = audioPicture(status, "widgetIconPortCtrler", {127, 39, 45, 40}, "port_ctrler_off.png");
        widgetIconPortMic = audioPicture(status, "widgetIconPortMic", {197, 39, 45, 40}, "port_mic_off.png");
        audioPicture(dialog, "widget", {12, 152, 64, 41}, "img_lr_only.png");
        audioLabel(dialog, "textAnalogAudioInputSource", {86, 165, 222, 18}, "LAB_HDMI_LR_IN");
        sliderAnalogAudioInputSource = audioSlider(dialog, "sliderAnalogAudioInputSource", {88, 200, 151, 25});
        audioLevelScale(dialog, "labelLevelIndicatorAnalogAudioInputSource", "labelLevelAnalogAudioInputSource", 88, 222);
        // Created without a text, since it holds a link whose address and caption are put together
        // in the constructor.
        textPS4Setting = audioLabel(dialog, "textPS4Setting", {17, 238, 291, 20});
        audioLabel(dialog, "labelSplitLine_2", {12, 270, 299, 1});
        audioPicture(dialog, "widgetIconHeadset", {12, 286, 64, 41}, "img_headset_mic.png");
        audioLabel(dialog, "textAudioInputType", {86, 299, 222, 18}, "LAB_HEADSET_TYPE");
        audioLabel(dialog, "textHeadset", {44, 353, 222, 18}, "LAB_HEADPHONE");
        sliderHeadsetVolume = audioSlider(dialog, "sliderHeadsetVolume", {87, 377, 151, 25});
        audioLevelScale(dialog, "labelLevelIndicatorHeadsetVolume", "labelLevelHeadsetVolume", 87, 402);
        audioLabel(dialog, "textMicrophone", {44, 429, 222, 18}, "LAB_MICROPHONE");
        sliderMicrophoneVolume = audioSlider(dialog, "sliderMicrophoneVolume", {90, 453, 151, 25});
        audioLevelScale(dialog, "labelLevelIndicatorMicrophoneVolume", "labelLevelMicrophoneVolume", 90, 478);
        QLabel* note = audioLabel(dialog, "textHeadset_2", {19, 500, 265, 41}, "LAB_SYNC_PC_AND_PCFREE");
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        audioLabel(dialog, "labelSplitLine_3", {12, 549, 299, 1});
        btnClose = audioButton(dialog, "btnClose", "LAB_CANCEL", {57, 570, 120, 22});
        btnOk = audioButton(dialog, "btnOk", "LAB_OK", {188, 570, 120, 22});
        // Every change is on the card already: both buttons only close.
        QObject::connect(btnOk, &QPushButton::clicked, dialog, &QDialog::close);
        QObject::connect(btnClose, &QPushButton::clicked, dialog, &QDialog::close);
    }
};

DialogRd47AudioControl::DialogRd47AudioControl(QWidget* parent)
    : KivDialog(parent), ui(std::make_unique<Ui_DialogRd47AudioControl>())
{
    ui->setupUi(this);
    mTitleBar = ui->labelTitlebar;
    const QString link = SettingWebPages::address(SettingWebPages::Page::AudioSupportFaq).toString(QUrl::FullyEncoded);
    // Both values go into one arg call on purpose. A fully encoded address may contain sequences
    // such as %20, which a second, chained arg would take for a place marker. Escaping keeps
    // characters such as & and quotes from breaking the markup.
    ui->textPS4Setting->setText(QStringLiteral("<p><a href=\"%1\" style=\"color:#3caafc;text-decoration:underline;\">%2</a></p>")
                                    .arg(link.toHtmlEscaped(), audioDialogText("LAB_FAQ_PS4").toHtmlEscaped()));
    ui->textPS4Setting->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Makes the link usable by mouse and keyboard; together with the next call the label opens it
    // itself, without a slot here.
    ui->textPS4Setting->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ui->textPS4Setting->setOpenExternalLinks(true);
}

// Stops the timer and lets go of the controller while the dialog's members still exist.
DialogRd47AudioControl::~DialogRd47AudioControl()
{
    uninitDevice();
}

// Gives -1 when there is no capture page to search. updateUi uses that value to recognise that
// there is nothing to show.
int DialogRd47AudioControl::findSourceId(const QString& id) const
{
    const int found = mainPage ? AVSourceController::findSourceIdByDeviceID(mainPage->getAVSources(), id, false) : -1;
    qDebug() << Q_FUNC_INFO << "source id:" << found;
    return found;
}

// Finds the card in steps: the audio device gives a master id, the master id gives the video
// devices, and the first of these gives the path to open. Each step that fails logs the reason and
// returns without starting the timer.
void DialogRd47AudioControl::initDevice(SettingsCapturePage* page, KivDeviceManager* devices, const QString& audioDeviceId)
{
    qDebug() << Q_FUNC_INFO << "entry, device id:" << audioDeviceId;
    mainPage = page;
    deviceId = audioDeviceId;
    sourceId = findSourceId(audioDeviceId);
    if (!page || !devices) {
        qCritical() << Q_FUNC_INFO << "no capture page to find the device";
        return;
    }
    const QList<KivGstVideoDevice> videos = devices->getVideoDeviceByMasterId(devices->getAudioDeviceById(audioDeviceId).masterId);
    if (videos.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no video device shares the audio device's master id";
        return;
    }
    // More than one match is merely logged; the first video device is used all the same.
    if (videos.size() != 1)
        qWarning() << Q_FUNC_INFO << "the count of master video device id list is not equal to 1";
    // Lets go of any earlier controller and timer before the device is opened again. It also
    // clears the borrowed flag, which marks the controller opened next as the dialog's own.
    uninitDevice();
    // Held by a unique_ptr until the open has succeeded, so the early return below destroys it and
    // the controller member stays null.
    auto own = std::make_unique<KivGstRD47DeviceController>();
    const QString path = devices->getVideoDevPathByDevId(videos.first().id);
    qDebug() << Q_FUNC_INFO << "device path:" << path;
    if (path.isEmpty() || !own->open(path)) {
        qCritical() << Q_FUNC_INFO << "open device" << path << "failed!";
        return;
    }
    // Ownership passes to the plain member pointer; from here on uninitDevice has to delete it.
    controller = own.release();
    startPolling();
}

// Uses a controller that belongs to the caller, who must keep it alive until this dialog is
// released or set up again. The flag is set after uninitDevice, because that call needs the old
// flag to decide about the old controller and then resets it.
void DialogRd47AudioControl::initDeviceByRD47Settings(SettingsCapturePage* page, const QString& id, KivGstRD47DeviceController* rd47)
{
    uninitDevice();
    controllerBorrowed = true;
    mainPage = page;
    sourceId = findSourceId(id);
    controller = rd47;
    startPolling();
}

// Expects that uninitDevice has run, as both callers ensure; otherwise an earlier timer would go
// on ticking beside the new one. The direct updateUi call fills the dialog at once instead of
// after the first interval.
void DialogRd47AudioControl::startPolling()
{
    pollTimer = new QTimer(this);
    pollTimer->start(kAudioPollIntervalMs);
    updateUi();
    connect(pollTimer, &QTimer::timeout, this, &DialogRd47AudioControl::updateUi);
}

// The timer goes first, so no poll can reach a controller that is being released. A borrowed
// controller is just forgotten, neither closed nor deleted. All pointers end up null, so a
// repeated call finds nothing left to do.
void DialogRd47AudioControl::uninitDevice()
{
    delete pollTimer;
    pollTimer = nullptr;
    // Deleting an own controller closes it and waits for its last deferred write.
    if (controller && !controllerBorrowed) {
        controller->close();
        delete controller;
    }
    controller = nullptr;
    controllerBorrowed = false;
}

// Refreshes the two detection flags kept in the dialog, while the HDMI state goes to the caller,
// who may pass null if it is not needed. After a failure the flags and the output keep their
// former values. The controller must not be null, which the callers check first.
bool DialogRd47AudioControl::readStates(bool* hdmi)
{
    KivGstRD47States states;
    if (!controller->getDeviceStates(states)) {
        qCritical() << Q_FUNC_INFO << "Get RD47 Device States Failed!";
        return false;
    }
    if (hdmi)
        *hdmi = states.isLocked();
    lineInDetected = states.isLineInDetected();
    microphoneDetected = states.isMicrophoneDetected();
    return true;
}

// Runs once when polling starts and then on each timer tick. It collects one snapshot in a
// Presence and passes it to both display methods, so icons and sliders show the same reading.
void DialogRd47AudioControl::updateUi()
{
    if (sourceId == -1 && !controller) {
        qWarning() << Q_FUNC_INFO << "RD47 device not found";
        return;
    }
    Presence now;
    if (controller) {
        // A failed read leaves the previous display in place; the next tick tries again.
        if (!readStates(&now.hdmi))
            return;
        // Volumes are asked for only where an input is present; the others keep the value a new
        // Presence starts with.
        if (now.hdmi)
            controller->getHdmiVolume(now.hdmiVolume);
        if (lineInDetected)
            controller->getLineInVolume(now.lineInVolume);
        // One detection flag covers the whole headset, so it governs both the microphone and the
        // headphone volume.
        if (microphoneDetected) {
            controller->getMicrophoneVolume(now.microphoneVolume);
            controller->getHeadphoneVolume(now.headphoneVolume);
        }
    }
    qDebug() << Q_FUNC_INFO << "hdmi:" << now.hdmi << now.hdmiVolume << "line-in:" << lineInDetected << now.lineInVolume
             << "headset:" << microphoneDetected << now.headphoneVolume;
    showPorts(now);
    showSliders(now);
}

namespace {

// Resource picture and tooltip key that together describe one state of a port.
struct AudioPortLook {
    const char* picture;
    const char* tip;
};

// Replaces the icon's whole style sheet, including the picture set at creation.
void showAudioPort(QWidget* icon, const AudioPortLook& look)
{
    icon->setStyleSheet(QStringLiteral("background-image:url(:/images/%1);").arg(QLatin1String(look.picture)));
    icon->setToolTip(audioDialogText(look.tip));
}

// The test for both volumes at zero has to come before the single ones, or a fully muted headset
// would be reported as a muted microphone. Microphone 0 and headphone 30 give the "micmute"
// picture. Mute means exactly 0 here, unlike the HDMI and line-in ports, which are compared with
// the card's minimum.
AudioPortLook audioHeadsetLook(bool present, int microphone, int headphone)
{
    if (!present)
        return {"port_mic_off.png", "LAB_HEADSET_NOT_EXIST"};
    if (microphone == 0 && headphone == 0)
        return {"port_mic_allmute.png", "LAB_HEADSET_MUTE"};
    if (microphone == 0)
        return {"port_mic_micmute.png", "LAB_MICROPHONE_MUTE"};
    if (headphone == 0)
        return {"port_mic_mute.png", "LAB_HEADPHONE_MUTE"};
    return {"port_mic_on.png", "LAB_HEADSET_EXIST"};
}

using AudioVolumeRange = bool (KivGstRD4XDeviceController::*)(int&, int&, int&);

// Takes the range the card offers and the value shown, then lets the slider write again.
template <typename Slot>
void armAudioSlider(QSlider* slider, KivGstRD4XDeviceController* card, AudioVolumeRange range, int value,
               DialogRd47AudioControl* dialog, Slot slot)
{
    // If the range cannot be read, the slider keeps the range and page step it had, and the value
    // is still shown and the slider enabled.
    int minimum = 0, maximum = 0, step = 1;
    if ((card->*range)(minimum, maximum, step)) {
        slider->setRange(minimum, maximum);
        slider->setPageStep(step);
    }
    // Comes after the range, since the slider clamps the value to it.
    slider->setValue(value);
    slider->setEnabled(true);
    // Connected last, so that neither setRange nor setValue above can reach the slot and send the
    // value back to the card. This holds only if the slot was disconnected beforehand, as
    // showSliders does.
    QObject::connect(slider, &QSlider::valueChanged, dialog, slot);
}

} // namespace

// Derives the pictures from the snapshot and the detection flags. The lowest volume the card
// allows counts as mute, so with a range of 5 to 100 a volume of 5 shows the mute picture. A
// connected line-in also makes a present HDMI input appear as muted, whatever its volume.
void DialogRd47AudioControl::showPorts(const Presence& now)
{
    int minimum = 0, maximum = 0, step = 0;
    // The floor falls back to 0 without a controller or a readable range. It is copied out because
    // the line-in query below reuses the same variables.
    const int hdmiFloor = controller && controller->getHdmiVolumeSetting(minimum, maximum, step) ? minimum : 0;
    if (!now.hdmi)
        showAudioPort(ui->widgetIconPortHdmi, {"port_hdmi_off.png", "LAB_HDMI_NOT_EXIST"});
    else if (!lineInDetected && now.hdmiVolume != hdmiFloor)
        showAudioPort(ui->widgetIconPortHdmi, {"port_hdmi_on.png", "LAB_HDMI_EXIST"});
    else
        showAudioPort(ui->widgetIconPortHdmi, {"port_hdmi_mute.png", "LAB_HDMI_MUTE"});
    const int lineInFloor = controller && controller->getLineInVolumeSetting(minimum, maximum, step) ? minimum : 0;
    if (!lineInDetected)
        showAudioPort(ui->widgetIconPortCtrler, {"port_ctrler_off.png", "LAB_LR_NOT_EXIST"});
    else if (now.lineInVolume == lineInFloor)
        showAudioPort(ui->widgetIconPortCtrler, {"port_ctrler_mute.png", "LAB_LR_MUTE"});
    else
        showAudioPort(ui->widgetIconPortCtrler, {"port_ctrler_on.png", "LAB_LR_EXIST"});
    showAudioPort(ui->widgetIconPortMic, audioHeadsetLook(microphoneDetected, now.microphoneVolume, now.headphoneVolume));
}

// Dropping the connections first also keeps them from piling up: armAudioSlider connects anew at
// each poll, and without this step one move of a slider would write as many times as there had
// been polls.
void DialogRd47AudioControl::showSliders(const Presence& now)
{
    // The values set below are the card's own: they are shown, never written back.
    for (QSlider* slider : {ui->sliderAnalogAudioInputSource, ui->sliderHeadsetVolume, ui->sliderMicrophoneVolume})
        disconnect(slider, &QSlider::valueChanged, this, nullptr);
    // One slider serves two inputs, and line-in takes precedence over HDMI. The slot makes the
    // same choice in the same order; if the two differed, the slider would show one input's volume
    // and change the other's.
    if (lineInDetected) {
        armAudioSlider(ui->sliderAnalogAudioInputSource, controller, &KivGstRD4XDeviceController::getLineInVolumeSetting,
                  now.lineInVolume, this, &DialogRd47AudioControl::analogAudioInputSourceValueChanged);
    } else if (now.hdmi) {
        armAudioSlider(ui->sliderAnalogAudioInputSource, controller, &KivGstRD4XDeviceController::getHdmiVolumeSetting,
                  now.hdmiVolume, this, &DialogRd47AudioControl::analogAudioInputSourceValueChanged);
    } else {
        // With neither input present the slider keeps its last position but is greyed out, and it
        // stays disconnected.
        ui->sliderAnalogAudioInputSource->setEnabled(false);
    }
    // Both headset sliders depend on the same detection flag, so they are enabled and disabled
    // together.
    if (!microphoneDetected) {
        ui->sliderHeadsetVolume->setEnabled(false);
        ui->sliderMicrophoneVolume->setEnabled(false);
        return;
    }
    armAudioSlider(ui->sliderHeadsetVolume, controller, &KivGstRD4XDeviceController::getHeadphoneVolumeSetting,
              now.headphoneVolume, this, &DialogRd47AudioControl::headsetVolumeValueChanged);
    armAudioSlider(ui->sliderMicrophoneVolume, controller, &KivGstRD4XDeviceController::getMicrophoneVolumeSetting,
              now.microphoneVolume, this, &DialogRd47AudioControl::microphoneVolumeValueChanged);
}

// Reads the states again instead of relying on the last poll, since the input may have changed in
// the meantime. If line-in was plugged in after that poll, the value already goes to line-in. With
// neither input present nothing is written.
void DialogRd47AudioControl::analogAudioInputSourceValueChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "value:" << value;
    bool hdmi = false;
    if (!controller || !readStates(&hdmi))
        return;
    if (lineInDetected) {
        qDebug() << Q_FUNC_INFO << value << "to linein";
        controller->setLineInVolume(value);
    } else if (hdmi) {
        qDebug() << Q_FUNC_INFO << value << "to hdmi";
        controller->setHdmiVolume(value);
    }
}

// The conditions run from left to right: the controller is checked before readStates uses it, and
// readStates refreshes microphoneDetected before it is tested. HDMI plays no part here, hence the
// null.
void DialogRd47AudioControl::headsetVolumeValueChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "value:" << value;
    if (!controller || !readStates(nullptr) || !microphoneDetected)
        return;
    qDebug() << Q_FUNC_INFO << value << "to headphone";
    controller->setHeadphoneVolume(value);
}

// Follows the same pattern as the headphone slot: a headset unplugged since the last poll is
// noticed here, and the value is dropped instead of being sent.
void DialogRd47AudioControl::microphoneVolumeValueChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "value:" << value;
    if (!controller || !readStates(nullptr) || !microphoneDetected)
        return;
    qDebug() << Q_FUNC_INFO << value << "to micphone";
    controller->setMicrophoneVolume(value);
}
