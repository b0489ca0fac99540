/*
 * Works out the size and frame rate of the multiple mode canvas and rebuilds the canvas when they
 * change. A usable value in the common settings wins; otherwise the record profile and the stream
 * quality are compared. The size and rate last applied are remembered, and
 * resizeMiltipleAVSourceBySetting compares them with the current ones, scales the sources and
 * switches the mode off and on. The getters themselves may update the remembered values, so the
 * order in which they are called matters. The switch to single mode, which depends on the devices
 * present, is handled here too.
 */
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "foundation/MainWindow.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QDebug>
#include <QSettings>

namespace {

const char* const kSenseResolutionKey = "sense_resolution";
const char* const kSenseFramerateKey = "sense_framerate";
// Keeps two decimals of a rate as a fraction: 23.5 becomes 2350/100, and further digits are cut
// off.
constexpr int kFrameRateScale = 100;

// A missing key gives an empty text, which the callers take as a request for the automatic value.
QString commonText(const char* key)
{
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    return settings.value(QLatin1String(key), QString()).toString();
}

// Width and height of a "1280x720" text; an unreadable side counts as 0.
QSize parseResolution(const QString& text)
{
    // value() gives an empty text for a missing part, so "1280" without an x becomes 1280 by 0
    // instead of reading past the list.
    const QStringList parts = text.split(QLatin1Char('x'));
    return QSize(parts.value(0).trimmed().toInt(nullptr, 10), parts.value(1).trimmed().toInt(nullptr, 10));
}

bool isDefaultFrameRate(const KivGstFrameRate& rate)
{
    return rate.getFrameRate() == KivGstFrameRate().getFrameRate();
}

// Rounds down, so 30000/1001 counts as 29; a zero denominator gives 0 rather than a division by
// zero.
int wholeFps(const KivGstFrameRate& rate)
{
    return rate.getFrameRateD() != 0 ? rate.getFrameRateN() / rate.getFrameRateD() : 0;
}

} // namespace

// The six canvas functions work only in multiple mode; elsewhere they log and answer nothing.
#define KIV_REQUIRE_MULTIPLE(answer)                                                                                   \
    if (m_previewMode != PREVIEW_MODE_MULTIPLE) {                                                                      \
        qCritical() << Q_FUNC_INFO << "current preview mode(" << m_previewMode << ") not multiple!";                 \
        return answer;                                                                                                 \
    }

// The automatic canvas: the stream quality when it is wider than the record profile, else the
// record profile.
void MainPage::automaticCanvas(QSize& size, KivGstFrameRate& rate)
{
    const KivGstEncodingProfile record = getCurrentRecordParam();
    const auto* video = record.getVideoProfile(0);
    const QSize recordSize = video ? video->getResolution() : QSize(1920, 1080);
    const KivGstFrameRate recordRate = video ? video->getFrameRate() : KivGstFrameRate(30, 1);
    const CdnStreamingQualityParam stream = CdnStreamingManager::getInstance()->getCurrentCdnSQParam();
    const bool streamHasSize = stream.resolution.width() > 0 && stream.resolution.height() > 0;
    // Only the widths are compared, and at equal width the record size stays.
    size = streamHasSize && stream.resolution.width() > recordSize.width() ? stream.resolution : recordSize;
    // Chosen apart from the size: a record profile of 1920x1080 at 30 and a stream of 1280x720 at
    // 60 give a canvas of 1920x1080 at 60.
    rate = streamHasSize && wholeFps(stream.frameRate) > wholeFps(recordRate) ? streamFrameRate(stream.frameRate) : recordRate;
}

QSize MainPage::getMiltiplePreviewResolution()
{
    KIV_REQUIRE_MULTIPLE(QSize(-1, -1))
    const QString text = commonText(kSenseResolutionKey);
    QSize size = parseResolution(text);
    // A text such as "1920x" is logged as unusable, while one without an x goes to the automatic
    // canvas silently.
    if (!text.contains(QLatin1Char('x')) || size.width() <= 0 || size.height() <= 0) {
        if (text.contains(QLatin1Char('x')))
            qWarning() << Q_FUNC_INFO << "unusable sense resolution" << text << "- automatic canvas";
        KivGstFrameRate unused;
        automaticCanvas(size, unused);
    }
    // The first size ever asked for becomes the previous one, so the first comparison finds no
    // change in size.
    if (m_previousMiltiplePreviewResolution.width() <= 0 && m_previousMiltiplePreviewResolution.height() <= 0)
        m_previousMiltiplePreviewResolution = size;
    return size;
}

KivGstFrameRate MainPage::getMiltiplePreviewFrameRate()
{
    KIV_REQUIRE_MULTIPLE(KivGstFrameRate())
    const QString text = commonText(kSenseFramerateKey);
    if (!text.isEmpty()) {
        bool ok = false;
        const int numerator = int(text.toDouble(&ok) * kFrameRateScale);
        if (ok && numerator > 0)
            return KivGstFrameRate(numerator, kFrameRateScale);
        qWarning() << Q_FUNC_INFO << "unusable sense frame rate" << text << "- automatic frame rate";
    }
    QSize unused;
    KivGstFrameRate rate;
    automaticCanvas(unused, rate);
    // Only the automatic rate is remembered here; a rate from the settings returns earlier and
    // leaves the previous one alone.
    m_previousMiltiplePreviewFps = rate;
    return rate;
}

QSize MainPage::getPreviousMiltiplePreviewResolution()
{
    KIV_REQUIRE_MULTIPLE(QSize(-1, -1))
    return m_previousMiltiplePreviewResolution;
}

void MainPage::setPreviousMiltiplePreviewResolution(QSize size)
{
    // The empty argument turns the macro's answer into a bare return, as a void function needs.
    KIV_REQUIRE_MULTIPLE()
    m_previousMiltiplePreviewResolution = size;
}

KivGstFrameRate MainPage::getPreviousMiltiplePreviewFps()
{
    KIV_REQUIRE_MULTIPLE(KivGstFrameRate())
    return m_previousMiltiplePreviewFps;
}

void MainPage::setPreviousMiltiplePreviewFps(KivGstFrameRate fps)
{
    KIV_REQUIRE_MULTIPLE()
    m_previousMiltiplePreviewFps = fps;
}

void MainPage::resizeMiltipleAVSourceBySetting()
{
    KIV_REQUIRE_MULTIPLE()
    const QSize current = getMiltiplePreviewResolution();
    const QSize previous = getPreviousMiltiplePreviewResolution();
    // Must be read before the current rate, because that getter can overwrite the previous one and
    // a change would go unnoticed.
    const KivGstFrameRate previousFps = getPreviousMiltiplePreviewFps();
    const KivGstFrameRate currentFps = getMiltiplePreviewFrameRate();
    qDebug() << Q_FUNC_INFO << "currentResolution " << current.width() << current.height();
    qDebug() << Q_FUNC_INFO << "previousResolution " << previous.width() << previous.height();
    qDebug() << Q_FUNC_INFO << "fps " << previousFps.getFrameRate() << currentFps.getFrameRate();
    // A previous rate still at its default was never set, so it does not count as a change.
    const bool sameFps = isDefaultFrameRate(previousFps) || previousFps.getFrameRate() == currentFps.getFrameRate();
    if (current == previous && sameFps) {
        if (isDefaultFrameRate(previousFps))
            m_previousMiltiplePreviewFps = currentFps;
        qDebug() << Q_FUNC_INFO << "resolution & framerate not change";
        return;
    }
    // Scaling needs a positive old size to relate the positions to.
    if (previous.width() > 0 && previous.height() > 0 && current != previous) {
        // Loops over a copy of the list, so edits may change the scene's records meanwhile; audio
        // devices have no place on the canvas and are passed over.
        for (const AVSource& source : QList<AVSource>(m_scene->records())) {
            if (source.type == AVSource::AUDIO_DEVICE)
                continue;
            m_videoSource = source;
            QList<AVSource> one{source};
            resizeMiltipleAVSource(&one, previous, current);
            editAVSource(one.first());
        }
    } else if (current != previous) {
        qWarning() << Q_FUNC_INFO << "no usable previous canvas" << previous << "- sources kept in place";
    }
    // Recorded before the mode is switched, so a further call with the same settings finds no
    // difference.
    m_previousMiltiplePreviewResolution = current;
    m_previousMiltiplePreviewFps = currentFps;
    // Leaving multiple mode and entering it again sets the canvas up with the new size and rate.
    changePreviewMode(PREVIEW_MODE_NONE);
    changePreviewMode(PREVIEW_MODE_MULTIPLE);
}

void MainPage::onBtnSingleClicked()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_previewMode == PREVIEW_MODE_SINGLE)
        return;
    if (canChange2SinglePreviewMode()) {
        qDebug("%s: change preview mode to single", Q_FUNC_INFO);
        changePreviewMode(PREVIEW_MODE_SINGLE);
        setRecordVideoEncoderStatus(PREVIEW_MODE_SINGLE);
        return;
    }
    qWarning() << "void MainPage::onBtnSingleClicked()" << "unsupport webcam or kiv device not found!";
    // With just a webcam the page goes to multiple mode instead; with no KIV webcam either, the
    // mode stays as it is.
    if (isKivWebCamDeviceExist())
        changePreviewMode(PREVIEW_MODE_MULTIPLE);
}

bool MainPage::canChange2SinglePreviewMode()
{
    // A webcam next to another KIV device still gives true, since the loop stops at the first
    // device that fits.
    for (const QString& id : getVideoDeviceIdList()) {
        const KivGstVideoDevice device = getVideoDeviceById(id);
        if (isKivDevice(device.id) && !isKivWebCamDevice(device.id))
            return true;
    }
    return false;
}
