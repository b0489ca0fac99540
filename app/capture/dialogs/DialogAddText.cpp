/*
 * Edits a text source through two records: m_saveSource keeps the state at opening, m_editSource
 * collects what the controls say. setAVSource() fills the controls with their signals disconnected
 * and connects them afterwards. From then on a control's slot writes its value into m_editSource
 * and calls applyLive(), which reaches the canvas in editing mode only. Position and size of an
 * axis are coupled so that the pair fits the canvas. OK reads the controls once more and adds the
 * source or just closes; Cancel sends m_saveSource back when editing.
 */
#include "capture/dialogs/DialogAddText.h"

#include "capture/page/MainPage.h"
#include "ui_DialogAddText.h"

#include <QColorDialog>
#include <QDebug>
#include <QFontDatabase>
#include <QIntValidator>
#include <QKeyEvent>
#include <QListView>

namespace {

// Bases of the style buttons' pictures: "images/component_btn_<word>_select" or "_unselect".
QString styleImage(const char* word, bool selected)
{
    return QStringLiteral("images/component_btn_%1_%2").arg(QLatin1String(word), selected ? "select" : "unselect");
}

// The alpha byte is dropped, so a half-transparent colour shows as a solid swatch: 0x80112233
// gives rgb(17, 34, 51).
QString swatchStyle(uint rgba)
{
    const QColor color = QColor::fromRgba(rgba);
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue());
}

// A field's text as a decimal integer, 0 when it is none.
int fieldNumber(const QLineEdit* field)
{
    return field->text().toInt(nullptr, 10);
}

// Return in a number field belongs to the field's own slot: it must not reach the dialog, whose
// default button would otherwise close it as OK does.
class FieldReturnGuard : public QObject {
public:
    // The dialog is the guard's parent and deletes it, which is why the creator keeps no pointer.
    FieldReturnGuard(QDialog* dialog, QList<QLineEdit*> fields)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_fields(std::move(fields))
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_dialog || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The filter sees the key only when it arrives at the dialog itself, after the focused
        // field has had its turn and emitted returnPressed. Returning true stops it there. With
        // the focus on something other than a line edit the cast gives null, which is not in the
        // list, and Return works as usual.
        return m_fields.contains(qobject_cast<QLineEdit*>(m_dialog->focusWidget()));
    }

private:
    QDialog* m_dialog;
    QList<QLineEdit*> m_fields;
};

} // namespace

DialogAddText::DialogAddText(QWidget* parent)
    : KivDialog(parent)
    , m_ui(new Ui_DialogAddText)
{
    m_ui->setupUi(this);
    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    Q_ASSERT(mTitleBar);
    for (QComboBox* combo : {m_ui->cbFontFamily, m_ui->cbFontSize, m_ui->cbFontOutline})
        combo->setView(new QListView(combo));
    for (QLineEdit* edit : {m_ui->edOverlayText, m_ui->edTitle, m_ui->edX, m_ui->edY, m_ui->edWidth, m_ui->edHeight})
        edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Only the four number fields are guarded; Return in the text or title field still reaches the
    // dialog.
    new FieldReturnGuard(this, {m_ui->edX, m_ui->edY, m_ui->edWidth, m_ui->edHeight});
    connectAllSignal();
}

DialogAddText::~DialogAddText()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

// The connections are not unique ones, so a second call without disconnectAllSignal() in between
// would run each slot twice per change. The clicked slots are absent here because setupUi()
// connects them by their on_<object>_<signal> names; the on_ed...ReturnPressed names do not fit
// that pattern and need the explicit lines.
void DialogAddText::connectAllSignal()
{
    connect(m_ui->edOverlayText, &QLineEdit::textChanged, this, &DialogAddText::slOverlayTextChange);
    connect(m_ui->edTitle, &QLineEdit::textChanged, this, &DialogAddText::slTitleChange);
    connect(m_ui->sliderX, &QSlider::valueChanged, this, &DialogAddText::slXChange);
    connect(m_ui->sliderY, &QSlider::valueChanged, this, &DialogAddText::slYChange);
    connect(m_ui->sliderWidth, &QSlider::valueChanged, this, &DialogAddText::slWidthChange);
    connect(m_ui->sliderHeight, &QSlider::valueChanged, this, &DialogAddText::slHeightChange);
    connect(m_ui->edX, &QLineEdit::returnPressed, this, &DialogAddText::on_edXReturnPressed);
    connect(m_ui->edY, &QLineEdit::returnPressed, this, &DialogAddText::on_edYReturnPressed);
    connect(m_ui->edWidth, &QLineEdit::returnPressed, this, &DialogAddText::on_edWidthReturnPressed);
    connect(m_ui->edHeight, &QLineEdit::returnPressed, this, &DialogAddText::on_edHeightReturnPressed);
    connect(m_ui->cbFontFamily, &QComboBox::currentTextChanged, this, &DialogAddText::slFamilyChange);
    connect(m_ui->cbFontOutline, &QComboBox::currentIndexChanged, this, &DialogAddText::slOutlineChange);
    connect(m_ui->cbFontSize, &QComboBox::currentIndexChanged, this, &DialogAddText::slSizeChange);
}

// A null receiver and slot act as wildcards: everything connected to these signals is dropped,
// including a listener outside this class. connectAllSignal() restores only the dialog's own
// slots.
void DialogAddText::disconnectAllSignal()
{
    disconnect(m_ui->edOverlayText, &QLineEdit::textChanged, nullptr, nullptr);
    disconnect(m_ui->edTitle, &QLineEdit::textChanged, nullptr, nullptr);
    for (QSlider* slider : {m_ui->sliderX, m_ui->sliderY, m_ui->sliderWidth, m_ui->sliderHeight})
        disconnect(slider, &QSlider::valueChanged, nullptr, nullptr);
    for (QLineEdit* edit : {m_ui->edX, m_ui->edY, m_ui->edWidth, m_ui->edHeight})
        disconnect(edit, &QLineEdit::returnPressed, nullptr, nullptr);
    disconnect(m_ui->cbFontFamily, &QComboBox::currentTextChanged, nullptr, nullptr);
    disconnect(m_ui->cbFontOutline, &QComboBox::currentIndexChanged, nullptr, nullptr);
    disconnect(m_ui->cbFontSize, &QComboBox::currentIndexChanged, nullptr, nullptr);
}

// The one argument fills all four %1 places: "images/component_btn_fbold_select" leads to
// ":/images/component_btn_fbold_select_n.png" and its _c, _m and _d variants. The hover:!pressed
// rule is more specific than the plain hover rule, so _m shows under a resting cursor and _c while
// the button is held down.
void DialogAddText::setBtnStyle(QPushButton* button, const QString& imageBase)
{
    button->setStyleSheet(QStringLiteral("QPushButton {background-image: url(:/%1_n.png);border:0px;}"
                                         "QPushButton:hover{background-image: url(:/%1_c.png);}"
                                         "QPushButton:hover:!pressed{background-image: url(:/%1_m.png);}"
                                         "QPushButton:disabled{background-image: url(:/%1_d.png);}"
                                         "QToolTip {\n    color:#575757;\n    background-color:#ffffff;\n}\n")
                              .arg(imageBase));
}

void DialogAddText::setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize)
{
    m_page = page;
    m_isAdd = isAdd;
    m_canvasSize = canvasSize;
    // Both records must be set before the fill methods below, which read m_editSource and not the
    // parameter.
    m_saveSource = source;
    m_editSource = source;
    // With the signals connected, filling the controls would run their slots, change m_editSource
    // halfway through loading and send those states to the canvas.
    disconnectAllSignal();
    m_ui->textDialogTitle->setText(isAdd ? tr("LAB_ADD_TEXT") : tr("LAB_EDIT_TEXT"));
    // A new text starts empty, so OK waits for slOverlayTextChange() to see some input.
    m_ui->btnOk->setEnabled(!isAdd);
    m_ui->edOverlayText->setText(isAdd ? QString() : source.text);
    m_ui->edTitle->setText(isAdd ? QString() : source.title);
    fillGeometry();
    fillFontFamilies();
    m_ui->labelFontColor->setStyleSheet(swatchStyle(source.textColor));
    // Row 0 means outlined and row 1 means plain; slOutlineChange() and OK read the rows the same
    // way.
    m_ui->cbFontOutline->setCurrentIndex(source.useOutline ? 0 : 1);
    m_ui->labelOutlineColor->setStyleSheet(swatchStyle(source.outlineColor));
    // Uses the family shown in the list, which may be the fallback and not the stored one, so the
    // families have to be filled first.
    fillFontSizes(m_ui->cbFontFamily->currentText());
    showStyleButtons();
    connectAllSignal();
}

// Shows the placement within limits that leave a box of at least 100 by 100 on the canvas. Only
// the controls are adjusted; m_editSource keeps its stored numbers until a slider slot or OK
// writes them.
void DialogAddText::fillGeometry()
{
    const int w = m_canvasSize.width();
    const int h = m_canvasSize.height();
    const AVSource& s = m_editSource;
    // On a canvas 1920 wide an x of 1900 is shown as 1820, which leaves room for the minimum width
    // of 100.
    m_ui->edX->setText(QString::number(qMin(s.x, w - 100)));
    m_ui->edY->setText(QString::number(qMin(s.y, h - 100)));
    m_ui->edWidth->setText(QString::number(qMax(s.width, 100)));
    m_ui->edHeight->setText(QString::number(qMax(s.height, 100)));
    // The validator admits x up to the full canvas width; the tighter limit of width - 100 comes
    // from on_edXReturnPressed().
    m_ui->edX->setValidator(new QIntValidator(0, w, this));
    m_ui->edY->setValidator(new QIntValidator(0, h, this));
    m_ui->edWidth->setValidator(new QIntValidator(100, w, this));
    m_ui->edHeight->setValidator(new QIntValidator(100, h, this));
    const struct {
        QSlider* slider;
        int low, high, value;
    } ranges[] = {{m_ui->sliderX, 0, w - 100, s.x},
                  {m_ui->sliderY, 0, h - 100, s.y},
                  {m_ui->sliderWidth, 100, w, s.width},
                  {m_ui->sliderHeight, 100, h, s.height}};
    // The order matters because setValue() clamps to the range in force. Under an earlier maximum
    // of 99, an x of 500 would end at 99 if the value went first. Setting the minimum last lifts a
    // value that is too small: a stored width of 60 becomes 100.
    for (const auto& range : ranges) {
        range.slider->setMaximum(range.high);
        range.slider->setValue(range.value);
        range.slider->setMinimum(range.low);
    }
}

// Selects the stored family by exact, case-sensitive name, then the system's general font. If
// neither is listed the index is -1 and nothing is selected.
void DialogAddText::fillFontFamilies()
{
    QComboBox* list = m_ui->cbFontFamily;
    list->clear();
    list->addItems(QFontDatabase::families());
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    int index = list->findText(m_editSource.textFamily, exact);
    if (index < 0)
        index = list->findText(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), exact);
    list->setCurrentIndex(index);
}

// Offers the sizes reported for the family, or four fixed ones when none are reported. The stored
// size is looked up by its text, then 24: with the fixed list a stored 50 is not found and 24 is
// selected. m_editSource.fontSize is read here but not changed.
void DialogAddText::fillFontSizes(const QString& family)
{
    QComboBox* list = m_ui->cbFontSize;
    list->clear();
    const QList<int> sizes = QFontDatabase::smoothSizes(family, QStringLiteral("Normal"));
    if (sizes.isEmpty())
        list->addItems({QStringLiteral("24"), QStringLiteral("48"), QStringLiteral("64"), QStringLiteral("96")});
    for (int size : sizes)
        list->addItem(QString::number(size));
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    int index = list->findText(QString::number(m_editSource.fontSize), exact);
    if (index < 0)
        index = list->findText(QStringLiteral("24"), exact);
    list->setCurrentIndex(index);
}

// The bold button's state is held in isBorder. An alignment outside 0 to 2 is left in the record
// and its three buttons keep the look they had.
void DialogAddText::showStyleButtons()
{
    setBtnStyle(m_ui->btnFbold, styleImage("fbold", m_editSource.isBorder));
    setBtnStyle(m_ui->btnFitalics, styleImage("fitalics", m_editSource.isItalic));
    if (m_editSource.textAlignH >= 0 && m_editSource.textAlignH <= 2)
        setHorizontalAlignment(m_editSource.textAlignH);
    if (m_editSource.textAlignV >= 0 && m_editSource.textAlignV <= 2)
        setVerticalAlignment(m_editSource.textAlignV);
}

// Does nothing in adding mode, since the source is not on the canvas until OK. Slots must update
// m_editSource before calling it, because the whole record is sent.
void DialogAddText::applyLive()
{
    if (m_isAdd)
        return;
    if (!m_page) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    m_page->editAVSource(m_editSource);
}

void DialogAddText::slOverlayTextChange(QString value)
{
    m_ui->btnOk->setEnabled(!value.isEmpty() && !m_ui->edTitle->text().isEmpty());
    m_editSource.text = value;
    // In adding mode the title copies the text until the user types a title. slTitleChange() is
    // disconnected for the copy, as it would set m_titleEdited and end the copying after the first
    // letter.
    if (m_isAdd && !m_titleEdited) {
        disconnect(m_ui->edTitle, &QLineEdit::textChanged, nullptr, nullptr);
        m_ui->edTitle->setText(value);
        connect(m_ui->edTitle, &QLineEdit::textChanged, this, &DialogAddText::slTitleChange);
        // Decided anew because the check above ran before the title was filled: at the first
        // letter typed the title was still empty.
        m_ui->btnOk->setEnabled(!value.isEmpty());
    }
    applyLive();
}

// Even clearing the title counts as editing it, so the text no longer overwrites it. While either
// field is empty OK is disabled, and the record and canvas keep the last title that was accepted.
void DialogAddText::slTitleChange(QString value)
{
    m_titleEdited = true;
    if (value.isEmpty() || m_ui->edOverlayText->text().isEmpty()) {
        m_ui->btnOk->setEnabled(false);
        return;
    }
    m_editSource.title = value;
    m_ui->btnOk->setEnabled(true);
    applyLive();
}

// Without the pause the moved slider's slot would run coupleAxis() again with the two roles
// swapped. The disconnect names one slot, so other listeners of the slider still hear the move.
void DialogAddText::moveSliderQuietly(QSlider* slider, int value, void (DialogAddText::*slot)(int))
{
    disconnect(slider, &QSlider::valueChanged, this, slot);
    slider->setValue(value);
    connect(slider, &QSlider::valueChanged, this, slot);
}

// One quantity of an axis (position or size) changed; the other gives way so that the pair stays
// on the canvas, its slider moved without running its own slot.
void DialogAddText::coupleAxis(int value, int& changed, QLineEdit* changedField, int& other, QLineEdit* otherField,
                               QSlider* otherSlider, void (DialogAddText::*otherSlot)(int), int canvas)
{
    changedField->setText(QString::number(value));
    // changed and other refer to fields of m_editSource, so the applyLive() below sends both at
    // once.
    changed = value;
    // On a canvas 1920 wide with a width of 600, moving x to 1500 makes 2100, so the width shrinks
    // to 420. The slider ranges keep the result valid: x ends at 1820, which leaves a width of
    // 100, and a width of 1920 leaves x at 0.
    if (changed + other >= canvas) {
        other = canvas - changed;
        otherField->setText(QString::number(other));
        moveSliderQuietly(otherSlider, other, otherSlot);
    }
    applyLive();
}

void DialogAddText::slXChange(int value)
{
    coupleAxis(value, m_editSource.x, m_ui->edX, m_editSource.width, m_ui->edWidth, m_ui->sliderWidth,
               &DialogAddText::slWidthChange, m_canvasSize.width());
}

void DialogAddText::slYChange(int value)
{
    coupleAxis(value, m_editSource.y, m_ui->edY, m_editSource.height, m_ui->edHeight, m_ui->sliderHeight,
               &DialogAddText::slHeightChange, m_canvasSize.height());
}

// The mirror of slXChange(): here the width is kept and x gives way.
void DialogAddText::slWidthChange(int value)
{
    coupleAxis(value, m_editSource.width, m_ui->edWidth, m_editSource.x, m_ui->edX, m_ui->sliderX,
               &DialogAddText::slXChange, m_canvasSize.width());
}

void DialogAddText::slHeightChange(int value)
{
    coupleAxis(value, m_editSource.height, m_ui->edHeight, m_editSource.y, m_ui->edY, m_ui->sliderY,
               &DialogAddText::slYChange, m_canvasSize.height());
}

// Clamps the typed number and moves the slider, whose valueChanged slot then updates the field,
// the record and the coupled quantity.
void DialogAddText::returnPressed(QLineEdit* field, QSlider* slider, int low, int high)
{
    const int bounded = qBound(low, fieldNumber(field), high);
    // A slider already at the value emits nothing, so the field is corrected here: with the slider
    // at 1820, a typed 1900 is clamped to 1820 and the field is set back to it.
    if (slider->value() == bounded) {
        field->setText(QString::number(bounded));
        return;
    }
    slider->setValue(bounded);
}

void DialogAddText::on_edXReturnPressed()
{
    // The limits passed by these four slots must match the slider ranges set in fillGeometry(), or
    // the slider would clamp a second time to another value.
    returnPressed(m_ui->edX, m_ui->sliderX, 0, m_canvasSize.width() - 100);
}

void DialogAddText::on_edYReturnPressed()
{
    returnPressed(m_ui->edY, m_ui->sliderY, 0, m_canvasSize.height() - 100);
}

void DialogAddText::on_edWidthReturnPressed()
{
    returnPressed(m_ui->edWidth, m_ui->sliderWidth, 100, m_canvasSize.width());
}

void DialogAddText::on_edHeightReturnPressed()
{
    returnPressed(m_ui->edHeight, m_ui->sliderHeight, 100, m_canvasSize.height());
}

// Reads the controls again because some values reach the record by no signal: a number typed
// without Return, a title copied from the text, a font or size preselected as a fallback. Editing
// mode then just closes, and editedSource() gives the final record.
void DialogAddText::on_btnOk_clicked()
{
    m_editSource.type = AVSource::TEXT;
    m_editSource.text = m_ui->edOverlayText->text();
    m_editSource.title = m_ui->edTitle->text();
    m_editSource.textFamily = m_ui->cbFontFamily->currentText();
    m_editSource.useOutline = m_ui->cbFontOutline->currentIndex() == 0;
    m_editSource.fontSize = m_ui->cbFontSize->currentText().toUInt();
    m_editSource.width = fieldNumber(m_ui->edWidth);
    m_editSource.height = fieldNumber(m_ui->edHeight);
    m_editSource.x = fieldNumber(m_ui->edX);
    m_editSource.y = fieldNumber(m_ui->edY);
    if (!m_isAdd) {
        accept();
        return;
    }
    // A text of no width or height would be an invisible source that the canvas cannot place.
    if (m_editSource.width < 1 || m_editSource.height < 1) {
        qCritical() << Q_FUNC_INFO << "width or height is empty:" << m_editSource.width << m_editSource.height;
        return;
    }
    if (!m_page) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    // When the page refuses the source the dialog stays open with the input intact.
    if (m_page->addAVSourceToMultipleMode(m_editSource))
        accept();
}

void DialogAddText::on_btnCancel_clicked()
{
    // Only editing has changed the canvas, so only then is the opening state sent back.
    if (!m_isAdd && m_page) {
        AVSource saved = m_saveSource;
        m_page->editAVSource(saved);
    }
    reject();
}

void DialogAddText::slFamilyChange(QString family)
{
    // Refilling the size list changes its current row. slSizeChange() would then store 0 for the
    // cleared list, and fillFontSizes() could no longer find the size that was set before.
    disconnect(m_ui->cbFontOutline, &QComboBox::currentIndexChanged, nullptr, nullptr);
    disconnect(m_ui->cbFontSize, &QComboBox::currentIndexChanged, nullptr, nullptr);
    fillFontSizes(family);
    m_editSource.textFamily = family;
    applyLive();
    connect(m_ui->cbFontOutline, &QComboBox::currentIndexChanged, this, &DialogAddText::slOutlineChange);
    connect(m_ui->cbFontSize, &QComboBox::currentIndexChanged, this, &DialogAddText::slSizeChange);
}

void DialogAddText::slOutlineChange(int index)
{
    m_editSource.useOutline = index == 0;
    applyLive();
}

void DialogAddText::slSizeChange(int)
{
    // The size is taken from the row's text and not from its index: "48" gives 48, and no
    // selection gives 0.
    m_editSource.fontSize = m_ui->cbFontSize->currentText().toUInt();
    applyLive();
}

void DialogAddText::on_btnFbold_clicked()
{
    m_editSource.isBorder = !m_editSource.isBorder;
    setBtnStyle(m_ui->btnFbold, styleImage("fbold", m_editSource.isBorder));
    applyLive();
}

void DialogAddText::on_btnFitalics_clicked()
{
    m_editSource.isItalic = !m_editSource.isItalic;
    setBtnStyle(m_ui->btnFitalics, styleImage("fitalics", m_editSource.isItalic));
    applyLive();
}

// 0 is left, 1 middle and 2 right, and the comparisons leave one button lit. The canvas is not
// told here, because showStyleButtons() also calls this while loading; the click slots call
// applyLive() themselves.
void DialogAddText::setHorizontalAlignment(int value)
{
    m_editSource.textAlignH = value;
    setBtnStyle(m_ui->btnAligLeft, styleImage("fleft", value == 0));
    setBtnStyle(m_ui->btnAligMid, styleImage("fmiddle", value == 1));
    setBtnStyle(m_ui->btnAligRight, styleImage("fright", value == 2));
}

// Works like the horizontal one, with 0 for top, 1 for centre and 2 for bottom.
void DialogAddText::setVerticalAlignment(int value)
{
    m_editSource.textAlignV = value;
    setBtnStyle(m_ui->btnAligTop, styleImage("fup", value == 0));
    setBtnStyle(m_ui->btnAligCenter, styleImage("fcentral", value == 1));
    setBtnStyle(m_ui->btnAligDown, styleImage("fdown", value == 2));
}

void DialogAddText::on_btnAligLeft_clicked()
{
    setHorizontalAlignment(0);
    applyLive();
}

void DialogAddText::on_btnAligMid_clicked()
{
    setHorizontalAlignment(1);
    applyLive();
}

void DialogAddText::on_btnAligRight_clicked()
{
    setHorizontalAlignment(2);
    applyLive();
}

void DialogAddText::on_btnAligTop_clicked()
{
    setVerticalAlignment(0);
    applyLive();
}

void DialogAddText::on_btnAligCenter_clicked()
{
    setVerticalAlignment(1);
    applyLive();
}

void DialogAddText::on_btnAligDown_clicked()
{
    setVerticalAlignment(2);
    applyLive();
}

// The colour dialog opens on white whatever the current colour is. Cancelling it returns an
// invalid colour, and then the argument stays untouched.
bool DialogAddText::pickColor(uint& color)
{
    const QColor chosen = QColorDialog::getColor(Qt::white, nullptr, QString());
    if (!chosen.isValid())
        return false;
    color = chosen.rgba();
    return true;
}

void DialogAddText::on_labelFontColor_clicked()
{
    // The record's field is passed by reference, so it already holds the new colour when the
    // swatch is painted.
    if (!pickColor(m_editSource.textColor))
        return;
    m_ui->labelFontColor->setStyleSheet(swatchStyle(m_editSource.textColor));
    applyLive();
}

void DialogAddText::on_labelOutlineColor_clicked()
{
    if (!pickColor(m_editSource.outlineColor))
        return;
    m_ui->labelOutlineColor->setStyleSheet(swatchStyle(m_editSource.outlineColor));
    applyLive();
}
