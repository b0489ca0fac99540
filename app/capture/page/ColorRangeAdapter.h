#pragma once

#include "capture/devices/ColorRangeMemory.h"

#include "capture/page/MainPage.h"

// The device facade's colour-range reads and writes, as the colour range memory sees them.
class MainPage::ColorRangeAdapter : public ColorRangePort {
public:
    explicit ColorRangeAdapter(MainPage& page);

    QString videoDeviceIdOfPath(const QString& path) override;
    bool readColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula) override;
    bool writeColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula) override;


private:
    MainPage& m_page;
};
