#include "accounts/store/CdnStreamingManager.h"

#include "accounts/store/CdnQualityKey.h"
#include "accounts/store/CdnStreamingFile.h"
#include "models/PlatformConstants.h"
#include "models/PlaybackListManager.h"
#include "models/StreamingConstants.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kSelectedProfile = QStringLiteral("HardwareQSIndex");
// Hardware H.264 gives way to the software encoder below this many lines.
constexpr int kHardwareH264MinLines = 480;

QList<QStringList> optionLists(const QStringList& resolution, const QStringList& videoBitrate,
                               const QStringList& audioBitrate, const QStringList& h264Profile,
                               const QStringList& iFrame, const QStringList& fps, const QStringList& fileFormat)
{
    return {resolution, videoBitrate, audioBitrate, h264Profile, iFrame, fps, fileFormat};
}

// The account's profile names in list order, from the entries of the account group.
QStringList profileNames(CdnStreamingFile& file, const QString& account)
{
    QStringList names;
    if (account.isEmpty())
        return names;
    for (const QString& key : file.keysOf(account)) {
        const auto parts = CdnQualityKey::parse(key);
        if (parts && parts->field == KEY_SQ_FILE_NAME)
            names.append(file.value(account, key).toString());
    }
    return names;
}

int selectedProfile(CdnStreamingFile& file, const QString& account)
{
    return std::max(0, file.value(account, kSelectedProfile, 0).toInt());
}

// The name at the selected position; nothing when the position lies outside the list.
std::optional<QString> selectedProfileName(CdnStreamingFile& file, const QString& account)
{
    const QStringList names = profileNames(file, account);
    const int position = selectedProfile(file, account);
    if (position >= names.size())
        return std::nullopt;
    return names[position];
}

// The first blank-separated piece of a text as a 32-bit integer; 0 when it is none.
int leadingInteger(const QString& text)
{
    bool ok = false;
    const int value = text.split(QLatin1Char(' ')).value(0).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QList<QStringList> CdnStreamingManager::getCdnDefaultInfoList(int type)
{
    switch (type) {
    case CDN_TYPE_CUSTOM:
        return optionLists(customResolution, customVideoBitrate, customAudioBitrate, customH264Profile, customIFrame,
                           customFps, customFileFormat);
    case CDN_TYPE_YOUTUBE:
    case CDN_TYPE_RESTREAM:
        return optionLists(youtubeResolution, youtubeVideoBitrate, youtubeAudioBitrate, youtubeH264Profile,
                           youtubeIFrame, youtubeFps, youtubeFileFormat);
    case CDN_TYPE_FACEBOOK:
    case CDN_TYPE_FACEBOOK_RTMP:
        return optionLists(facebookResolution, facebookVideoBitrate, facebookAudioBitrate, facebookH264Profile,
                           facebookIFrame, facebookFps, facebookFileFormat);
    case CDN_TYPE_TWITCH:
        return optionLists(twitchResolution, twitchVideoBitrate, twitchAudioBitrate, twitchH264Profile, twitchIFrame,
                           twitchFps, twitchFileFormat);
    case CDN_TYPE_NICONICO:
        return optionLists(niconicoResolution, niconicoVideoBitrate, niconicoAudioBitrate, niconicoH264Profile,
                           niconicoIFrame, niconicoFps, niconicoFileFormat);
    case CDN_TYPE_MIXER:
        return optionLists(mixerResolution, mixerVideoBitrate, mixerAudioBitrate, mixerH264Profile, mixerIFrame,
                           mixerFps, mixerFileFormat);
    default:
        return {};
    }
}

QStringList CdnStreamingManager::getCurrentCdnSQFileNameList() const
{
    CdnStreamingFile file(settingsFilePath());
    return profileNames(file, file.selectedAccountKey());
}

int CdnStreamingManager::getCurrentCdnSQIndex() const
{
    CdnStreamingFile file(settingsFilePath());
    return selectedProfile(file, file.selectedAccountKey());
}

void CdnStreamingManager::updateCurrentCdnSQIndex(int index)
{
    updateSelected("HardwareQSIndex", index);
}

CdnStreamingQualityInfo CdnStreamingManager::getCurrentCdnSQInfo() const
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    CdnStreamingQualityInfo info;
    const std::optional<QString> name = selectedProfileName(file, account);
    if (!name)
        return info;
    for (const QString& key : file.keysOf(account)) {
        const auto parts = CdnQualityKey::parse(key);
        if (!parts || parts->name != *name)
            continue;
        if (QString* field = CdnQualityKey::field(info, parts->field))
            *field = file.value(account, key).toString();
    }
    return info;
}

bool CdnStreamingManager::insertCustomCdnSQ(const CdnStreamingQualityInfo& profile)
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    if (account.isEmpty() || profile.label.isEmpty()) {
        qWarning() << "bool CdnStreamingManager::insertCustomCdnSQ(CdnStreamingQualityInfo)"
                   << "no account selected or no profile name; nothing is added";
        return false;
    }
    if (profileNames(file, account).contains(profile.label)) {
        qWarning() << "bool CdnStreamingManager::insertCustomCdnSQ(CdnStreamingQualityInfo)" << profile.label
                   << "is taken already";
        return false;
    }
    // After every profile the account holds, so that the new one lists last.
    quint32 number = getInsertTime(0).toUInt();
    for (const QString& key : file.keysOf(account)) {
        if (const auto parts = CdnQualityKey::parse(key))
            number = std::max(number, parts->number + 1);
    }
    CdnQualityKey::write(file, account, number, profile);
    return file.commit();
}

void CdnStreamingManager::deleteCustomCdnSQ()
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    const std::optional<QString> name = selectedProfileName(file, account);
    if (!name) {
        qWarning() << "void CdnStreamingManager::deleteCustomCdnSQ()" << "no profile at the selected position";
        return;
    }
    for (const QString& key : file.keysOf(account)) {
        const auto parts = CdnQualityKey::parse(key);
        if (parts && parts->name == *name)
            file.removeKey(account, key);
    }
    file.commit();
}

// ---- Stream parameters

CdnStreamingQualityParam CdnStreamingManager::getCurrentCdnSQParam(const QDateTime& stamp) const
{
    const CdnStreamingQualityInfo info = getCurrentCdnSQInfo();
    CdnStreamingQualityParam quality;
    if (info.label.isEmpty() || info.resolution.isEmpty() || info.fps.isEmpty())
        return quality;
    const int encoderIndex = getCurrentVideoEncordIndex();
    quality.videoEncoder = getVideoEncoder(streamingVideoEncoder.value(encoderIndex));
    quality.resolution = getResolutionQSize(info.resolution);
    quality.videoBitrate = getVideoBitrate(info.videoBitrate);
    quality.audioBitrate = getAudioBitrate(info.audioBitrate);
    quality.h264Profile = getH264Profile(info.h264Profile);
    bool number = false;
    double fps = info.fps.toDouble(&number);
    if (!number || !std::isfinite(fps))
        fps = 0;
    quality.frameRate = getFps(fps);
    quality.keyFrameInterval = getIFrame(fps, info.iFrame);
    quality.fileFormat = getFileFormat(info.fileFormat);
    // A quality read without a recording's stamp names no file.
    if (stamp.isValid())
        quality.recordFilePath =
            PlaybackListManager::getInstance()->newRecordingPath(stamp, getFileExt(info.fileFormat));
    if (quality.videoEncoder == VIDEO_ENCODER_VTENC_HARDWARE_H264 && quality.resolution.height() < kHardwareH264MinLines)
        quality.videoEncoder = VIDEO_ENCODER_VTENC_SOFTWARE_H264;
    return quality;
}

VIDEO_ENCODER CdnStreamingManager::getVideoEncoder(const QString& name)
{
    const std::pair<const char*, VIDEO_ENCODER> encoders[] = {{"x264", VIDEO_ENCODER_SOFTWARE_H264},
                                                              {"vtenc_h264", VIDEO_ENCODER_VTENC_HARDWARE_H264},
                                                              {"vtenc_h265", VIDEO_ENCODER_VTENC_H265},
                                                              {"vaapi_h264", VIDEO_ENCODER_VAAPI_H264}};
    for (const auto& [text, encoder] : encoders) {
        if (name == QLatin1String(text))
            return encoder;
    }
    return VIDEO_ENCODER_SOFTWARE_H264;
}

QSize CdnStreamingManager::getResolutionQSize(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('x'));
    const auto piece = [&pieces](int i) {
        bool ok = false;
        const int value = pieces.value(i).toInt(&ok);
        return ok ? value : 0;
    };
    return QSize(piece(0), piece(1));
}

int CdnStreamingManager::getVideoBitrate(const QString& text)
{
    bool ok = false;
    const double mbps = text.split(QLatin1Char(' ')).value(0).toDouble(&ok);
    const double kbps = ok ? std::trunc(mbps * 1000.0) : 0.0;
    if (!std::isfinite(kbps) || kbps > std::numeric_limits<int>::max() || kbps < std::numeric_limits<int>::min())
        return 0;
    return int(kbps);
}

int CdnStreamingManager::getAudioBitrate(const QString& text)
{
    const qint64 bits = qint64(leadingInteger(text)) * 1000;
    return bits > std::numeric_limits<int>::max() || bits < std::numeric_limits<int>::min() ? 0 : int(bits);
}

int CdnStreamingManager::getH264Profile(const QString& text)
{
    if (text == QLatin1String("HIGH"))
        return 2;
    if (text == QLatin1String("BASELINE"))
        return 0;
    return 1;
}

double CdnStreamingManager::getIFrame(double fps, const QString& text)
{
    return std::floor(leadingInteger(text) * fps + 0.5);
}

FILE_FORMAT CdnStreamingManager::getFileFormat(const QString& text)
{
    if (text == QLatin1String("ts"))
        return FILE_FORMAT_TS;
    if (text == QLatin1String("mkv"))
        return FILE_FORMAT_MKV;
    if (text == QLatin1String("flv"))
        return FILE_FORMAT_FLV;
    return FILE_FORMAT_MP4;
}

QString CdnStreamingManager::getFileExt(const QString& text)
{
    for (const char* extension : {"mp4", "ts", "mkv", "flv"}) {
        if (text == QLatin1String(extension))
            return text;
    }
    return QStringLiteral("mp4");
}

KivGstFrameRate CdnStreamingManager::getFps(double fps)
{
    const double hundredths = std::trunc(fps * 100.0);
    const bool fits = std::isfinite(hundredths) && hundredths <= std::numeric_limits<int>::max() &&
                      hundredths >= std::numeric_limits<int>::min();
    return KivGstFrameRate(fits ? int(hundredths) : 0, 100);
}
