/*
 * Works out the canvas size and frame rate from the common settings, or from the recording and
 * stream profiles when no usable value is stored, and moves the sources when the canvas changes.
 * The last known size and rate are kept as the previous canvas, and applyChangedSettings()
 * compares them with fresh readings to decide whether to rescale and restart. Reading is not free
 * of side effects: resolution() and frameRate() can both update those previous values, so the
 * order of calls matters. Records, edits and the restart all go through the host.
 */
#include "media/CanvasSettings.h"

#include "accounts/store/CdnStreamingManager.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/KivMediaController.h"
#include "models/SourceKind.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QDebug>
#include <QSettings>

namespace {

const char* const kSenseResolutionKey = "sense_resolution";
const char* const kSenseFramerateKey = "sense_framerate";
constexpr int kFrameRateScale = 100;

// A missing key gives an empty text, which both readers take as a wish for the automatic value.
QString commonText(const char* key)
{
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    return settings.value(QLatin1String(key), QString()).toString();
}

// Width and height of a "1280x720" text; an unreadable side counts as 0.
QSize parseResolution(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return QSize(parts.value(0).trimmed().toInt(nullptr, 10), parts.value(1).trimmed().toInt(nullptr, 10));
}

// A default-made rate stands for "no previous rate known".
bool isDefaultFrameRate(const KivGstFrameRate& rate)
{
    return rate.getFrameRate() == KivGstFrameRate().getFrameRate();
}

// Integer division drops the fraction: 30000/1001 counts as 29. A zero denominator counts as 0, so
// such a rate never wins over a positive one.
int wholeFps(const KivGstFrameRate& rate)
{
    return rate.getFrameRateD() != 0 ? rate.getFrameRateN() / rate.getFrameRateD() : 0;
}

int scaledBy(int value, float factor)
{
    return int(float(value) * factor);
}

} // namespace

CanvasSettings::CanvasSettings(CanvasSettingsHost& host)
    : m_host(host)
{
}

// The canvas functions work only in multiple mode; elsewhere they log and answer nothing.
bool CanvasSettings::requireMultiple(const char* signature)
{
    if (m_host.isMultipleMode())
        return true;
    qCritical() << signature << "current preview mode(" << m_host.previewMode() << ") not multiple!";
    return false;
}

// Size and rate are chosen separately, and the recording wins ties. With a 1920x1080 recording at
// 30 fps and a 1280x720 stream at 60 fps, the canvas keeps 1920x1080 but takes the stream's rate.
// Only widths are compared, and a stream without a usable size contributes neither value.
void CanvasSettings::automaticCanvas(QSize& size, KivGstFrameRate& rate)
{
    const KivGstEncodingProfile record = m_host.recordProfile();
    const auto* video = record.getVideoProfile(0);
    const QSize recordSize = video ? video->getResolution() : QSize(1920, 1080);
    const KivGstFrameRate recordRate = video ? video->getFrameRate() : KivGstFrameRate(30, 1);
    const CdnStreamingQualityParam stream = CdnStreamingManager::getInstance()->getCurrentCdnSQParam();
    const bool streamHasSize = stream.resolution.width() > 0 && stream.resolution.height() > 0;
    size = streamHasSize && stream.resolution.width() > recordSize.width() ? stream.resolution : recordSize;
    rate = streamHasSize && wholeFps(stream.frameRate) > wholeFps(recordRate)
               ? KivMediaController::streamFrameRate(stream.frameRate)
               : recordRate;
}

QSize CanvasSettings::resolution()
{
    if (!requireMultiple(Q_FUNC_INFO))
        return QSize(-1, -1);
    const QString text = commonText(kSenseResolutionKey);
    QSize size = parseResolution(text);
    // "1280x" parses to 1280 by 0 and falls back with a warning; a text without an "x", such as an
    // empty one, falls back silently.
    if (!text.contains(QLatin1Char('x')) || size.width() <= 0 || size.height() <= 0) {
        if (text.contains(QLatin1Char('x')))
            qWarning() << Q_FUNC_INFO << "unusable sense resolution" << text << "- automatic canvas";
        KivGstFrameRate unused;
        automaticCanvas(size, unused);
    }
    // The first reading becomes the previous canvas, so a later change has a size to scale from.
    if (m_previousSize.width() <= 0 && m_previousSize.height() <= 0)
        m_previousSize = size;
    return size;
}

KivGstFrameRate CanvasSettings::frameRate()
{
    if (!requireMultiple(Q_FUNC_INFO))
        return KivGstFrameRate();
    const QString text = commonText(kSenseFramerateKey);
    if (!text.isEmpty()) {
        bool ok = false;
        // The rate becomes a fraction over 100: "12.5" gives 1250/100. Text that is no number, or
        // a numerator that is not positive, falls through to the automatic rate.
        const int numerator = int(text.toDouble(&ok) * kFrameRateScale);
        if (ok && numerator > 0)
            return KivGstFrameRate(numerator, kFrameRateScale);
        qWarning() << Q_FUNC_INFO << "unusable sense frame rate" << text << "- automatic frame rate";
    }
    QSize unused;
    KivGstFrameRate rate;
    automaticCanvas(unused, rate);
    // Only the automatic path records its result as the previous rate; a fixed rate returns
    // earlier and leaves it alone.
    m_previousFps = rate;
    return rate;
}

QSize CanvasSettings::previousResolution()
{
    return requireMultiple(Q_FUNC_INFO) ? m_previousSize : QSize(-1, -1);
}

void CanvasSettings::setPreviousResolution(QSize size)
{
    if (requireMultiple(Q_FUNC_INFO))
        m_previousSize = size;
}

KivGstFrameRate CanvasSettings::previousFrameRate()
{
    return requireMultiple(Q_FUNC_INFO) ? m_previousFps : KivGstFrameRate();
}

void CanvasSettings::setPreviousFrameRate(KivGstFrameRate rate)
{
    if (requireMultiple(Q_FUNC_INFO))
        m_previousFps = rate;
}

// Works in every mode. The next applyChangedSettings() in multiple mode then takes the current
// canvas as its starting point, without moving sources or restarting.
void CanvasSettings::forgetPrevious()
{
    m_previousSize = QSize(0, 0);
    m_previousFps = KivGstFrameRate();
}

void CanvasSettings::applyChangedSettings()
{
    if (!requireMultiple(Q_FUNC_INFO))
        return;
    const QSize current = resolution();
    const QSize previous = previousResolution();
    // Must be read before frameRate(), which may overwrite the previous rate with the automatic
    // one and so hide a change.
    const KivGstFrameRate previousFps = previousFrameRate();
    const KivGstFrameRate currentFps = frameRate();
    qDebug() << Q_FUNC_INFO << "currentResolution " << current.width() << current.height();
    qDebug() << Q_FUNC_INFO << "previousResolution " << previous.width() << previous.height();
    qDebug() << Q_FUNC_INFO << "fps " << previousFps.getFrameRate() << currentFps.getFrameRate();
    const bool sameFps = isDefaultFrameRate(previousFps) || previousFps.getFrameRate() == currentFps.getFrameRate();
    if (current == previous && sameFps) {
        if (isDefaultFrameRate(previousFps))
            m_previousFps = currentFps;
        qDebug() << Q_FUNC_INFO << "resolution & framerate not change";
        return;
    }
    // A change of frame rate alone skips both branches and goes straight to the restart.
    if (previous.width() > 0 && previous.height() > 0 && current != previous)
        placeSourcesAgain(previous, current);
    else if (current != previous)
        qWarning() << Q_FUNC_INFO << "no usable previous canvas" << previous << "- sources kept in place";
    m_previousSize = current;
    m_previousFps = currentFps;
    m_host.restartCanvas();
}

void CanvasSettings::placeSourcesAgain(QSize previous, QSize current)
{
    // The loop runs over its own copy, so edits made through the host cannot disturb it. Each
    // source is made current before its edit is sent.
    for (const AVSource& source : QList<AVSource>(m_host.records())) {
        if (!isPlacedKind(source.type))
            continue;
        m_host.setCurrentSource(source);
        QList<AVSource> one{source};
        scaleSources(&one, previous, current);
        m_host.editSource(one.first());
    }
}

void CanvasSettings::scaleSceneFrom(QSize storedCanvas)
{
    // Outside multiple mode this is -1 by -1, which the check below turns into "leave the scene as
    // it is".
    const QSize current = resolution();
    // A scene stored without a usable canvas size, or a canvas that cannot be read now, keeps its
    // places: there is no factor to scale by.
    if (storedCanvas.width() <= 0 || storedCanvas.height() <= 0 || current.width() <= 0 || current.height() <= 0) {
        qDebug() << Q_FUNC_INFO << "no canvas to scale from" << storedCanvas << "to" << current;
        return;
    }
    // From a stored 1280x720 to a current 1920x1080 both factors are 1.5: x 100 becomes 150 and
    // width 640 becomes 960. Records of every kind are scaled, crops included.
    const float fx = float(current.width()) / float(storedCanvas.width());
    const float fy = float(current.height()) / float(storedCanvas.height());
    const QList<AVSource> records = m_host.records();
    for (int i = 0; i < records.size(); ++i) {
        AVSource source = records[i];
        source.x = scaledBy(source.x, fx);
        source.y = scaledBy(source.y, fy);
        source.width = scaledBy(source.width, fx);
        source.height = scaledBy(source.height, fy);
        source.cropLeft = scaledBy(source.cropLeft, fx);
        source.cropRight = scaledBy(source.cropRight, fx);
        source.cropTop = scaledBy(source.cropTop, fy);
        source.cropBottom = scaledBy(source.cropBottom, fy);
        m_host.replaceRecord(i, source);
    }
}

// Scales the list in place, changing position and size of placed kinds only; crops stay as they
// are. The size check guards the divisions below.
void CanvasSettings::scaleSources(QList<AVSource>* sources, QSize currentResolution, QSize newResolution)
{
    qDebug() << Q_FUNC_INFO << "currentResolution " << currentResolution.width() << currentResolution.height();
    qDebug() << Q_FUNC_INFO << "newResolution " << newResolution.width() << newResolution.height();
    if (currentResolution == newResolution) {
        qDebug() << Q_FUNC_INFO << "resolution not change";
        return;
    }
    if (!sources || currentResolution.width() <= 0 || currentResolution.height() <= 0) {
        qCritical() << Q_FUNC_INFO << "cannot scale from" << currentResolution;
        return;
    }
    for (int i = 0; i < sources->size(); ++i) {
        AVSource source = sources->at(i);
        if (!isPlacedKind(source.type))
            continue;
        // Multiplying before dividing keeps the precision of integers: 101 * 1920 / 1280 gives
        // 151, while 101 / 1280 first would give 0.
        source.width = source.width * newResolution.width() / currentResolution.width();
        source.height = source.height * newResolution.height() / currentResolution.height();
        source.x = source.x * newResolution.width() / currentResolution.width();
        source.y = source.y * newResolution.height() / currentResolution.height();
        qDebug() << Q_FUNC_INFO << source.width << source.height << source.x << source.y;
        sources->replace(i, source);
    }
}
