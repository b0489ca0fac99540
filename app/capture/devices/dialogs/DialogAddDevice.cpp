/*
 * Sets up the form in which a capture device is picked and its format, title, colours and effects
 * are chosen. The constructor creates the widgets first and then passes them to helpers for the
 * device list, the format lists, the colours and the signal line, to which many later methods
 * simply forward. What the user picks lands in m_editedSource and, while a source is being edited,
 * goes on to the canvas through m_services, which may be null. The wiring is cut and rebuilt as a
 * whole, so that values set by code need not look like the user's.
 */
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "ui_DialogAddDevice.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceFaceEffectsEditor.h"
#include "devices/KivDeviceController.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDebug>
#include <QIntValidator>
#include <QListView>
#include <QTimer>

DialogAddDevice::DialogAddDevice(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui_DialogAddDevice)
    , m_labels(DeviceDialogRules::kSourceDialogContext, VideoFormatLabels::BgrName::Own)
{
    // The order matters: ui's members point at nothing until setupUi has run in setUpForm, and
    // setUpHelpers copies those pointers, m_colorTab among them, into the helpers.
    setUpForm();
    setUpHelpers();
}

DialogAddDevice::~DialogAddDevice()
{
    // Must come first. It reads ui, and the widgets themselves live on as children of the dialog
    // until the base destructor runs, after the unique_ptr helpers are gone; a signal sent in
    // between would reach slots that use those helpers.
    disconnectAllSignals();
    delete ui;
}

void DialogAddDevice::setUpForm()
{
    ui->setupUi(this);
    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    // A loop over a braced list needs one element type for all its entries, which the cast on the
    // first combo provides. Each new view is a child of its combo and is freed with it.
    for (QComboBox* box : {static_cast<QComboBox*>(ui->cbDevice), ui->cbDecodeFormat, ui->cbResolution,
                           ui->cbFramerate, ui->cbKeyingType, ui->cbBackgroundColor})
        box->setView(new QListView(box));
    for (QLineEdit* edit : {ui->edTitle, ui->edX, ui->edY, ui->edWidth, ui->edHeight, ui->edTransparency,
                            ui->edSmoothRange, ui->edSimilarity, ui->edColorSpill})
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // With a validator set, QLineEdit emits returnPressed only for acceptable text, so Return on
    // 150 or on an empty field does not reach on_edTransparentcyReturnPressed.
    ui->edTransparency->setValidator(new QIntValidator(0, 100, this));
    m_faceEffectTab = ui->tabFaceEffect;
    m_skinFilterTab = ui->tabSkinFilter;
    m_keyingEffectsTab = ui->tabKeyingEffects;
    m_colorTab = ui->tabColor;
    setAttribute(Qt::WA_MouseTracking);
    ui->btnFaceEffectAfro->hide();
    // The Cute row scrolls its own button holder, not the generated container around it.
    QWidget* container = ui->scrollAreaCute->takeWidget();
    // The scroll area must not stretch its content here: the holder keeps the fixed 451 by 61 set
    // below, and a viewport narrower than 451 scrolls over it.
    ui->scrollAreaCute->setWidgetResizable(false);
    ui->scrollAreaCute->setWidget(ui->widgetCute);
    ui->widgetCute->resize(451, 61);
    // takeWidget passed the ownership of the container to this method. It may go only after
    // setWidget has moved widgetCute out of it, since deleting a parent widget deletes its
    // children too.
    delete container;
}

// Collects the form's widgets into plain structs of pointers, so that the helpers work on them
// without knowing the generated form class. m_lists has to exist before m_formats, which is given
// a reference to it, and the editors come last.
void DialogAddDevice::setUpHelpers()
{
    DeviceFormatLists::Widgets lists;
    lists.device = ui->cbDevice;
    lists.decodeFormat = ui->cbDecodeFormat;
    lists.resolution = ui->cbResolution;
    lists.framerate = ui->cbFramerate;
    lists.formatDescription = ui->textFormatDescription;
    lists.inputInfoTitle = ui->textInputSourceInfoTitle;
    lists.inputInfo = ui->textInputSourceInfo;
    lists.bandwidthReminder = ui->textUsb2BandwidthLimitation;
    m_devices = std::make_unique<DeviceChoiceList>(ui->cbDevice, DeviceDialogRules::kSourceDialogContext);
    m_lists = std::make_unique<DeviceFormatLists>(DeviceListPolicy::sourceDialog(), m_labels, lists, m_editedSource);
    // Host is a private base, so the conversion from this dialog is allowed only inside its own
    // members. It is done here because make_unique, which would otherwise have to convert, has no
    // access to that base.
    DeviceFormatChoice::Host& host = *this;
    m_formats = std::make_unique<DeviceFormatChoice>(host, lists, ui->edTitle, m_editedSource, *m_lists, m_labels);
    DeviceColorControls::Widgets colors;
    // Both lists run brightness, contrast, saturation, hue, so the slider and the value label at
    // one index belong together. Keep the two in step when changing either.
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
    // The button named rbComponent serves as the composite choice, the counterpart of S-Video.
    colors.composite = ui->rbComponent;
    colors.tabs = ui->tabWidget;
    colors.colorPage = m_colorTab;
    m_colors = std::make_unique<DeviceColorControls>(colors, 6, QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_COLOR"));
    // These are the same two labels that m_lists received above, so both helpers hold them and the
    // text on screen is whatever was written last.
    m_status = std::make_unique<DeviceSignalStatus>(ui->textInputSourceInfoTitle, ui->textInputSourceInfo, DeviceDialogRules::kSourceDialogContext);
    setUpEditors();
}

// Looks up the device selected in the combo, by the id stored as the item's data. It can differ
// from editedDevice(), which goes by the id in the working copy. Without services both return a
// default-constructed device, so callers need no null check of their own.
KivGstVideoDevice DialogAddDevice::shownDevice()
{
    return m_services ? m_services->videoDevice(ui->cbDevice->currentData().toString()) : KivGstVideoDevice();
}

KivGstVideoDevice DialogAddDevice::editedDevice()
{
    return m_services ? m_services->videoDevice(m_editedSource.deviceId) : KivGstVideoDevice();
}

void DialogAddDevice::setFaceEffectTab()
{
    // The index counts from 0, so this is the fourth tab of those present at the time of the call;
    // it moves if a tab before it is taken out.
    ui->tabWidget->setCurrentIndex(3);
}

// The null receiver and null slot act as wildcards, so each call drops whatever is attached to
// that signal. It may be called when nothing is connected, but m_effects must already exist, as
// its button group is read here. A signal newly wired in connectEditingSignals or
// connectWidgetSignals needs its counterpart here, or each rewiring adds one more call of its
// slot.
void DialogAddDevice::disconnectAllSignals()
{
    // Every connection of these signals goes, the form's own among them (Cancel's close, the
    // crop reset connected by name), so that each reaches only the dialog's slot once rewired.
    for (QComboBox* box : {static_cast<QComboBox*>(ui->cbDevice), ui->cbDecodeFormat, ui->cbResolution,
                           ui->cbFramerate, ui->cbKeyingType, ui->cbBackgroundColor})
        disconnect(box, &QComboBox::currentIndexChanged, nullptr, nullptr);
    disconnect(ui->edTitle, &QLineEdit::textChanged, nullptr, nullptr);
    for (QSlider* slider : {ui->sliderX, ui->sliderY, ui->sliderWidth, ui->sliderHeight, ui->sliderTransparency,
                            ui->sliderSmoothRange, ui->sliderSimilarity, ui->sliderColorSpill, ui->sliderColorBrightness,
                            ui->sliderColorContrast, ui->sliderColorSaturation, ui->sliderColorHue, ui->sliderFlugency,
                            ui->sliderSkinFilterSofteningSkin, ui->sliderSkinFilterWhitening})
        disconnect(slider, &QSlider::valueChanged, nullptr, nullptr);
    for (QLineEdit* edit : {ui->edX, ui->edY, ui->edWidth, ui->edHeight, ui->edTransparency, ui->edSmoothRange,
                            ui->edSimilarity, ui->edColorSpill, ui->edFlugency})
        disconnect(edit, &QLineEdit::returnPressed, nullptr, nullptr);
    // The face-effect buttons keep their group's own connections; only the group's signal goes.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui->btnCropReset, ui->btnRotateLeft, ui->btnRotateRight, ui->btnRotateHorizontal, ui->btnRotateVertical,
             ui->btnRotateReset, ui->btnOk, ui->btnCancel, ui->btnBackgroundColor, ui->btnCaptureImage,
             ui->btnKeyingEffectsReset, ui->radioButtonAutoRange, ui->radioButtonStandardRange,
             ui->radioButtonFullRange, ui->btnColorRangeReset, ui->btnColorAdjustRestore, ui->cbSkinFilterEnable,
             ui->btnSkinFilterReset, ui->rbSVideo, ui->rbComponent})
        disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    disconnect(ui->btnSkinFilterCompare, &QAbstractButton::pressed, nullptr, nullptr);
    disconnect(ui->btnSkinFilterCompare, &QAbstractButton::released, nullptr, nullptr);
    disconnect(m_effects->effectGroup(), &QButtonGroup::idClicked, nullptr, nullptr);
    // The services' signal is cut by its stored handle, which leaves other receivers of that
    // signal alone. as_const keeps the loop from detaching the shared Qt list.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    // Without this, dead handles would pile up with each rewiring.
    m_connections.clear();
}

// Can be called repeatedly: it begins by cutting everything, so after two calls in a row a slider
// step still runs its slot once, not twice.
void DialogAddDevice::connectAllSignals()
{
    disconnectAllSignals();
    using Self = DialogAddDevice;
    connect(ui->cbDevice, &QComboBox::currentIndexChanged, this, &Self::on_cbDeviceCurrentIndexChanged);
    connect(ui->edTitle, &QLineEdit::textChanged, this, &Self::slTitleChange);
    // The format combos go through the same function that the Host interface offers for rewiring a
    // single list, so their slots are chosen in one place.
    for (QComboBox* list : {ui->cbDecodeFormat, ui->cbResolution, ui->cbFramerate})
        reconnectFormatList(list);
    connectEditingSignals();
    connectWidgetSignals();
    const KivGstVideoDevice device = shownDevice();
    // Decided anew at each rewiring, for the device shown at that moment. The null check comes
    // first, so without services the panel is hidden and the facade is not touched.
    ui->widgetVideoInputSourceType->setVisible(
        m_services && m_services->facade().isSupportVideoInputSourceType(device.getPath(), device.product));
    if (m_services)
        m_connections << connect(m_services.get(), &DeviceDialogServices::inputStatesUpdated, this,
                                 &Self::on_updateInputSignalStatus);
}

// Wires the title-independent placement and keying controls together with OK and Cancel. Sliders
// act on each change of value, while the number fields act only on Return, so half-typed numbers
// are not applied.
void DialogAddDevice::connectEditingSignals()
{
    using Self = DialogAddDevice;
    connect(ui->sliderX, &QSlider::valueChanged, this, &Self::slXChange);
    connect(ui->sliderY, &QSlider::valueChanged, this, &Self::slYChange);
    connect(ui->sliderWidth, &QSlider::valueChanged, this, &Self::slWidthChange);
    connect(ui->sliderHeight, &QSlider::valueChanged, this, &Self::slHeightChange);
    connect(ui->edX, &QLineEdit::returnPressed, this, &Self::on_edXReturnPressed);
    connect(ui->edY, &QLineEdit::returnPressed, this, &Self::on_edYReturnPressed);
    connect(ui->edWidth, &QLineEdit::returnPressed, this, &Self::on_edWidthReturnPressed);
    connect(ui->edHeight, &QLineEdit::returnPressed, this, &Self::on_edHeightReturnPressed);
    connect(ui->sliderTransparency, &QSlider::valueChanged, this, &Self::slTransparentcyChange);
    connect(ui->edTransparency, &QLineEdit::returnPressed, this, &Self::on_edTransparentcyReturnPressed);
    connect(ui->btnCropReset, &QPushButton::clicked, this, &Self::on_btnCropReset_clicked);
    connect(ui->btnRotateLeft, &QPushButton::clicked, this, &Self::on_btnRotateLeftClicked);
    connect(ui->btnRotateRight, &QPushButton::clicked, this, &Self::on_btnRotateRightClicked);
    connect(ui->btnRotateHorizontal, &QPushButton::clicked, this, &Self::on_btnRotateHorizontalClicked);
    connect(ui->btnRotateVertical, &QPushButton::clicked, this, &Self::on_btnRotateVerticalClicked);
    connect(ui->btnRotateReset, &QPushButton::clicked, this, &Self::on_btnRotateResetClicked);
    connect(ui->btnOk, &QPushButton::clicked, this, &Self::on_btnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &Self::on_btnCancelClicked);
    connect(ui->cbKeyingType, &QComboBox::currentIndexChanged, this, &Self::on_cbKeyingTypeCurrentIndexChanged);
    connect(ui->cbBackgroundColor, &QComboBox::currentIndexChanged, this,
            &Self::on_cbBackgroundColorCurrentIndexChanged);
    connect(ui->btnBackgroundColor, &QPushButton::clicked, this, &Self::on_btnBackgroundColorClicked);
    connect(ui->btnCaptureImage, &QPushButton::clicked, this, &Self::on_btnCaptureImageClicked);
    connect(ui->sliderSmoothRange, &QSlider::valueChanged, this, &Self::on_sliderSmoothRangeChanged);
    connect(ui->sliderSimilarity, &QSlider::valueChanged, this, &Self::on_sliderSimilarityChanged);
    connect(ui->sliderColorSpill, &QSlider::valueChanged, this, &Self::on_sliderColorSpillChanged);
    connect(ui->edSmoothRange, &QLineEdit::returnPressed, this, &Self::on_edSmoothRangeReturnPressed);
    connect(ui->edSimilarity, &QLineEdit::returnPressed, this, &Self::on_edSimilarityReturnPressed);
    connect(ui->edColorSpill, &QLineEdit::returnPressed, this, &Self::on_edColorSpillReturnPressed);
    connect(ui->btnKeyingEffectsReset, &QPushButton::clicked, this, &Self::on_btnKeyingEffectsResetClicked);
}

// Wires colours, face effects, skin filter and the video input choice. The buttons use clicked,
// which setChecked does not emit, but a slider's valueChanged also fires on setValue. Code that
// fills the sliders therefore has to cut the connections first if its values are not to count as
// user changes.
void DialogAddDevice::connectWidgetSignals()
{
    using Self = DialogAddDevice;
    connect(ui->radioButtonAutoRange, &QRadioButton::clicked, this, &Self::on_radioButtonAutoRangeClicked);
    connect(ui->radioButtonStandardRange, &QRadioButton::clicked, this, &Self::on_radioButtonStandardRangeClicked);
    connect(ui->radioButtonFullRange, &QRadioButton::clicked, this, &Self::on_radioButtonFullRangeClicked);
    connect(ui->btnColorRangeReset, &QPushButton::clicked, this, &Self::on_btnColorRangeResetClicked);
    connect(ui->sliderColorBrightness, &QSlider::valueChanged, this, &Self::onColorBrightnessValueChanged);
    connect(ui->sliderColorContrast, &QSlider::valueChanged, this, &Self::onColorContrastValueChanged);
    connect(ui->sliderColorSaturation, &QSlider::valueChanged, this, &Self::onColorSaturationValueChanged);
    connect(ui->sliderColorHue, &QSlider::valueChanged, this, &Self::onColorHueValueChanged);
    connect(ui->btnColorAdjustRestore, &QPushButton::clicked, this, &Self::onColorAdjustRestore);
    connect(ui->sliderFlugency, &QSlider::valueChanged, this, &Self::slFlugencyChange);
    connect(ui->edFlugency, &QLineEdit::returnPressed, this, &Self::on_edFlugencyReturnPressed);
    connect(m_effects->effectGroup(), &QButtonGroup::idClicked, this, &Self::onFaceEffectTypeClicked);
    connect(ui->cbSkinFilterEnable, &QCheckBox::clicked, this, &Self::onSkinFilterEnableChecked);
    connect(ui->sliderSkinFilterSofteningSkin, &QSlider::valueChanged, this,
            &Self::onSkinFilterSofteningSkinValueChanged);
    connect(ui->sliderSkinFilterWhitening, &QSlider::valueChanged, this, &Self::onSkinFilterWhiteningValueChanged);
    // Press and release are wired separately, so that the comparison can follow how long the
    // button is held down.
    connect(ui->btnSkinFilterCompare, &QPushButton::pressed, this, &Self::onSkinFilterComparePressed);
    connect(ui->btnSkinFilterCompare, &QPushButton::released, this, &Self::onSkinFilterCompareReleased);
    connect(ui->btnSkinFilterReset, &QPushButton::clicked, this, &Self::onSkinFilterResetClicked);
    connect(ui->rbSVideo, &QRadioButton::clicked, this, &Self::on_rbSVideoClicked);
    connect(ui->rbComponent, &QRadioButton::clicked, this, &Self::on_rbComponentClicked);
}

// This and the following list updates are carried out by m_lists on the combos it received in
// setUpHelpers. The RT61 variants that take a size or rate are told it by the caller.
void DialogAddDevice::updateDecodeFormatComboBox() { m_lists->updateDecodeFormatComboBox(); }

void DialogAddDevice::updateRt61DecodeFormatComboBox(int width, int height, int frameRate)
{
    m_lists->updateRt61DecodeFormatComboBox(width, height, frameRate);
}

void DialogAddDevice::updateRt61FramerateComboBox() { m_lists->updateRt61FramerateComboBox(); }

void DialogAddDevice::updateRt61ResolutionComboBox(int width, int height)
{
    m_lists->updateRt61ResolutionComboBox(width, height);
}

void DialogAddDevice::updateResolutionComboBox() { m_lists->updateResolutionComboBox(); }
void DialogAddDevice::updateFramerateComboBox() { m_lists->updateFramerateComboBox(); }

void DialogAddDevice::updateFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int frameRate)
{
    // Without services the device id cannot be resolved, so the call logs the failure and leaves
    // the rate list as it is.
    if (!m_services) {
        qCritical() << Q_FUNC_INFO << "device not found!";
        return;
    }
    m_lists->updateFrameRate(deviceId, format, size, frameRate);
}

// Goes through the same label table as convertString2VideoFormat, so text and format are matched
// by one set of names.
QString DialogAddDevice::convertVideoFormat2String(VIDEO_FORMAT format) const { return m_labels.label(format); }

VIDEO_FORMAT DialogAddDevice::convertString2VideoFormat(const QString& text) const
{
    return m_labels.fromLabel(text);
}

void DialogAddDevice::updateVideoFormatDescription(VIDEO_FORMAT format) { m_formats->showDescription(format); }

void DialogAddDevice::addDeviceItem(QString name)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_devices->add(name);
}

// Requires a current text in all three format lists, a selected device and a title. With full
// lists and the title "Cam" but a device index of -1, OK stays disabled. DeviceFormatChoice can
// ask for this check too, through the Host interface.
void DialogAddDevice::refreshOkButton()
{
    const bool listed = !ui->cbDecodeFormat->currentText().isEmpty() && !ui->cbResolution->currentText().isEmpty()
        && !ui->cbFramerate->currentText().isEmpty();
    // Without a chosen device there is nothing to add, whatever the lists still show.
    const bool chosen = ui->cbDevice->currentIndex() >= 0;
    ui->btnOk->setEnabled(listed && chosen && !ui->edTitle->text().isEmpty());
}

// Handles each keystroke in the title field. An empty title disables OK and goes no further, so
// the working copy keeps the last non-empty one: deleting "Cam" letter by letter leaves "C" there
// and, while editing, on the canvas.
void DialogAddDevice::slTitleChange(QString title)
{
    m_isChangeTitle = true;
    if (title.isEmpty()) {
        ui->btnOk->setEnabled(false);
        return;
    }
    m_editedSource.title = title;
    refreshOkButton();
    // Only the title changes: the capture format stays what the source runs with, whatever the
    // lists show (an RT61 without a locked signal lists nothing).
    if (!m_isAddNewPip && m_services)
        m_services->editAVSource(m_editedSource);
}

// Copies what the three format lists show into the working copy and, while editing, applies it to
// the running source. A list without a selection leaves its part of the format untouched.
void DialogAddDevice::updateCurrentSetting()
{
    // Remembered here and put back at the end, so that the boxes finish as they began, whatever
    // the service calls cause in between.
    const bool decodeEnabled = ui->cbDecodeFormat->isEnabled();
    const bool resolutionEnabled = ui->cbResolution->isEnabled();
    const bool framerateEnabled = ui->cbFramerate->isEnabled();
    // An empty list keeps the format: format 0 would re-create the running source in YUY2.
    if (ui->cbDecodeFormat->currentData().isValid())
        m_editedSource.deviceSourceFormat = ui->cbDecodeFormat->currentData().toInt();
    // Each entry carries width and height as two strings: "1920" and "1080" give 1920 by 1080.
    // Without a selection the list is empty, its size is 0 and the old values stay.
    const QStringList size = ui->cbResolution->currentData().toStringList();
    if (size.size() == 2) {
        m_editedSource.deviceSourceWidth = size.at(0).toInt();
        m_editedSource.deviceSourceHeight = size.at(1).toInt();
    }
    // The rate is a fraction, numerator first: "30000" and "1001" stand for about 29.97 frames per
    // second. Keeping both parts avoids rounding.
    const QStringList rate = ui->cbFramerate->currentData().toStringList();
    if (rate.size() == 2) {
        m_editedSource.deviceSourceFpsN = rate.at(0).toInt();
        m_editedSource.deviceSourceFpsD = rate.at(1).toInt();
    }
    qDebug() << Q_FUNC_INFO << m_editedSource.deviceId << m_editedSource.deviceSourceWidth
             << m_editedSource.deviceSourceHeight << m_editedSource.deviceSourceFormat
             << m_editedSource.deviceSourceFpsN << m_editedSource.deviceSourceFpsD;
    // While adding there is no source on the canvas to change yet, so the working copy alone is
    // updated.
    if (!m_isAddNewPip && m_services) {
        m_services->editAVSource(m_editedSource);
        // A source made anew for another format gets the effect and filter the record holds.
        m_services->editFaceEffect(m_editedSource);
        m_services->editSkinFilter(m_editedSource);
    }
    ui->cbDecodeFormat->setEnabled(decodeEnabled);
    ui->cbResolution->setEnabled(resolutionEnabled);
    ui->cbFramerate->setEnabled(framerateEnabled);
}
