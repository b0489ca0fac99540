/*
 * Draws a theme tile from stacked labels and lets an invisible button over the thumbnail take the
 * clicks. A click only emits the tile's index; the look changes when the owner calls
 * setSelected(), so the owner decides which tile is marked.
 */
#include "chatroom/WidgetRestreamThemeItem.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kSelectedPicture = QStringLiteral(":/images/chatroom/btn/component_btn_chat_select_n.png");
const QString kUnselectedPicture = QStringLiteral(":/images/chatroom/btn/component_btn_chat_unselect_n.png");

} // namespace

WidgetRestreamThemeItem::WidgetRestreamThemeItem(QWidget* parent)
    : QWidget(parent)
    , mBackground(new QLabel(this))
    , mIcon(new QLabel(this))
    , mName(new QLabel(this))
    , mButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("WidgetRestreamThemeItem"));
    resize(140, 100);
    setStyleSheet(QStringLiteral("border-width: 0px;"));
    mBackground->setObjectName(QStringLiteral("backgruond"));
    // One pixel larger than the 140 x 100 tile on each side, so the picture's outermost pixels are
    // clipped.
    mBackground->setGeometry(-1, -1, 142, 102);
    mIcon->setObjectName(QStringLiteral("icon"));
    mIcon->setGeometry(5, 5, 130, 72);
    mIcon->setScaledContents(true);
    mName->setObjectName(QStringLiteral("name"));
    mName->setGeometry(2, 82, 136, 16);
    mName->setAlignment(Qt::AlignCenter);
    mName->setStyleSheet(QStringLiteral("background: transparent; color: #c0c0c0;"));
    mButton->setObjectName(QStringLiteral("button"));
    // Covers exactly the thumbnail and, as the last child created, lies above it; a click on the
    // name below does not select the theme.
    mButton->setGeometry(5, 5, 130, 72);
    mButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    setSelected(false);
    // mIndex is read at the time of the click, so setIndex() may be called after construction.
    connect(mButton, &QPushButton::clicked, this, [this] { Q_EMIT selected(mIndex); });
}

void WidgetRestreamThemeItem::setSelected(bool selected)
{
    mSelected = selected;
    // The path is kept for backgroundPath(), since a QPixmap does not remember its file.
    mBackgroundPath = selected ? kSelectedPicture : kUnselectedPicture;
    mBackground->setPixmap(QPixmap(mBackgroundPath));
}

void WidgetRestreamThemeItem::setIcon(const QString& path)
{
    mIcon->setPixmap(QPixmap(path));
}

void WidgetRestreamThemeItem::setText(const QString& text)
{
    mName->setText(text);
}
