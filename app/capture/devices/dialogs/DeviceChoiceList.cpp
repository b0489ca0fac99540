/*
 * Fills a combo box with the video devices and disables the rows that cannot be chosen. Each row
 * holds the product name as text and the device id under Qt::UserRole, and fill picks the first
 * row still enabled. The enabled state lives in the combo's item model, which markOccupied writes
 * and isSelectable reads. The services must be set before fill, or it adds nothing.
 */
#include "capture/devices/dialogs/DeviceChoiceList.h"

#include "ui/KivComboBox.h"

#include <QApplication>
#include <QDebug>
#include <QStandardItemModel>

DeviceChoiceList::DeviceChoiceList(KivComboBox* list, const char* context)
    : mList(list)
    , mContext(context)
{
}

int DeviceChoiceList::fill(const AVSource& source, bool isAdd)
{
    if (!mServices) {
        qCritical() << Q_FUNC_INFO << "no device services";
        return mList->count();
    }
    const QList<QString> ids = mServices->videoDeviceIdList();
    // Row i stands for device i only if the combo is empty on entry, because add() appends while
    // the data and marks go to row i.
    for (int i = 0; i < ids.size(); ++i) {
        const QString& id = ids.at(i);
        const QString name = mServices->productName(mServices->videoDevice(id));
        add(name);
        mList->setItemData(i, id, Qt::UserRole);
        mList->setItemText(i, name);
        qDebug() << Q_FUNC_INFO << "check device" << name;
        if (mServices->isVideoDeviceUsing(id)) {
            qDebug() << Q_FUNC_INFO << name << "is using.";
            // While editing, the source's own device is in use by that very source, so it stays
            // enabled.
            if (!isAdd && id == source.deviceId)
                continue;
            markOccupied(i, "LAB_MESSAGE_DEVICE_OCCUPIED_USED");
        } else if (!mServices->isVideoDeviceAvailable(id)) {
            qDebug() << Q_FUNC_INFO << "disable " << name;
            markOccupied(i, "LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT");
        }
    }
    for (int i = 0; i < mList->count(); ++i) {
        if (isSelectable(i))
            return i;
    }
    // One past the last row tells the caller that nothing can be chosen; for an empty combo that
    // is 0.
    return mList->count();
}

void DeviceChoiceList::add(const QString& name)
{
    QFont font = QApplication::font();
    font.setPointSize(12);
    mList->addItemByElidedText(name, Qt::ElideRight, font, QVariant());
}

bool DeviceChoiceList::isSelectable(int index) const
{
    auto* model = qobject_cast<QStandardItemModel*>(mList->model());
    // A model of another type or a missing row counts as not selectable.
    const QStandardItem* item = model ? model->item(index) : nullptr;
    return item && item->isEnabled();
}

// An item that cannot be chosen: greyed out, with a warning icon and the reason as its tool tip.
void DeviceChoiceList::markOccupied(int index, const char* reasonKey)
{
    auto* model = qobject_cast<QStandardItemModel*>(mList->model());
    QStandardItem* item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    item->setEnabled(false);
    item->setIcon(QIcon(QStringLiteral(":/images/component_pic_warning")));
    item->setToolTip(QCoreApplication::translate(mContext, reasonKey));
}
