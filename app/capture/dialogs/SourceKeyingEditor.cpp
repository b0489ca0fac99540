/*
 * Edits the chroma key settings of a source record: on or off, the key colour, and three numeric
 * values that each have a slider and a text box. load shows the record without applying it, and
 * connectControls then lets changes flow from a control to the record and on to the apply
 * callback. For a custom colour, a frame is captured and shown on a button, and a click on it
 * takes the colour under the pointer. While that frame is in use, a timer swaps the application's
 * cursor as the pointer enters and leaves it. The cursor and the timer must be given back when
 * sampling ends.
 */
#include "capture/dialogs/SourceKeyingEditor.h"

#include "media/KivMediaController.h"
#include "platform/KivRuntimeFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Indexed directly by the colour combo box's item, so the order here must match the items: red,
// green, blue.
const QColor kPresetColours[] = {QColor(255, 0, 0), QColor(0, 177, 64), QColor(0, 0, 255)};
// The pointer is checked ten times a second, so the cursor may change up to a tenth of a second
// late.
constexpr int kTrackingPeriodMs = 100;
// Deliberately wider than the sliders. QLineEdit emits returnPressed only for text its validator
// accepts, so a validator as narrow as the slider would swallow Return on 150 instead of letting
// it be bounded to 100.
constexpr int kBoxLimit = 99999;
// The pixel of the cursor picture that counts as the pointer position.
const QPoint kEyedropperHotSpot(5, 30);

// A value box's text as a decimal integer, 0 when it is none.
int keyingNumber(const QLineEdit* box)
{
    return box->text().toInt(nullptr, 10);
}

// The captured frame goes to a private folder: the runtime folder when there is one.
QString samplerFolderTemplate()
{
    const QString base = KivRuntimeFolder::path();
    // QTemporaryDir replaces the trailing XXXXXX with random characters, so two captures do not
    // share a folder.
    return (base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/sampler-XXXXXX");
}

} // namespace

// The record is held by reference and must outlive the editor.
SourceKeyingEditor::SourceKeyingEditor(QWidget* form, AVSource& working, Apply apply, QObject* parent)
    : QObject(parent)
    , m_working(working)
    , m_apply(std::move(apply))
{
    const auto slider = [form](const char* name) { return form->findChild<QSlider*>(QLatin1String(name)); };
    const auto box = [form](const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); };
    const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); };
    // Each row ties together a slider, its box, the record's field, the controller's range query,
    // the range used when that query fails, and a name for the log. The loops below work on these
    // rows through member pointers, so they need no code for a particular value.
    m_values[VALUE_SMOOTH_RANGE] = {slider("sliderSmoothRange"), box("edSmoothRange"), &AVSource::smoothRange,
                                    &KivMediaController::getSmoothRangeSettingOfChromaKey, {0, 100, 15, 1},
                                    "Smooth Range:"};
    m_values[VALUE_SIMILARITY] = {slider("sliderSimilarity"), box("edSimilarity"), &AVSource::similarity,
                                  &KivMediaController::getSimilaritySettingOfChromaKey, {0, 200, 50, 1},
                                  "Similarity:"};
    m_values[VALUE_COLOR_SPILL] = {slider("sliderColorSpill"), box("edColorSpill"), &AVSource::colorSpill,
                                   &KivMediaController::getColorSpillSettingOfChromaKey, {0, 100, 60, 1},
                                   "Color Spill:"};
    for (const Value& value : m_values)
        Q_ASSERT(value.slider && value.edit);
    m_cbKeyingType = form->findChild<QComboBox*>(QStringLiteral("cbKeyingType"));
    m_cbBackgroundColor = form->findChild<QComboBox*>(QStringLiteral("cbBackgroundColor"));
    m_labelColor = form->findChild<QLabel*>(QStringLiteral("labelColor"));
    m_btnBackgroundColor = button("btnBackgroundColor");
    m_btnCaptureImage = button("btnCaptureImage");
    m_btnKeyingEffectsReset = button("btnKeyingEffectsReset");
    Q_ASSERT(m_cbKeyingType && m_cbBackgroundColor && m_labelColor && m_btnBackgroundColor && m_btnCaptureImage &&
             m_btnKeyingEffectsReset);
    // A dialog closed by Escape or by a device change hides its form before it goes.
    form->installEventFilter(this);
}

SourceKeyingEditor::~SourceKeyingEditor()
{
    // Without this, an override cursor still held would stay on the whole application after the
    // editor is gone.
    stopTracking();
}

bool SourceKeyingEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class's answer lets the form handle its own hiding as
    // usual.
    if (event->type() == QEvent::Hide)
        releaseSamplerCursor();
    return QObject::eventFilter(watched, event);
}

int SourceKeyingEditor::colourItemOf(const QColor& colour)
{
    // The first channel that is not zero decides. The green preset (0, 177, 64) has no red and so
    // gives green, before its blue of 64 is looked at. Black, or an invalid colour, reaches the
    // end and gives custom.
    if (colour.red() != 0)
        return COLOUR_RED;
    if (colour.green() != 0)
        return COLOUR_GREEN;
    if (colour.blue() != 0)
        return COLOUR_BLUE;
    return COLOUR_CUSTOM;
}

QColor SourceKeyingEditor::presetColour(int item)
{
    // The bounds check keeps the custom item, and an index of -1 from an empty combo box, from
    // reading outside the array; both give an invalid colour.
    return item >= COLOUR_RED && item <= COLOUR_BLUE ? kPresetColours[item] : QColor();
}

QString SourceKeyingEditor::swatchStyle(const QColor& colour)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QCursor SourceKeyingEditor::eyedropperCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/images/cur_eyedropper.cur")), kEyedropperHotSpot.x(),
                   kEyedropperHotSpot.y());
}

SourceKeyingEditor::Range SourceKeyingEditor::rangeOf(const Value& value) const
{
    Range range;
    // The controller fills all four numbers through the row's member pointer. Without a
    // controller, or when it reports failure, whatever it may have written is dropped and the
    // row's own range is used.
    if (m_controller &&
        (m_controller->*value.rangeOf)(range.minimum, range.maximum, range.defaultValue, range.step))
        return range;
    return value.fallback;
}

void SourceKeyingEditor::setRangeQuietly(const Value& value, const Range& range)
{
    // Narrowing the range can move the slider, and the valueChanged from that would overwrite the
    // record and apply it.
    const QSignalBlocker hold(value.slider);
    value.slider->setRange(range.minimum, range.maximum);
    value.slider->setSingleStep(range.step);
    // Any typed number is taken; Return bounds it to the slider's range.
    value.edit->setValidator(new QIntValidator(-kBoxLimit, kBoxLimit, value.edit));
}

void SourceKeyingEditor::load()
{
    const bool on = m_working.isKeyingEffects;
    {
        // With the signals held back the index handlers do not run, so loading applies nothing.
        // The work they would do on the other controls is done by hand below.
        const QSignalBlocker holdType(m_cbKeyingType);
        const QSignalBlocker holdColour(m_cbBackgroundColor);
        m_cbKeyingType->setCurrentIndex(on ? 1 : 0);
        m_cbBackgroundColor->setCurrentIndex(colourItemOf(m_working.backgroundColor));
    }
    enableKeyingControls(on);
    // Choosing a colour from a frame is offered for the custom item only; the presets need neither
    // button.
    const bool custom = m_cbBackgroundColor->currentIndex() == COLOUR_CUSTOM;
    m_btnBackgroundColor->setEnabled(custom);
    m_btnCaptureImage->setVisible(custom);
    for (const Value& value : m_values) {
        setRangeQuietly(value, rangeOf(value));
        // setRangeQuietly releases its own blocker on return, so setting the value needs another
        // one.
        const QSignalBlocker hold(value.slider);
        value.slider->setValue(m_working.*value.field);
        value.edit->setText(QString::number(m_working.*value.field));
    }
    m_labelColor->setStyleSheet(swatchStyle(m_working.backgroundColor));
}

void SourceKeyingEditor::connectControls()
{
    connect(m_cbKeyingType, &QComboBox::currentIndexChanged, this,
            &SourceKeyingEditor::on_cbKeyingTypeCurrentIndexChanged);
    connect(m_cbBackgroundColor, &QComboBox::currentIndexChanged, this,
            &SourceKeyingEditor::on_cbBackgroundColorCurrentIndexChanged);
    connect(m_btnBackgroundColor, &QPushButton::clicked, this, &SourceKeyingEditor::on_btnBackgroundColorClicked);
    connect(m_btnCaptureImage, &QPushButton::clicked, this, &SourceKeyingEditor::on_btnCaptureImageClicked);
    connect(m_btnKeyingEffectsReset, &QPushButton::clicked, this,
            &SourceKeyingEditor::on_btnKeyingEffectsResetClicked);
    // Pairs each value with its own two slots, because the signals do not say which value they
    // belong to. The rows hold references into m_values and are used just within this method.
    const struct {
        const Value& value;
        void (SourceKeyingEditor::*moved)(int);
        void (SourceKeyingEditor::*returned)();
    } values[] = {{m_values[VALUE_SMOOTH_RANGE], &SourceKeyingEditor::on_sliderSmoothRangeChanged,
                   &SourceKeyingEditor::on_edSmoothRangeReturnPressed},
                  {m_values[VALUE_SIMILARITY], &SourceKeyingEditor::on_sliderSimilarityChanged,
                   &SourceKeyingEditor::on_edSimilarityReturnPressed},
                  {m_values[VALUE_COLOR_SPILL], &SourceKeyingEditor::on_sliderColorSpillChanged,
                   &SourceKeyingEditor::on_edColorSpillReturnPressed}};
    for (const auto& entry : values) {
        connect(entry.value.slider, &QSlider::valueChanged, this, entry.moved);
        connect(entry.value.edit, &QLineEdit::returnPressed, this, entry.returned);
    }
}

// Stops the controls from reaching this editor but leaves a running timer and a held cursor alone;
// stopTracking deals with those.
void SourceKeyingEditor::disconnectControls()
{
    for (QObject* control : std::initializer_list<QObject*>{m_cbKeyingType, m_cbBackgroundColor, m_btnBackgroundColor,
                                                            m_btnCaptureImage, m_btnKeyingEffectsReset})
        disconnect(control, nullptr, this, nullptr);
    for (const Value& value : m_values) {
        disconnect(value.slider, nullptr, this, nullptr);
        disconnect(value.edit, nullptr, this, nullptr);
    }
}

void SourceKeyingEditor::apply()
{
    if (m_apply)
        m_apply();
}

void SourceKeyingEditor::enableKeyingControls(bool on)
{
    // The two colour sampling buttons are left out on purpose: they follow the chosen colour item,
    // not the keying switch.
    m_cbBackgroundColor->setEnabled(on);
    for (const Value& value : m_values) {
        value.slider->setEnabled(on);
        value.edit->setEnabled(on);
    }
    m_btnKeyingEffectsReset->setEnabled(on);
}

void SourceKeyingEditor::on_cbKeyingTypeCurrentIndexChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    // Any item other than the first counts as on.
    m_working.isKeyingEffects = index != 0;
    enableKeyingControls(m_working.isKeyingEffects);
    apply();
}

void SourceKeyingEditor::stopTracking()
{
    // Comes before the timer check, so the cursor is given back even when no timer exists.
    releaseSamplerCursor();
    if (!m_trackingTimer)
        return;
    m_trackingTimer->stop();
    // Deleting the timer also clears the guarded pointer. isTracking and the next capture rely on
    // that null to know that no timer runs.
    delete m_trackingTimer.data();
}

void SourceKeyingEditor::on_cbBackgroundColorCurrentIndexChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    // Items after blue are custom. In that case the record keeps its previous key colour until a
    // pixel is picked.
    const bool custom = index > COLOUR_BLUE;
    if (!custom) {
        m_working.backgroundColor = presetColour(index);
        m_btnBackgroundColor->setEnabled(false);
        m_btnCaptureImage->hide();
        stopTracking();
    } else {
        m_btnBackgroundColor->setEnabled(true);
        // Removes the picture of an earlier capture, so the button starts out blank.
        m_btnCaptureImage->setIcon(QIcon());
        m_btnCaptureImage->show();
    }
    for (const Value& value : m_values) {
        const Range range = rangeOf(value);
        qDebug() << value.name << "get range:" << range.minimum << range.maximum << "get default value:"
                 << range.defaultValue << "current value:" << m_working.*value.field;
        setRangeQuietly(value, range);
        int& field = m_working.*value.field;
        // A value outside the range goes to the default, not to the nearest bound. With a range of
        // 0 to 100 and a default of 15, a stored 130 becomes 15 here, while typing 130 and
        // pressing Return gives 100.
        if (field < range.minimum || field > range.maximum)
            field = range.defaultValue;
        qDebug() << value.name << "set value:" << field;
        // The blockers keep the three sliders from applying one by one; the call at the end
        // applies everything together.
        const QSignalBlocker hold(value.slider);
        value.slider->setValue(field);
        const QSignalBlocker holdEdit(value.edit);
        value.edit->setText(QString::number(field));
    }
    // The transparent swatch shows that no custom colour has been picked yet.
    m_labelColor->setStyleSheet(custom ? QStringLiteral("background-color: transparent;")
                                       : swatchStyle(m_working.backgroundColor));
    qDebug() << Q_FUNC_INFO << m_labelColor->styleSheet();
    apply();
}

// The frame lands in a private folder that goes with its file when the handler returns.
void SourceKeyingEditor::on_btnBackgroundColorClicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    QTemporaryDir folder(samplerFolderTemplate());
    if (!folder.isValid()) {
        qCritical() << Q_FUNC_INFO << "no private folder for the captured frame:" << folder.errorString();
        return;
    }
    qDebug() << "temporary path" << folder.path();
    const QString path = folder.filePath(QStringLiteral("temp.png"));
    // On a failure here or in the load below, the handler returns before touching the button, the
    // kept image or the timer, so an earlier capture stays usable.
    if (!m_capture || !m_capture(m_working.srcId, path)) {
        qCritical() << Q_FUNC_INFO << "source id" << m_working.srcId << "capture video image failed!";
        return;
    }
    QPixmap frame;
    if (!frame.load(path)) {
        qDebug() << "load path" << path << "failed!";
        return;
    }
    // The frame is stretched to exactly the button's size, so a position on the button is also a
    // position in the image. If a 1920 by 1080 frame is shown on a 320 by 180 button, a click at
    // (100, 50) reads image pixel (100, 50), which stands for (600, 300) in the frame. The fast
    // transformation does not blend neighbouring pixels, so a picked colour is one that occurs in
    // the frame.
    const QPixmap scaled = frame.scaled(m_btnCaptureImage->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_keyingImage = scaled.toImage();
    m_btnCaptureImage->setIcon(QIcon(scaled));
    m_btnCaptureImage->setIconSize(scaled.size());
    // Fixing the size keeps layout changes from breaking the match between button and image
    // positions.
    m_btnCaptureImage->setFixedSize(scaled.size());
    if (!m_keyingImage.isNull() && m_keyingImage.valid(10, 10))
        qDebug() << "color:" << m_keyingImage.pixelColor(10, 10);
    // A repeated capture replaces the picture but goes on with the timer already running.
    if (!m_trackingTimer) {
        m_trackingTimer = new QTimer(this);
        connect(m_trackingTimer, &QTimer::timeout, this, &SourceKeyingEditor::onTrackingMouseEvent);
        m_trackingTimer->start(kTrackingPeriodMs);
    }
    apply();
}

void SourceKeyingEditor::on_btnCaptureImageClicked()
{
    const QPoint point = m_btnCaptureImage->mapFromGlobal(QCursor::pos());
    // A click can also come from the keyboard, with the pointer somewhere else. Then, or before
    // any capture, the key colour stays as it is.
    if (m_keyingImage.isNull() || !m_keyingImage.valid(point)) {
        qDebug() << Q_FUNC_INFO << "no captured frame under the pointer" << point;
        return;
    }
    const QColor picked = m_keyingImage.pixelColor(point);
    // Built again from red, green and blue alone, so any transparency in the frame is dropped.
    m_working.backgroundColor = QColor(picked.red(), picked.green(), picked.blue());
    m_labelColor->setStyleSheet(swatchStyle(m_working.backgroundColor));
    apply();
}

bool SourceKeyingEditor::isInsideImage(QPoint point) const
{
    // The comparisons with 0 are strict, so the top row and left column count as outside. That
    // makes (0, 0), the position set by releaseSamplerCursor, an outside position, and the next
    // check over the frame is seen as an entry.
    return point.x() > 0 && point.x() < m_btnCaptureImage->width() && point.y() > 0 &&
           point.y() < m_btnCaptureImage->height();
}

// The cursor changes only on entering and leaving the captured frame.
void SourceKeyingEditor::onTrackingMouseEvent()
{
    // The timer may still fire while the button is hidden, and the cursor must not change for a
    // picture nobody sees.
    if (m_btnCaptureImage->isHidden())
        return;
    const QPoint point = m_btnCaptureImage->mapFromGlobal(QCursor::pos());
    const bool wasInside = isInsideImage(m_lastCursorPos);
    if (isInsideImage(point)) {
        // The last position is left at the point of entry. It is still inside, which is what the
        // next check needs to know.
        if (wasInside)
            return;
        qDebug() << "set Override Cursor";
        setSamplerCursor(eyedropperCursor());
        m_lastCursorPos = point;
        return;
    }
    if (wasInside) {
        qDebug() << "restore Override Cursor";
        // Leaving the frame swaps the eyedropper for an arrow but keeps the override, which ends
        // only in releaseSamplerCursor.
        setSamplerCursor(QCursor(Qt::ArrowCursor));
    }
    m_lastCursorPos = point;
}

// The sampler holds one override cursor of the application's and replaces it, so that taking it
// away once gives the application its own cursors back.
void SourceKeyingEditor::setSamplerCursor(const QCursor& cursor)
{
    // Qt keeps override cursors on a stack. Setting a second one would need a second restore, so
    // once one is held the top entry is replaced instead.
    if (m_ownsOverrideCursor) {
        QApplication::changeOverrideCursor(cursor);
        return;
    }
    QApplication::setOverrideCursor(cursor);
    m_ownsOverrideCursor = true;
}

void SourceKeyingEditor::releaseSamplerCursor()
{
    // Forgetting the position makes the next check over the frame count as an entry, so the
    // eyedropper is set again.
    m_lastCursorPos = QPoint(0, 0);
    // Restoring without owning an entry would take away an override cursor set by another part of
    // the application.
    if (!m_ownsOverrideCursor)
        return;
    QApplication::restoreOverrideCursor();
    m_ownsOverrideCursor = false;
}

void SourceKeyingEditor::sliderMoved(ValueIndex index, int value)
{
    qDebug() << Q_FUNC_INFO << "Entry" << m_values[index].name << value;
    const Value& entry = m_values[index];
    m_working.*entry.field = value;
    // The box is being updated to follow the slider, so its own signals are held back meanwhile.
    const QSignalBlocker hold(entry.edit);
    entry.edit->setText(QString::number(value));
    apply();
}

void SourceKeyingEditor::returnPressed(ValueIndex index)
{
    const Value& entry = m_values[index];
    qDebug() << Q_FUNC_INFO << "Entry" << entry.name << entry.edit->text();
    // With the slider held back, the setValue below does not run sliderMoved, and the change is
    // applied once.
    const QSignalBlocker holdSlider(entry.slider);
    const QSignalBlocker holdEdit(entry.edit);
    const int typed = keyingNumber(entry.edit);
    // With a range of 0 to 100, a typed 150 becomes 100 and the box is rewritten, while a typed 40
    // is stored and the text stays as the user wrote it.
    const int value = qBound(entry.slider->minimum(), typed, entry.slider->maximum());
    m_working.*entry.field = value;
    if (value != typed)
        entry.edit->setText(QString::number(value));
    entry.slider->setValue(value);
    apply();
}

void SourceKeyingEditor::on_sliderSmoothRangeChanged(int value)
{
    sliderMoved(VALUE_SMOOTH_RANGE, value);
}

void SourceKeyingEditor::on_edSmoothRangeReturnPressed()
{
    returnPressed(VALUE_SMOOTH_RANGE);
}

void SourceKeyingEditor::on_sliderSimilarityChanged(int value)
{
    sliderMoved(VALUE_SIMILARITY, value);
}

void SourceKeyingEditor::on_edSimilarityReturnPressed()
{
    returnPressed(VALUE_SIMILARITY);
}

void SourceKeyingEditor::on_sliderColorSpillChanged(int value)
{
    sliderMoved(VALUE_COLOR_SPILL, value);
}

void SourceKeyingEditor::on_edColorSpillReturnPressed()
{
    returnPressed(VALUE_COLOR_SPILL);
}

// Keying off, green, and the engine's defaults; applied once at the end.
void SourceKeyingEditor::on_btnKeyingEffectsResetClicked()
{
    qDebug() << Q_FUNC_INFO;
    // Both combo boxes stay blocked to the end, so their handlers do not apply halfway through.
    // What they would do to the buttons, the timer and the swatch is repeated here.
    const QSignalBlocker holdType(m_cbKeyingType);
    const QSignalBlocker holdColour(m_cbBackgroundColor);
    m_working.isKeyingEffects = false;
    m_cbKeyingType->setCurrentIndex(0);
    m_working.backgroundColor = presetColour(COLOUR_GREEN);
    m_cbBackgroundColor->setCurrentIndex(COLOUR_GREEN);
    m_btnBackgroundColor->setEnabled(false);
    m_btnCaptureImage->hide();
    // Sampling ends with the custom colour, since green is a preset and the captured frame is
    // hidden.
    stopTracking();
    for (const Value& value : m_values) {
        const Range range = rangeOf(value);
        setRangeQuietly(value, range);
        // The default is stored even when the old value was within the range, unlike in the colour
        // handler.
        m_working.*value.field = range.defaultValue;
        const QSignalBlocker hold(value.slider);
        value.slider->setValue(range.defaultValue);
        value.edit->setText(QString::number(range.defaultValue));
    }
    enableKeyingControls(false);
    m_labelColor->setStyleSheet(swatchStyle(m_working.backgroundColor));
    apply();
}

bool SourceKeyingEditor::isTracking() const
{
    // True from the first successful capture until stopTracking deletes the timer, whether or not
    // the pointer is over the frame.
    return !m_trackingTimer.isNull();
}
