/*
 * Runs the record performance measurement of the capture page: it builds a fixed encoding for the
 * requested size, looks up a matching device, puts the page in measurement mode and hands the run
 * to the media controller. The host's preview mode ties start and stop together:
 * measureRecordPerformance demands PREVIEW_MODE_NONE and then sets PREVIEW_MODE_MEASUREMENT, and
 * stopRecordPerformanceMeasurement acts only while that mode is set. Both use the same file names
 * in the host's temporary folder, so a name changed in one must change in the other.
 */
#include "perftest/PageMeasurement.h"

#include "core/param/KivGstRecordParam.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/CanvasSettings.h"
#include "media/KivMediaController.h"
#include "media/RecordSettingManager.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "perftest/MeasurementScene.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>

namespace {

// Log prefix for the measurement's messages. It is a fixed text and does not follow the name or
// parameters of the method that prints it.
#define MEASURE_SIGNATURE "bool MainPage::measureRecordPerformance(PREVIEW_MODE, int, int, int, int)"

// Bit rates of the measurement's encoding by requested size.
struct MeasurementRates {
    int width, height;
    // Kilobits here, but plain bits for the audio: 60000 is 60 Mbit/s, while 256000 is 256 kbit/s.
    unsigned videoKbps;
    int audioBps;
};
const MeasurementRates kMeasurementRates[] = {
    {3840, 2160, 60000, 256000},
    {1920, 1080, 60000, 256000},
    {1280, 720, 30000, 192000},
    {848, 480, 12000, 128000},
};
constexpr unsigned kMeasurementKeyFrameInterval = 120;
constexpr int kDefaultRunSeconds = 15;

// The run length; the common settings may shorten it (tests do), never below the warm-up.
int measurementRunSeconds()
{
    const QSettings common(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    // A missing key gives 15. A stored 5 is lifted to 8, as is text that is no number, which toInt
    // turns into 0. A stored 60 stays 60, since there is no upper limit.
    return qMax(8, common.value(QStringLiteral("performance_test_run_seconds"), kDefaultRunSeconds).toInt());
}

// The private folder for the run's files, made for the user alone; an old file of the name goes.
QString prepareTempFile(const QString& folder, const QString& name)
{
    QDir dir(folder);
    if (!dir.exists()) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        // QFile::copy, which later writes the picture, refuses to overwrite, so a file left by an
        // earlier run has to go first. A folder created just now cannot hold one.
        dir.remove(name);
    }
    return dir.filePath(name);
}

} // namespace

// The two add calls come last, so a false return leaves profile as it was passed in. The frame
// rate has no part in choosing the bit rates; it only goes into the video profile.
bool PageMeasurement::getEncodeProfileForMeasureProformance(int width, int height, int fpsN, int fpsD,
                                                            KivGstEncodingProfile& profile)
{
    const MeasurementRates* rates = nullptr;
    // Both sides must match exactly: 1280 x 720 picks 30000 and 192000, while 1280 x 800 finds no
    // row and is refused below.
    for (const MeasurementRates& row : kMeasurementRates) {
        if (row.width == width && row.height == height)
            rates = &row;
    }
    if (!rates) {
        qWarning() << Q_FUNC_INFO << "no measurement encoding for" << width << "x" << height;
        return false;
    }
    RecordSettingManager* store = RecordSettingManager::getInstance();
    std::unique_ptr<ZuririVEV::Encoder::VideoEncodingProfile> video(store->createVideoEncodingProfile(
        RecordSettingManager::availableVideoEncoder(VIDEO_ENCODER_VTENC_HARDWARE_H264)));
    std::unique_ptr<ZuririVEV::Encoder::AudioEncodingProfile> audio(
        store->createAudioEncodingProfile(RecordSettingManager::availableAudioEncoder(AUDIO_ENCODER(2))));
    if (!video || !audio) {
        qCritical() << Q_FUNC_INFO << "no encoder for the measurement";
        return false;
    }
    video->setResolution(QSize(width, height));
    video->setBitrate(rates->videoKbps);
    audio->setBitrate(rates->audioBps);
    video->setFrameRate(KivGstFrameRate(fpsN, fpsD));
    // The main profile concerns H.264 alone. For a video profile of another class the cast gives
    // null and the step is skipped.
    if (auto* h264 = dynamic_cast<ZuririVEV::Encoder::H264EncodingProfile*>(video.get()))
        h264->setProfile(ZuririVEV::Encoder::H264_PROFILE_MAIN);
    video->setKeyFrameInterval(kMeasurementKeyFrameInterval);
    profile.addVideoProfile(video.get());
    profile.addAudioProfile(audio.get());
    return true;
}

bool PageMeasurement::measureRecordPerformance(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD)
{
    qDebug() << MEASURE_SIGNATURE << "entry, mode:" << mode << "width:" << width << "height:" << height
             << "fpsN:" << fpsN << "fpsD:" << fpsD;
    // Any active preview blocks a new run, a measurement in progress included, so the caller has
    // to bring the page to idle first.
    if (m_host.previewMode() != PREVIEW_MODE_NONE) {
        qCritical() << MEASURE_SIGNATURE << "current preview mode:" << m_host.previewMode();
        return false;
    }
    KivGstEncodingProfile profile;
    // An unsupported size ends here, before a temporary file or the page's mode is touched.
    if (!getEncodeProfileForMeasureProformance(width, height, fpsN, fpsD, profile))
        return false;
    const QString recording = prepareTempFile(m_host.tempFolder(), QStringLiteral("temp.mp4"));
    qDebug() << MEASURE_SIGNATURE << "full file name:" << recording;
    KivGstRecordParam recordParam(FILE_FORMAT(1), recording);

    VIDEO_FORMAT format = VIDEO_FORMAT(-1);
    MeasuredDevice measured;
    measured.width = width;
    measured.height = height;
    measured.fpsN = fpsN;
    measured.fpsD = fpsD;
    KivMediaController& media = m_host.media();
    // The format and the fields of measured are read again only after this call, so a value the
    // lookup writes back is the one the run uses. The encoding above was already built from the
    // requested size and rate.
    measured.id = media.getMeasurementDeviceId(format, measured.width, measured.height, measured.fpsN, measured.fpsD);
    measured.format = format;
    if (measured.id.isEmpty()) {
        qDebug() << MEASURE_SIGNATURE << "device not found by parameter!";
        return false;
    }
    qDebug() << MEASURE_SIGNATURE << "found device:" << media.getDeviceProductName(media.getVideoDeviceById(measured.id));
    // Set once the refusals above are past, so a request without an encoding or a device leaves
    // the page's mode alone. From here on stopRecordPerformanceMeasurement takes effect.
    m_host.setPreviewMode(PREVIEW_MODE_MEASUREMENT);
    const int runSeconds = measurementRunSeconds();
    // Only the single mode is tested for; every other value of mode takes the multiple-source path
    // below.
    if (mode == PREVIEW_MODE_SINGLE) {
        if (media.measureRecordPerformanceAtSingle(measured.id, measured.width, measured.height, measured.fpsN,
                                                   measured.fpsD, format, VIDEO_DECODER(0), m_host.videoWidget(),
                                                   profile, recordParam, runSeconds))
            return true;
        qCritical() << MEASURE_SIGNATURE << "measure record performance at Single Mode failed!";
        return false;
    }
    const QString picture = prepareTempFile(m_host.tempFolder(), QStringLiteral("temp.png"));
    if (!QFile::copy(QStringLiteral(":/images/measure.png"), picture))
        qWarning() << MEASURE_SIGNATURE << "the framing picture could not be written:" << picture;
    qDebug() << MEASURE_SIGNATURE << "full file name:" << picture;
    QList<AVSource> scene = MeasurementScene::build(media, measured, picture);
    // Profile 0 is the one added above, with the requested size. For 1280 x 720 the sources go
    // from 1920 x 1080 to two thirds of it on both axes.
    CanvasSettings::scaleSources(&scene, QSize(1920, 1080), profile.getVideoProfile(0)->getResolution());
    return media.measureRecordPerformanceAtMultiple(scene, m_host.videoWidget(), profile, recordParam, runSeconds);
}

void PageMeasurement::stopRecordPerformanceMeasurement()
{
    // Keeps a stray call from ending an ordinary preview or deleting files when no measurement is
    // on.
    if (m_host.previewMode() != PREVIEW_MODE_MEASUREMENT)
        return;
    qWarning() << Q_FUNC_INFO << "the running measurement is stopped";
    // The run is cancelled before the page goes idle, and the files go last, when the run that
    // uses them has been told to end. A single-mode run makes no picture; removing a missing file
    // merely returns false.
    m_host.media().cancelMeasurement();
    m_host.change2IdleMode();
    QDir dir(m_host.tempFolder());
    dir.remove(QStringLiteral("temp.mp4"));
    dir.remove(QStringLiteral("temp.png"));
}
