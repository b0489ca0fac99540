#include "capture/page/ColorRangeAdapter.h"


#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <memory>

MainPage::ColorRangeAdapter::ColorRangeAdapter(MainPage& page)
    : m_page(page)
{
}

QString MainPage::ColorRangeAdapter::videoDeviceIdOfPath(const QString& path)
{
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        const KivGstVideoDevice device = m_page.getVideoDeviceById(id);
        if (device.getPath() == path)
            return device.id;
    }
    return QString();
}

bool MainPage::ColorRangeAdapter::readColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula)
{
    return m_page.KivDeviceController::getColorRange(path, product, formula);
}

bool MainPage::ColorRangeAdapter::writeColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula)
{
    return m_page.KivDeviceController::setColorRange(path, product, formula);
}
