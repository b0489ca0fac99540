/*
 * Runs the settings dialog for the current capture device: its format lists, colour controls,
 * input source and signal status. The constructor builds the form and its helper parts, then fills
 * the device list, which loads m_editedSource from the current video source, and then the format
 * lists for that device. Signals are connected only after the filling, so it does not pass for
 * user input. The helper parts work with plain pointers to the services and widgets, which the
 * dialog must keep alive. Without services the form is built but stays empty, and updateSetting
 * does nothing.
 */
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "ui_DialogEditVideoDeviceSetting.h"

#include "capture/page/MainPage.h"
#include "devices/KivDeviceController.h"

#include <QDebug>
#include <QListView>

namespace {

// Maps a missing page to null services, so the rest of the dialog has a single condition to check.
std::unique_ptr<DeviceDialogServices> pageServices(MainPage* page)
{
    if (!page)
        return nullptr;
    return std::make_unique<MainPageDeviceServices>(page);
}

} // namespace

DialogEditVideoDeviceSetting::DialogEditVideoDeviceSetting(MainPage* mainPage, QWidget* parent)
    : DialogEditVideoDeviceSetting(pageServices(mainPage), parent)
{
    // Set only after the delegated constructor has run, so setUpForm and updateUi must not rely on
    // m_mainPage.
    m_mainPage = mainPage;
}

DialogEditVideoDeviceSetting::DialogEditVideoDeviceSetting(std::unique_ptr<DeviceDialogServices> services,
                                                           QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui_DialogEditVideoDeviceSetting)
    , m_services(std::move(services))
    , m_labels(DeviceDialogRules::kSettingsDialogContext, VideoFormatLabels::BgrName::AsRgb)
{
    setUpForm();
    updateUi();
}

DialogEditVideoDeviceSetting::~DialogEditVideoDeviceSetting()
{
    // Cuts the connections first, so that no slot can reach ui after it is deleted. Deleting ui
    // frees just the struct of pointers; the widgets are children of the dialog and go with it.
    disconnectAllSignals();
    delete ui;
}

// Creates the helper parts around the form's widgets. setupUi has to run first, because the
// pointers collected below do not exist before it, and updateUi relies on all three parts being
// there.
void DialogEditVideoDeviceSetting::setUpForm()
{
    ui->setupUi(this);
    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    // Each combo box takes ownership of the view it is given.
    for (QComboBox* box : {ui->cbDevice, ui->cbDecodeFormat, ui->cbResolution, ui->cbFramerate})
        box->setView(new QListView(box));
    ui->edTitle->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Kept in a member and handed to the colour part below, so it must be set before that part is
    // built.
    m_colorTab = ui->tabColor;
    DeviceFormatLists::Widgets lists;
    lists.device = ui->cbDevice;
    lists.decodeFormat = ui->cbDecodeFormat;
    lists.resolution = ui->cbResolution;
    lists.framerate = ui->cbFramerate;
    lists.formatDescription = ui->textFormatDescription;
    lists.inputInfoTitle = ui->textInputSourceInfoTitle;
    lists.inputInfo = ui->textInputSourceInfo;
    // Built on m_editedSource, the same record that updateSetting sends to the preview.
    m_lists = std::make_unique<DeviceFormatLists>(DeviceListPolicy::settingsDialog(), m_labels, lists, m_editedSource);
    // A borrowed pointer that may be null; m_services remains the owner, and the same holds for
    // the two other parts.
    m_lists->setServices(m_services.get());
    DeviceColorControls::Widgets colors;
    // Sliders and value labels are matched by position: brightness, contrast, saturation, hue.
    // Both lists have to keep this order.
    colors.sliders = {ui->sliderColorBrightness, ui->sliderColorContrast, ui->sliderColorSaturation, ui->sliderColorHue};
    colors.values = {ui->labelColorBrightness, ui->labelColorContrast, ui->labelColorSaturation, ui->labelColorHue};
    colors.restore = ui->btnColorAdjustRestore;
    colors.autoRange = ui->radioButtonAutoRange;
    colors.standardRange = ui->radioButtonStandardRange;
    colors.fullRange = ui->radioButtonFullRange;
    colors.rangePanel = ui->widgetColorRange;
    colors.separator = ui->labelSplitLineColor;
    colors.adjustmentPanel = ui->widgetColorAdjustment;
    colors.sVideo = ui->rbSVideo;
    // As in the add dialog, the button named rbComponent stands for the composite input.
    colors.composite = ui->rbComponent;
    colors.tabs = ui->tabView;
    colors.colorPage = m_colorTab;
    m_colors = std::make_unique<DeviceColorControls>(colors, 1,
                                                     QCoreApplication::translate(DeviceDialogRules::kSettingsDialogContext, "LAB_SOURCE_COLOR_SETTING"));
    m_colors->setServices(m_services.get());
    m_status = std::make_unique<DeviceSignalStatus>(ui->textInputSourceInfoTitle, ui->textInputSourceInfo, DeviceDialogRules::kSettingsDialogContext);
    m_status->setServices(m_services.get());
}

// The device selected in the list, whereas editedDevice gives the one named in m_editedSource. The
// two can differ while a new selection has not yet reached the record. Both return a default
// device when there are no services.
KivGstVideoDevice DialogEditVideoDeviceSetting::shownDevice()
{
    return m_services ? m_services->videoDevice(ui->cbDevice->currentData().toString()) : KivGstVideoDevice();
}

KivGstVideoDevice DialogEditVideoDeviceSetting::editedDevice()
{
    return m_services ? m_services->videoDevice(m_editedSource.deviceId) : KivGstVideoDevice();
}

void DialogEditVideoDeviceSetting::updateUi()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!m_services) {
        qCritical() << Q_FUNC_INFO << "main page doesn't exist";
        return;
    }
    // fillDeviceList comes first because it loads m_editedSource, from which editedDevice on the
    // next line takes its id.
    fillDeviceList();
    fillLists(editedDevice());
    qDebug() << Q_FUNC_INFO << "video format:" << m_editedSource.deviceSourceFormat << "width"
             << m_editedSource.deviceSourceWidth << "height" << m_editedSource.deviceSourceHeight << "fpsN"
             << m_editedSource.deviceSourceFpsN << "fpsD" << m_editedSource.deviceSourceFpsD;
    qDebug() << Q_FUNC_INFO << "video source title:" << m_editedSource.title;
    // A source without a title shows the name of the selected device instead.
    ui->edTitle->setText(m_editedSource.title.isEmpty() ? ui->cbDevice->currentText() : m_editedSource.title);
    connectAllSignals();
    // The format must not change during recording or streaming, so its three lists are locked
    // after being filled; they still show the current values.
    if (m_services->isRecording() || m_services->isStreaming()) {
        for (QComboBox* box : {ui->cbDecodeFormat, ui->cbResolution, ui->cbFramerate})
            box->setEnabled(false);
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void DialogEditVideoDeviceSetting::fillDeviceList()
{
    const QString currentId = m_services->currentDeviceId();
    for (const QString& id : m_services->videoDeviceIdList()) {
        const KivGstVideoDevice device = m_services->videoDevice(id);
        // Lists only Kiv devices that are not webcams; anything else cannot be picked here.
        if (!m_services->isKivDevice(id) || m_services->isKivWebCamDevice(id))
            continue;
        ui->cbDevice->addItem(QIcon(), m_services->productName(device), id);
        if (id != currentId)
            continue;
        // The entry was just appended, so it is the last one: with three entries the count is 3
        // and the index 2.
        ui->cbDevice->setCurrentIndex(ui->cbDevice->count() - 1);
        // The initial source is taken once, while it has no device id yet. A later refill renews
        // m_editedSource but leaves this first state alone.
        if (m_initialSource.deviceId.isEmpty())
            m_initialSource = m_services->currentVideoSource();
        m_editedSource = m_services->currentVideoSource();
        m_colors->load(device);
    }
}

// True only when the signal was both read and locked. The caller's signal may be written even when
// the result is false, so its values count only after true.
bool DialogEditVideoDeviceSetting::readLockedSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal)
{
    const bool read = m_services->readInputSignal(device, signal);
    if (read && signal.locked)
        return true;
    qDebug() << Q_FUNC_INFO << "get input signal failed, ret:" << (read ? "true" : "false")
             << "is lock:" << (signal.locked ? "true" : "false");
    return false;
}

void DialogEditVideoDeviceSetting::showNoSignal()
{
    m_status->showNoSignal();
}

// An RT61 takes its choices from the incoming signal, other products from the device itself.
// Without a locked signal an RT61 gets no entries from here, only the status text.
void DialogEditVideoDeviceSetting::fillLists(const KivGstVideoDevice& device)
{
    if (device.product != KivGstDevice::PRODUCT_RT61) {
        updateDecodeFormatComboBox();
        updateResolutionComboBox();
        updateFramerateComboBox();
        return;
    }
    DeviceInputSignal signal;
    if (!readLockedSignal(device, signal)) {
        showNoSignal();
        return;
    }
    updateRt61DecodeFormatComboBox(signal.width, signal.height, signal.frameRate);
    updateRt61ResolutionComboBox(signal.width, signal.height);
    updateRt61FramerateComboBox();
}

void DialogEditVideoDeviceSetting::connectAllSignals()
{
    qDebug() << Q_FUNC_INFO << "entry";
    // Makes repeated calls harmless: without it a second call would connect every widget twice and
    // run each slot twice.
    disconnectAllSignals();
    using Self = DialogEditVideoDeviceSetting;
    // The handles are collected so that disconnectAllSignals can drop exactly these connections
    // and leave others on the same widgets in place. A new connection belongs in this list, or it
    // would survive the disconnect.
    m_connections
        << connect(ui->cbDevice, &QComboBox::currentIndexChanged, this, &Self::on_cbDeviceCurrentIndexChanged)
        << connect(ui->edTitle, &QLineEdit::textChanged, this, &Self::slTitleChange)
        << connect(ui->cbDecodeFormat, &QComboBox::currentIndexChanged, this, &Self::on_cbDecodeFormatCurrentIndexChanged)
        << connect(ui->cbResolution, &QComboBox::currentIndexChanged, this, &Self::on_cbResolutionCurrentIndexChanged)
        << connect(ui->cbFramerate, &QComboBox::currentIndexChanged, this, &Self::on_cbFramerateCurrentIndexChanged)
        << connect(ui->radioButtonAutoRange, &QRadioButton::clicked, this, &Self::on_radioButtonAutoRangeClicked)
        << connect(ui->radioButtonStandardRange, &QRadioButton::clicked, this, &Self::on_radioButtonStandardRangeClicked)
        << connect(ui->radioButtonFullRange, &QRadioButton::clicked, this, &Self::on_radioButtonFullRangeClicked)
        << connect(ui->btnColorRangeReset, &QPushButton::clicked, this, &Self::on_btnColorRangeResetClicked)
        << connect(ui->sliderColorBrightness, &QSlider::valueChanged, this, &Self::onColorBrightnessValueChanged)
        << connect(ui->sliderColorContrast, &QSlider::valueChanged, this, &Self::onColorContrastValueChanged)
        << connect(ui->sliderColorSaturation, &QSlider::valueChanged, this, &Self::onColorSaturationValueChanged)
        << connect(ui->sliderColorHue, &QSlider::valueChanged, this, &Self::onColorHueValueChanged)
        << connect(ui->btnColorAdjustRestore, &QPushButton::clicked, this, &Self::onColorAdjustRestore)
        << connect(ui->btnOk, &QPushButton::clicked, this, &Self::on_btnOkClicked)
        << connect(ui->btnCancel, &QPushButton::clicked, this, &Self::on_btnCancelClicked)
        << connect(ui->rbSVideo, &QRadioButton::clicked, this, &Self::on_rbSVideoClicked)
        << connect(ui->rbComponent, &QRadioButton::clicked, this, &Self::on_rbComponentClicked);
    // Whether the input source buttons show depends on the selected device, so each reconnect
    // checks it again. Without services the buttons are hidden and the facade is not asked.
    const KivGstVideoDevice device = shownDevice();
    ui->widgetVideoInputSourceType->setVisible(
        m_services && m_services->facade().isSupportVideoInputSourceType(device.getPath(), device.product));
    if (m_services)
        m_connections << connect(m_services.get(), &DeviceDialogServices::inputStatesUpdated, this,
                                 &Self::on_updateInputSignalStatus);
    qDebug() << Q_FUNC_INFO << "leave";
}

void DialogEditVideoDeviceSetting::disconnectAllSignals()
{
    // as_const keeps the loop from detaching the shared list, which would copy it for nothing.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// Entering an output state locks the device and format lists. Leaving it goes through enableAllUi,
// which checks the services again, so the format lists stay locked if recording or streaming is
// still going on.
void DialogEditVideoDeviceSetting::stateChanging(KIV_UI_STATE state)
{
    if (!DeviceDialogRules::isOutputState(state)) {
        enableAllUi();
        return;
    }
    for (QComboBox* box : {ui->cbDevice, ui->cbDecodeFormat, ui->cbResolution, ui->cbFramerate})
        box->setEnabled(false);
}

bool DialogEditVideoDeviceSetting::optionListsShowValues() const
{
    // currentText is empty when a list has no entries or none is selected, so each of the three
    // lists must have a real choice.
    return !ui->cbDecodeFormat->currentText().isEmpty() && !ui->cbResolution->currentText().isEmpty()
        && !ui->cbFramerate->currentText().isEmpty();
}

// Enables broadly first and then takes away what the device or the running output rules out. The
// order matters: the later blocks must win over the earlier ones.
void DialogEditVideoDeviceSetting::enableAllUi()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->cbDevice, ui->edTitle, ui->cbFramerate,
                                                           ui->cbDecodeFormat, ui->rbSVideo, ui->rbComponent})
        widget->setEnabled(true);
    const KivGstVideoDevice device = editedDevice();
    m_colors->enablePictureControls(device);
    // OK needs a value in all three format lists and a title that is not empty.
    ui->btnOk->setEnabled(optionListsShowValues() && !ui->edTitle->text().isEmpty());
    ui->btnCancel->setEnabled(true);
    const bool inputDriven = device.product == KivGstDevice::PRODUCT_RM22 || device.product == KivGstDevice::PRODUCT_RD48
        || device.product == KivGstDevice::PRODUCT_RD47;
    if (inputDriven) {
        ui->cbResolution->setEnabled(false);
        ui->cbFramerate->setEnabled(false);
    } else if (device.product == KivGstDevice::PRODUCT_RT61 && m_services) {
        DeviceInputSignal signal;
        const bool read = m_services->readInputSignal(device, signal);
        // One side at the 4K limit is enough to leave the resolution open. A 1920x1080 input locks
        // the list, while 3840x2160 opens it, as does 3840x1080 by its width alone. A failed read
        // leaves it open too. The lock state of the signal plays no part here.
        ui->cbResolution->setEnabled(!read || signal.width >= 3840 || signal.height >= 2160);
    } else {
        ui->cbResolution->setEnabled(true);
    }
    // Recording and streaming also lock the input source buttons, not only the format lists.
    if (m_services && (m_services->isRecording() || m_services->isStreaming())) {
        for (QWidget* widget : std::initializer_list<QWidget*>{ui->cbDecodeFormat, ui->cbResolution, ui->cbFramerate,
                                                               ui->rbSVideo, ui->rbComponent})
            widget->setEnabled(false);
    }
    // This case locks the three format lists but leaves the input source buttons as they are.
    if (m_services && m_services->isUsingVrrRecord()) {
        for (QComboBox* box : {ui->cbDecodeFormat, ui->cbResolution, ui->cbFramerate})
            box->setEnabled(false);
    }
}

// Locks everything listed here, OK and Cancel included, so the dialog's own buttons cannot close
// it until enableAllUi has run. That method hands the picture controls over to m_colors.
void DialogEditVideoDeviceSetting::disableAllUi()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->cbDevice, ui->edTitle, ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat,
             ui->sliderColorBrightness, ui->sliderColorContrast, ui->sliderColorSaturation, ui->sliderColorHue,
             ui->btnColorAdjustRestore, ui->btnOk, ui->btnCancel, ui->rbSVideo, ui->rbComponent})
        widget->setEnabled(false);
}

// This and the list methods below pass straight on to m_lists, which does the filling. When
// several are called in a row, keep the order used in fillLists: decode format, resolution, frame
// rate.
void DialogEditVideoDeviceSetting::updateRt61DecodeFormatComboBox(int width, int height, int framerate)
{
    m_lists->updateRt61DecodeFormatComboBox(width, height, framerate);
}

void DialogEditVideoDeviceSetting::updateRt61ResolutionComboBox(int width, int height)
{
    m_lists->updateRt61ResolutionComboBox(width, height);
}

void DialogEditVideoDeviceSetting::updateRt61FramerateComboBox() { m_lists->updateRt61FramerateComboBox(); }
void DialogEditVideoDeviceSetting::updateDecodeFormatComboBox() { m_lists->updateDecodeFormatComboBox(); }
void DialogEditVideoDeviceSetting::updateResolutionComboBox() { m_lists->updateResolutionComboBox(); }
void DialogEditVideoDeviceSetting::updateFramerateComboBox() { m_lists->updateFramerateComboBox(); }

// Labels are made and read back by the same m_labels, so convertString2VideoFormat expects text in
// the wording produced here, with the naming set in the constructor.
QString DialogEditVideoDeviceSetting::convertVideoFormat2String(VIDEO_FORMAT format) const
{
    return m_labels.label(format);
}

void DialogEditVideoDeviceSetting::updateVideoFormatDescription(VIDEO_FORMAT format)
{
    ui->textFormatDescription->setText(m_labels.description(format));
}

VIDEO_FORMAT DialogEditVideoDeviceSetting::convertString2VideoFormat(const QString& text) const
{
    return m_labels.fromLabel(text);
}

void DialogEditVideoDeviceSetting::updateFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int frameRate)
{
    m_lists->updateFrameRate(deviceId, format, size, frameRate);
}

// Starts the preview with the whole working copy, so the fields to be applied must be in
// m_editedSource before the call.
void DialogEditVideoDeviceSetting::updateSetting()
{
    if (m_services)
        m_services->startSinglePreview(m_editedSource);
}
