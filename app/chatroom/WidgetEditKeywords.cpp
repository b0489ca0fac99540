/*
 * Builds a keyword row of fixed size and keeps the user's choices in its own copy of the rule. A
 * pick in the effect dialog arrives as a signal, which changes the icon, refills the position list
 * and stores the effect; the position box writes its index into the same copy. The typed keyword
 * stays in the line edit and is read from there by getKeyword(). Removal is only announced with
 * the row's id, so the owner has to delete the row.
 */
#include "chatroom/WidgetEditKeywords.h"

#include "chatroom/DialogVideoEffects.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

// Buttons made here take no focus, so a click leaves the cursor in the keyword field; the
// constructor gives focus back to the effect button alone.
QPushButton* button(QWidget* parent, const char* name, QRect place)
{
    auto* widget = new QPushButton(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

} // namespace

// Copies *param, so param must not be null and later edits do not reach the caller's object; the
// owner reads them back through the getters.
WidgetEditKeywords::WidgetEditKeywords(int id, const KeywordEffectParam* param, QWidget* parent)
    : QWidget(parent)
    , mId(id)
    , mParam(*param)
{
    setObjectName(QStringLiteral("WidgetEditKeywords"));
    setFixedSize(526, 113);
    setStyleSheet(QStringLiteral("QLabel { color: #a1a1a1; font-size: 14px; }"
                                 "QLineEdit { background: #1D1D1D; color: #e0e0e0; border: 1px solid #A1A1A1; }"
                                 "QLineEdit:focus { border-color: #DD8F00; }"));
    // The row filters its own events, which is how eventFilter() sees its window being activated.
    installEventFilter(this);
    label(this, "labeEffects", tr("LAB_CHATROOM_EFFECT"), QRect(40, 10, 100, 18));
    mEffect = button(this, "btnChangeVideoEffect", QRect(40, 36, 80, 60));
    mEffect->setFocusPolicy(Qt::StrongFocus);
    label(this, "labelKeyword", tr("LAB_CHATROOM_KEWORD"), QRect(156, 10, 100, 18));
    mKeyword = new QLineEdit(mParam.keyword(), this);
    mKeyword->setObjectName(QStringLiteral("lineEditKeyword"));
    mKeyword->setGeometry(156, 36, 212, 22);
    mPreview = button(this, "btnPreviewVideoEffect", QRect(156, 73, 120, 25));
    mPreview->setText(tr("LAB_CHATROOM_PREVIEW"));
    mRemove = button(this, "btnRemoveKeyword", QRect(292, 75, 22, 22));
    mRemove->setIcon(QIcon(QStringLiteral(":/images/component_btn_delete_n.png")));
    mRemove->setIconSize(QSize(22, 22));
    mRemove->setToolTip(tr("LAB_TIP_DELETE"));
    label(this, "labelKeyword_2", tr("LAB_CHATROOM_POSITION"), QRect(388, 10, 100, 18));
    mPositions = new QComboBox(this);
    mPositions->setObjectName(QStringLiteral("cbEffectPosition"));
    mPositions->setGeometry(388, 36, 120, 22);
    mPositions->setFrame(false);
    mPositions->setFocusPolicy(Qt::NoFocus);
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("widgetSplitLine"));
    line->setGeometry(30, 112, 460, 1);

    // This fills the position list, so it has to run before the stored index is selected. With a
    // dynamic effect the list has 4 entries, and a stored index of 7 is shown as -1, no selection.
    changeVideoEffectIcon(mParam.videoEffect());
    mPositions->setView(new QListView(mPositions));
    // An index outside the list shows no position; the rule keeps its index.
    mPositions->setCurrentIndex(mParam.effectPositionIndex() < mPositions->count() ? mParam.effectPositionIndex() : -1);
    mPreview->setEnabled(mParam.videoEffect() != KeywordEffectParam::EffectNone);
    connect(mRemove, &QPushButton::clicked, this, [this] { Q_EMIT removeKeyword(mId); });
    connect(mPreview, &QPushButton::clicked, this, &WidgetEditKeywords::on_btnPreviewVideoEffectClicked);
    connect(mEffect, &QPushButton::clicked, this, &WidgetEditKeywords::on_btnChangeVideoEffectClicked);
    // Connected only after the list is filled and the index selected. An earlier connection would
    // send the changes made by filling the list to on_effectPositionChanged() and overwrite the
    // stored index.
    connect(mPositions, &QComboBox::currentIndexChanged, this, &WidgetEditKeywords::on_effectPositionChanged);
    // With both flags off, Enter pressed in a dialog that holds this row does not click the effect
    // button and open the picker.
    mEffect->setAutoDefault(false);
    mEffect->setDefault(false);
}

QString WidgetEditKeywords::getKeyword() const
{
    return mKeyword->text();
}

// The rule stores an index into this list, so the order must not change: 0 is random, then the
// nine places follow row by row, with 5 as the middle of the middle row.
QStringList WidgetEditKeywords::getTypeStaticPosition()
{
    return {tr("LAB_CHATROOM_P_RANDOM"),   tr("LAB_CHATROOM_P_UP_LEFT"),   tr("LAB_CHATROOM_P_UP_MID"),
            tr("LAB_CHATROOM_P_UP_RIGHT"), tr("LAB_CHATROOM_P_MID_LEFT"),  tr("LAB_CHATROOM_P_MID_MID"),
            tr("LAB_CHATROOM_P_MID_RIGHT"), tr("LAB_CHATROOM_P_DOWN_LEFT"), tr("LAB_CHATROOM_P_DOWN_MID"),
            tr("LAB_CHATROOM_P_DOWN_RIGHT")};
}

// The same index can mean another place here than in the static list: 2 is middle left here but
// top centre there.
QStringList WidgetEditKeywords::getTypeDynamicPosition()
{
    return {tr("LAB_CHATROOM_P_RANDOM"), tr("LAB_CHATROOM_P_UP_LEFT"), tr("LAB_CHATROOM_P_MID_LEFT"),
            tr("LAB_CHATROOM_P_DOWN_LEFT")};
}

QString WidgetEditKeywords::convertVideoEffectTypeToPath(KeywordEffectParam::VideoEffect effect)
{
    return KeywordEffectParam::previewPath(effect);
}

// Shows the effect's picture and refills the positions without touching the stored effect. Once
// the constructor has connected the box, clearing it reports -1 and refilling it reports 0, so a
// pick from the dialog puts the position back to random. A kind with neither list leaves the box
// empty.
void WidgetEditKeywords::changeVideoEffectIcon(KeywordEffectParam::VideoEffect effect)
{
    const QString image = KeywordEffectParam::buttonImage(effect);
    // An effect without a picture changes nothing, so the old icon and positions stay.
    if (image.isEmpty())
        return;
    mPositions->clear();
    mEffect->setIcon(QIcon(image));
    const KeywordEffectParam::PositionKind kind = KeywordEffectParam::positionKind(effect);
    if (kind == KeywordEffectParam::StaticPositions)
        mPositions->addItems(getTypeStaticPosition());
    else if (kind == KeywordEffectParam::DynamicPositions)
        mPositions->addItems(getTypeDynamicPosition());
    mEffect->setIconSize(QSize(80, 60));
}

void WidgetEditKeywords::on_btnChangeVideoEffectClicked()
{
    qDebug() << Q_FUNC_INFO << "row" << mId;
    auto* picker = new DialogVideoEffects;
    // Set before exec(), because eventFilter() needs the picker while the dialog's own event loop
    // is running.
    mPicker = picker;
    connect(picker, &DialogVideoEffects::videoEffectsSelected, this, &WidgetEditKeywords::on_videoEffectsSelected);
    picker->exec();
    mPicker = nullptr;
    // The dialog has no parent to delete it, so it is freed here, after control returns to the
    // event loop.
    picker->deleteLater();
}

void WidgetEditKeywords::on_videoEffectsSelected(int index)
{
    const KeywordEffectParam::VideoEffect effect = KeywordEffectParam::effectOfPickerIndex(index);
    qDebug() << Q_FUNC_INFO << "picked" << index << KeywordEffectParam::convertVideoEffectTypeToName(effect);
    changeVideoEffectIcon(effect);
    // Stored after the list is refilled, so the position resets reach mParam while it still holds
    // the previous effect.
    mParam.setVideoEffect(effect);
    // Buttons 1 to 8 turn the preview on; another number, such as 0, turns it off.
    mPreview->setEnabled(index >= 1 && index <= 8);
}

void WidgetEditKeywords::on_effectPositionChanged(int index)
{
    mParam.setEffectPositionIndex(index);
}

void WidgetEditKeywords::on_btnPreviewVideoEffectClicked()
{
    const QString path = convertVideoEffectTypeToPath(mParam.videoEffect());
    qDebug() << Q_FUNC_INFO << "preview" << path;
    if (path.isEmpty())
        return;
    DialogPreviewVideoEffect preview(path);
    // Started before exec(), which returns only when the dialog is closed.
    preview.startPreview();
    preview.exec();
}

// While the picker is open, activating the row's window brings the picker back to the front. The
// event is then passed on to the base class rather than swallowed.
bool WidgetEditKeywords::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowActivate && mPicker) {
        mPicker->raise();
        mPicker->activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}
