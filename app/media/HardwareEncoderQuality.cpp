/*
 * Reads and writes the quality level held by a capture card, and describes a level as a set of
 * recording parameters. Card access goes through facade(), which prefers the facade it was given
 * and otherwise builds one of its own. The description needs no card and no object state.
 */
#include "media/HardwareEncoderQuality.h"

#include "core/types/KivGstFrameRate.h"
#include "devices/KivDeviceController.h"

#include <QDebug>

namespace {

// Bitrates of a level by input height: 1080 and more, 720 and more, below; then audio.
const struct {
    const char* tall;
    const char* middle;
    const char* small;
    const char* audio;
} kLevels[] = {
    {"20.0 Mbps", "15.0 Mbps", "8.0 Mbps", "256 kbps"},
    {"15.0 Mbps", "12.0 Mbps", "6.0 Mbps", "192 kbps"},
    {"10.0 Mbps", "8.0 Mbps", "4.0 Mbps", "128 kbps"},
};

bool isLevel(int level)
{
    // The level indexes kLevels, so the upper bound must follow the table's number of rows.
    return level >= 0 && level <= 2;
}

} // namespace

HardwareEncoderQuality::HardwareEncoderQuality() = default;
HardwareEncoderQuality::~HardwareEncoderQuality() = default;

void HardwareEncoderQuality::setFacade(KivDeviceController* facade)
{
    mFacade = facade;
}

void HardwareEncoderQuality::releaseFacade(KivDeviceController* facade)
{
    // Only the facade in use is dropped; a late release of an earlier one leaves its successor in
    // place.
    if (mFacade == facade)
        mFacade = nullptr;
}

KivDeviceController& HardwareEncoderQuality::facade()
{
    if (mFacade)
        return *mFacade;
    // Built on first need and then kept, so later calls without a given facade share the same one.
    if (!mOwnFacade) {
        qDebug() << Q_FUNC_INFO << "no device facade was given, using one of the record settings";
        mOwnFacade = std::make_unique<KivDeviceController>(nullptr);
    }
    return *mOwnFacade;
}

int HardwareEncoderQuality::readRd4x(const QString& path)
{
    int level = 0;
    if (!facade().getH264EncodeQuality(path, KivGstDevice::PRODUCT_RD47, level))
        return 0;
    return level == 1 || level == 2 ? level : 0;
}

int HardwareEncoderQuality::readRm22(const QString& path)
{
    int level = 0;
    // The cache changes only on a good read within 0 to 2, so a failure returns the earlier level
    // and not 0 as readRd4x does.
    if (facade().getH264EncodeQuality(path, KivGstDevice::PRODUCT_RM22, level) && isLevel(level))
        mRm22Level = level;
    qDebug() << "Grabix Pocket Quality" << mRm22Level;
    return mRm22Level;
}

void HardwareEncoderQuality::write(const QString& path, KivGstDevice::PRODUCT product, int level)
{
    // Any level other than 1 or 2 is written as 0, so the card is never sent a number outside the
    // table.
    const int stored = level == 1 || level == 2 ? level : 0;
    if (!facade().setH264EncodeQuality(path, product, stored))
        qWarning() << Q_FUNC_INFO << "the card did not take level" << stored << "at" << path;
}

RecordQualityRd4xInfo HardwareEncoderQuality::describe(int level, int width, int height, int numerator,
                                                       int denominator)
{
    const auto& row = kLevels[isLevel(level) ? level : 0];
    RecordQualityRd4xInfo info;
    info.fileFormat = QStringLiteral("mp4");
    info.resolution = QStringLiteral("%1x%2").arg(width).arg(height);
    // Level 1 at 1280x720 takes the middle column of the second row, 12.0 Mbps; at a height of
    // 1080 it is 15.0 Mbps.
    info.videoBitrate = QLatin1String(height >= 1080 ? row.tall : height >= 720 ? row.middle : row.small);
    info.audioBitrate = QLatin1String(row.audio);
    const QStringList parts = KivGstFrameRate(numerator, denominator).getFrameRate().split(QLatin1Char('.'));
    // Drops only a fraction of exactly two zeros: "60.00" becomes "60", while "59.94" is joined
    // again unchanged.
    QString fps = parts.size() >= 2 && parts.at(1) == QLatin1String("00") ? parts.first() : parts.join(QLatin1Char('.'));
    // An unknown rate is described as 60, so the field is never empty or zero.
    info.fps = fps == QLatin1String("0") || fps.isEmpty() ? QStringLiteral("60") : fps;
    info.quality = isLevel(level) ? level : 0;
    return info;
}
