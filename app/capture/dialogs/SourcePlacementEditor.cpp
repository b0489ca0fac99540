#include "capture/dialogs/SourcePlacementEditor.h"

#include <QDebug>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QWidget>

namespace {

// The smallest size a source keeps on the canvas, and the room left for it at the far edges.
constexpr int kMinimumSize = 100;
// The boxes take any count of pixels a user may type; the handlers bound it to the canvas.
constexpr int kBoxMaximum = 99999;

// A box's text as a decimal integer, 0 when it is none.
int boxNumber(const QLineEdit* box)
{
    return box->text().toInt(nullptr, 10);
}

void writeQuietly(QLineEdit* box, int value)
{
    const QSignalBlocker hold(box);
    box->setText(QString::number(value));
}

} // namespace

SourcePlacementEditor::SourcePlacementEditor(QWidget* form, AVSource& working, Apply apply, QObject* parent)
    : QObject(parent)
    , m_working(working)
    , m_apply(std::move(apply))
{
    const auto slider = [form](const char* name) { return form->findChild<QSlider*>(QLatin1String(name)); };
    const auto box = [form](const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); };
    const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); };
    m_axes[AXIS_X] = {slider("sliderX"), box("edX"), &AVSource::x, AXIS_WIDTH, false, true};
    m_axes[AXIS_Y] = {slider("sliderY"), box("edY"), &AVSource::y, AXIS_HEIGHT, false, false};
    m_axes[AXIS_WIDTH] = {slider("sliderWidth"), box("edWidth"), &AVSource::width, AXIS_X, true, true};
    m_axes[AXIS_HEIGHT] = {slider("sliderHeight"), box("edHeight"), &AVSource::height, AXIS_Y, true, false};
    for (const Axis& axis : m_axes)
        Q_ASSERT(axis.slider && axis.edit);
    m_sliderTransparency = slider("sliderTransparency");
    m_edTransparency = box("edTransparency");
    m_btnCropReset = button("btnCropReset");
    m_btnRotateLeft = button("btnRotateLeft");
    m_btnRotateRight = button("btnRotateRight");
    m_btnRotateHorizontal = button("btnRotateHorizontal");
    m_btnRotateVertical = button("btnRotateVertical");
    m_btnRotateReset = button("btnRotateReset");
    m_currentCanvas = [this] { return m_canvas; };
}

int SourcePlacementEditor::extent(const Axis& axis) const
{
    return axis.horizontal ? m_canvas.width() : m_canvas.height();
}

int SourcePlacementEditor::low(const Axis& axis) const
{
    return axis.isSize ? kMinimumSize : 0;
}

int SourcePlacementEditor::high(const Axis& axis) const
{
    return axis.isSize ? extent(axis) : extent(axis) - kMinimumSize;
}

void SourcePlacementEditor::load(QSize canvas)
{
    m_canvas = canvas;
    for (const Axis& axis : m_axes) {
        const int value = m_working.*axis.field;
        writeQuietly(axis.edit, axis.isSize ? qMax(value, kMinimumSize) : qMin(value, high(axis)));
        axis.edit->setValidator(new QIntValidator(0, kBoxMaximum, axis.edit));
        const QSignalBlocker hold(axis.slider);
        axis.slider->setMaximum(high(axis));
        axis.slider->setValue(value);
        axis.slider->setMinimum(low(axis));
    }
    if (!m_sliderTransparency || !m_edTransparency)
        return;
    writeQuietly(m_edTransparency, m_working.transparency);
    m_edTransparency->setValidator(new QIntValidator(0, 100, m_edTransparency));
    const QSignalBlocker hold(m_sliderTransparency);
    m_sliderTransparency->setMaximum(100);
    m_sliderTransparency->setValue(m_working.transparency);
    m_sliderTransparency->setMinimum(0);
}

void SourcePlacementEditor::connectControls()
{
    connect(m_axes[AXIS_X].slider, &QSlider::valueChanged, this, &SourcePlacementEditor::slXChange);
    connect(m_axes[AXIS_Y].slider, &QSlider::valueChanged, this, &SourcePlacementEditor::slYChange);
    connect(m_axes[AXIS_WIDTH].slider, &QSlider::valueChanged, this, &SourcePlacementEditor::slWidthChange);
    connect(m_axes[AXIS_HEIGHT].slider, &QSlider::valueChanged, this, &SourcePlacementEditor::slHeightChange);
    // Return or leaving a box settles what it holds; a number typed in range moves its slider at once.
    connect(m_axes[AXIS_X].edit, &QLineEdit::editingFinished, this, &SourcePlacementEditor::on_edXReturnPressed);
    connect(m_axes[AXIS_Y].edit, &QLineEdit::editingFinished, this, &SourcePlacementEditor::on_edYReturnPressed);
    connect(m_axes[AXIS_WIDTH].edit, &QLineEdit::editingFinished, this, &SourcePlacementEditor::on_edWidthReturnPressed);
    connect(m_axes[AXIS_HEIGHT].edit, &QLineEdit::editingFinished, this,
            &SourcePlacementEditor::on_edHeightReturnPressed);
    for (const Axis& axis : m_axes)
        followTyping(axis.edit, axis.slider);
    if (m_sliderTransparency && m_edTransparency) {
        connect(m_sliderTransparency, &QSlider::valueChanged, this, &SourcePlacementEditor::slTransparentcyChange);
        connect(m_edTransparency, &QLineEdit::editingFinished, this,
                &SourcePlacementEditor::on_edTransparentcyReturnPressed);
        followTyping(m_edTransparency, m_sliderTransparency);
    }
    if (m_buttonsByForm)
        return;
    const struct {
        QPushButton* button;
        void (SourcePlacementEditor::*slot)();
    } buttons[] = {{m_btnCropReset, &SourcePlacementEditor::resetCrop},
                   {m_btnRotateLeft, &SourcePlacementEditor::rotateLeft},
                   {m_btnRotateRight, &SourcePlacementEditor::rotateRight},
                   {m_btnRotateHorizontal, &SourcePlacementEditor::flipHorizontally},
                   {m_btnRotateVertical, &SourcePlacementEditor::flipVertically},
                   {m_btnRotateReset, &SourcePlacementEditor::resetRotation}};
    for (const auto& entry : buttons) {
        if (entry.button)
            connect(entry.button, &QPushButton::clicked, this, entry.slot);
    }
}

void SourcePlacementEditor::followTyping(QLineEdit* box, QSlider* slider)
{
    connect(box, &QLineEdit::textEdited, this, [slider](const QString& text) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (ok && value >= slider->minimum() && value <= slider->maximum() && value != slider->value())
            slider->setValue(value);
    });
}

void SourcePlacementEditor::disconnectControls()
{
    for (const Axis& axis : m_axes) {
        disconnect(axis.slider, nullptr, this, nullptr);
        disconnect(axis.edit, nullptr, this, nullptr);
    }
    for (QObject* control : std::initializer_list<QObject*>{
             m_sliderTransparency, m_edTransparency, m_btnCropReset, m_btnRotateLeft, m_btnRotateRight,
             m_btnRotateHorizontal, m_btnRotateVertical, m_btnRotateReset}) {
        if (control)
            disconnect(control, nullptr, this, nullptr);
    }
}

void SourcePlacementEditor::showQuietly(const Axis& axis, int value)
{
    writeQuietly(axis.edit, value);
    const QSignalBlocker hold(axis.slider);
    axis.slider->setValue(value);
}

void SourcePlacementEditor::showGeometryQuietly()
{
    for (const Axis& axis : m_axes)
        showQuietly(axis, m_working.*axis.field);
}

void SourcePlacementEditor::apply()
{
    if (m_apply)
        m_apply();
}

// The moved field, then its partner pushed back so that the source stays inside the canvas.
void SourcePlacementEditor::sliderMoved(AxisIndex index, int value)
{
    const Axis& axis = m_axes[index];
    writeQuietly(axis.edit, value);
    m_working.*axis.field = value;
    const Axis& partner = m_axes[axis.partner];
    int& other = m_working.*partner.field;
    if (value + other >= extent(axis)) {
        other = extent(axis) - value;
        showQuietly(partner, other);
    }
    apply();
}

void SourcePlacementEditor::returnPressed(AxisIndex index)
{
    const Axis& axis = m_axes[index];
    const int value = qBound(low(axis), boxNumber(axis.edit), qMax(low(axis), high(axis)));
    if (axis.slider->value() == value) {
        writeQuietly(axis.edit, value);
        return;
    }
    axis.slider->setValue(value);
}

void SourcePlacementEditor::slXChange(int value)
{
    sliderMoved(AXIS_X, value);
}

void SourcePlacementEditor::slYChange(int value)
{
    sliderMoved(AXIS_Y, value);
}

void SourcePlacementEditor::slWidthChange(int value)
{
    sliderMoved(AXIS_WIDTH, value);
}

void SourcePlacementEditor::slHeightChange(int value)
{
    sliderMoved(AXIS_HEIGHT, value);
}

void SourcePlacementEditor::on_edXReturnPressed()
{
    returnPressed(AXIS_X);
}

void SourcePlacementEditor::on_edYReturnPressed()
{
    returnPressed(AXIS_Y);
}

void SourcePlacementEditor::on_edWidthReturnPressed()
{
    returnPressed(AXIS_WIDTH);
}

void SourcePlacementEditor::on_edHeightReturnPressed()
{
    returnPressed(AXIS_HEIGHT);
}

void SourcePlacementEditor::slTransparentcyChange(int value)
{
    qDebug() << Q_FUNC_INFO;
    writeQuietly(m_edTransparency, value);
    m_working.transparency = value;
    apply();
}

void SourcePlacementEditor::on_edTransparentcyReturnPressed()
{
    qDebug() << Q_FUNC_INFO;
    const int value = qBound(0, boxNumber(m_edTransparency), 100);
    if (m_sliderTransparency->value() == value) {
        writeQuietly(m_edTransparency, value);
        return;
    }
    m_sliderTransparency->setValue(value);
}

namespace {

// Pulls one axis of a grown rectangle back inside the canvas.
void fitAxis(int& position, int& size, int canvas)
{
    if (position < 0) {
        position = 0;
        size = qMin(size, canvas);
        return;
    }
    if (position + size <= canvas)
        return;
    position = size > canvas ? 0 : canvas - size;
    size = qMin(size, canvas);
}

} // namespace

// The crop goes and the placement grows by what it cut away, so the visible part keeps its place.
void SourcePlacementEditor::resetCrop()
{
    const QSize frame = m_sourceSize ? m_sourceSize(m_working.srcId) : QSize(0, 0);
    qDebug() << Q_FUNC_INFO << "Image W & H" << frame;
    AVSource& s = m_working;
    const int shownWidth = frame.width() - s.cropLeft - s.cropRight;
    const int shownHeight = frame.height() - s.cropTop - s.cropBottom;
    if (shownWidth <= 0 || shownHeight <= 0) {
        qWarning() << Q_FUNC_INFO << "the source's picture size is unknown or all cropped:" << frame
                   << "- the placement stays";
        return;
    }
    const float scaleX = float(s.width) / float(shownWidth);
    const float scaleY = float(s.height) / float(shownHeight);
    int x = int(float(s.x) - float(s.cropLeft) * scaleX);
    int y = int(float(s.y) - float(s.cropTop) * scaleY);
    int width = int(float(s.cropLeft + s.cropRight) * scaleX + float(s.width));
    int height = int(float(s.cropTop + s.cropBottom) * scaleY + float(s.height));
    const QSize canvas = m_currentCanvas ? m_currentCanvas() : m_canvas;
    fitAxis(x, width, canvas.width());
    fitAxis(y, height, canvas.height());
    const std::pair<AxisIndex, int> steps[] = {{AXIS_X, x}, {AXIS_Y, y}, {AXIS_WIDTH, width}, {AXIS_HEIGHT, height}};
    for (const auto& [index, value] : steps) {
        m_working.*m_axes[index].field = value;
        m_axes[index].slider->setValue(value);
    }
    s.cropLeft = s.cropRight = s.cropTop = s.cropBottom = 0;
    apply();
}

// Width and height swap; a side that no longer fits shrinks with the other to keep the ratio.
void SourcePlacementEditor::rotate(AVSource::RotateFlipAction action)
{
    AVSource& s = m_working;
    s.rotateFlip = AVSource::changeRotateFlip(s.rotateFlip, action);
    const int canvasWidth = m_canvas.width();
    const int canvasHeight = m_canvas.height();
    int width = s.height;
    int height = s.width;
    if (width > canvasWidth) {
        height -= ((width - canvasWidth) * height) / width;
        width = canvasWidth;
        s.x = 0;
    } else if (s.x + width > canvasWidth) {
        s.x = canvasWidth - width;
    }
    if (height > canvasHeight) {
        width -= ((height - canvasHeight) * width) / height;
        height = canvasHeight;
        s.y = 0;
    } else if (s.y + height > canvasHeight) {
        s.y = canvasHeight - height;
    }
    s.width = width;
    s.height = height;
    showGeometryQuietly();
    apply();
}

void SourcePlacementEditor::flip(AVSource::RotateFlipAction action)
{
    m_working.rotateFlip = AVSource::changeRotateFlip(m_working.rotateFlip, action);
    apply();
}

void SourcePlacementEditor::rotateLeft()
{
    rotate(AVSource::ROTATE_LEFT);
}

void SourcePlacementEditor::rotateRight()
{
    rotate(AVSource::ROTATE_RIGHT);
}

void SourcePlacementEditor::flipHorizontally()
{
    flip(AVSource::FLIP_HORIZONTALLY);
}

void SourcePlacementEditor::flipVertically()
{
    flip(AVSource::FLIP_VERTICALLY);
}

// Back to the unturned picture at the default size; the position stays, unchecked.
void SourcePlacementEditor::resetRotation()
{
    m_working.rotateFlip = AVSource::ROTATE_FLIP_FIRST;
    m_working.width = 640;
    m_working.height = 360;
    showQuietly(m_axes[AXIS_WIDTH], m_working.width);
    showQuietly(m_axes[AXIS_HEIGHT], m_working.height);
    apply();
}
