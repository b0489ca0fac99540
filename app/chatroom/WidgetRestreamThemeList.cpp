/*
 * Lays out a tile for each theme name and keeps mCurrent equal to the index of the marked tile.
 * Clicks and outside calls both go through select() before themeDidSelected() is emitted, so a
 * receiver already sees the new index. A click on the marked tile is not reported again.
 */
#include "chatroom/WidgetRestreamThemeList.h"

#include "models/ChatRoomThemes.h"
#include "chatroom/WidgetRestreamThemeItem.h"

#include <QDebug>

namespace {

constexpr int kColumns = 3;
constexpr int kColumnStep = 152;
constexpr int kRowStep = 120;

} // namespace

WidgetRestreamThemeList::WidgetRestreamThemeList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetRestreamThemeList"));
    resize(444, 1080);
    for (int index = 0; index < ChatRoom::ThemeNames.size(); ++index) {
        auto* item = new WidgetRestreamThemeItem(this);
        item->setObjectName(QStringLiteral("item_%1").arg(ChatRoom::themePictureNumber(index)));
        // Fills the grid row by row: index 4 lands at (152, 120) and index 26 at (304, 960). The
        // third column ends at 304 + 140 = 444, the width of the list.
        item->move(kColumnStep * (index % kColumns), kRowStep * (index / kColumns));
        item->setIcon(ChatRoom::themeThumbnail(index));
        item->setText(ChatRoom::ThemeDisplayNames.value(index));
        item->setIndex(index);
        connect(item, &WidgetRestreamThemeItem::selected, this, &WidgetRestreamThemeList::onItemSelected);
        mItems.append(item);
    }
    select(0);
    Q_EMIT themeDidSelected(0);
}

void WidgetRestreamThemeList::select(int index)
{
    // The old tile is cleared first, so selecting the current index again leaves it marked. Both
    // indexes must be valid, because they are not checked here.
    mItems[mCurrent]->setSelected(false);
    mItems[index]->setSelected(true);
    mCurrent = index;
}

void WidgetRestreamThemeList::onItemSelected(int index)
{
    qDebug() << Q_FUNC_INFO << "Theme " << index << " be selected";
    if (index == mCurrent)
        return;
    select(index);
    Q_EMIT themeDidSelected(index);
}

void WidgetRestreamThemeList::setThemeIndex(int index)
{
    if (index < 0 || index >= mItems.size()) {
        qWarning() << Q_FUNC_INFO << "no theme" << index;
        return;
    }
    select(index);
    Q_EMIT themeDidSelected(index);
}
