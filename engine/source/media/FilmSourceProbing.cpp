#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "source/MediaTypeParser.h"
#include "source/media/FilmCodecParser.h"
#include "source/media/FilmSource.h"

#include <QThread>

#include <algorithm>

#define KIV_LOG_MODULE "FilmSource"

namespace {

// Containers whose streams the codec probe reads; WAV has no demultiplexer and ends there.
constexpr MEDIA_FORMAT kFilmFormats[] = {MEDIA_FORMAT_MP4, MEDIA_FORMAT_MKV, MEDIA_FORMAT_AVI,
                                         MEDIA_FORMAT_MOV, MEDIA_FORMAT_WAV};

constexpr MEDIA_CODEC kSupportedCodecs[] = {MEDIA_CODEC_H264, MEDIA_CODEC_AAC, MEDIA_CODEC_MULAW,
                                            MEDIA_CODEC_RAW_AUDIO};

} // namespace

bool FilmSource::checkCodecSupported(MEDIA_CODEC codec)
{
    for (MEDIA_CODEC supported : kSupportedCodecs) {
        if (supported == codec)
            return true;
    }
    return false;
}

void FilmSource::setFilmPath(const QString& path)
{
    mParsedCallback = nullptr;
    mParsedUserData = nullptr;
    startTypeFind(path);
    connect(mTypeParser.get(), &MediaTypeParser::finishParsingMediaType, this,
            &FilmSource::onTypeFound, Qt::QueuedConnection);
    mTypeParser->startTypeFind(mFilmPath);
}

void FilmSource::setFilmPath(const QString& path, ParsedCallback callback, void* userData)
{
    mParsedCallback = callback;
    mParsedUserData = userData;
    startTypeFind(path);
    mTypeParser->setCallback(typeFoundCb, this);
    mTypeParser->startTypeFind(mFilmPath);
}

void FilmSource::startTypeFind(const QString& path)
{
    mFilmPath = path;
    mTypeParser = std::make_unique<MediaTypeParser>();
}

// The detection goes first, so that no worker is started behind the worker's deletion.
void FilmSource::stopProbing()
{
    mTypeParser.reset();
    mCodecParser.reset();
    if (mProbeWorker && mProbeWorker.get() != QThread::currentThread())
        mProbeWorker.reset();
}

void FilmSource::runOnProbeWorker(int (*task)(void*))
{
    if (mProbeWorker && mProbeWorker.get() == QThread::currentThread()) {
        task(this); // a probe that failed to start while the worker runs: handed on in place
        return;
    }
    mProbeWorker = std::make_unique<KivThread>();
    mProbeWorker->startThread(0, task, this);
}

void FilmSource::typeFoundCb(SOURCE_STATUS status, MEDIA_FORMAT format, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    self->mProbeStatus = status;
    self->mProbeFormat = format;
    self->runOnProbeWorker([](void* source) {
        auto* film = static_cast<FilmSource*>(source);
        film->onTypeFound(film->mProbeStatus, film->mProbeFormat);
        return 0;
    });
}

void FilmSource::onTypeFound(SOURCE_STATUS status, MEDIA_FORMAT format)
{
    if (mTypeParser)
        mTypeParser->stopTypeFind();
    mMediaFormat = format;
    const bool film = std::find(std::begin(kFilmFormats), std::end(kFilmFormats), format)
        != std::end(kFilmFormats);
    if (status == SOURCE_STATUS_SUCCESS && film) {
        startCodecParser(format);
        return;
    }
    if (status == SOURCE_STATUS_SUCCESS) {
        KIVLOG(LOG_LEVEL_ERROR, "film source format(%d) not support", format);
        status = SOURCE_STATUS_NOT_SUPPORTED;
    }
    mParsingResult = false;
    reportParsing(status);
}

void FilmSource::startCodecParser(MEDIA_FORMAT format)
{
    mCodecParser.reset();
    if (mParsedCallback) {
        mCodecParser = std::make_unique<FilmCodecParser>(newVideoCb, newAudioCb, codecsFoundCb, this);
    } else {
        mCodecParser = std::make_unique<FilmCodecParser>();
        connect(mCodecParser.get(), &FilmCodecParser::newVideo, this, &FilmSource::onNewVideo);
        connect(mCodecParser.get(), &FilmCodecParser::newAudio, this, &FilmSource::onNewAudio);
        connect(mCodecParser.get(), &FilmCodecParser::finishParsingMediaType, this,
                &FilmSource::onCodecsFound);
    }
    mCodecParser->startParse(mFilmPath, format);
}

void FilmSource::newVideoCb(MEDIA_CODEC codec, QSize size, void* data)
{
    static_cast<FilmSource*>(data)->onNewVideo(codec, size);
}

void FilmSource::newAudioCb(MEDIA_CODEC codec, void* data)
{
    static_cast<FilmSource*>(data)->onNewAudio(codec);
}

void FilmSource::onNewVideo(MEDIA_CODEC codec, QSize size)
{
    if (!checkCodecSupported(codec)) {
        KIVLOG(LOG_LEVEL_ERROR, "video codec %d is not supported", codec);
        return;
    }
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setSize(size);
    }
    mVideoStreams.append({codec, size});
}

void FilmSource::onNewAudio(MEDIA_CODEC codec)
{
    if (!checkCodecSupported(codec)) {
        KIVLOG(LOG_LEVEL_ERROR, "audio codec %d is not supported", codec);
        return;
    }
    mAudioStreams.append(codec);
}

void FilmSource::codecsFoundCb(SOURCE_STATUS status, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    self->mProbeStatus = status;
    self->runOnProbeWorker([](void* source) {
        auto* film = static_cast<FilmSource*>(source);
        film->onCodecsFound(film->mProbeStatus);
        return 0;
    });
}

void FilmSource::onCodecsFound(SOURCE_STATUS status)
{
    mCodecParser.reset();
    if (mVideoStreams.isEmpty() && mAudioStreams.isEmpty()) {
        mParsingResult = false;
        reportParsing(SOURCE_STATUS_NOT_SUPPORTED);
        return;
    }
    mParsingResult = status == SOURCE_STATUS_SUCCESS;
    reportParsing(status);
}

void FilmSource::reportParsing(SOURCE_STATUS status)
{
    KIVLOG(LOG_LEVEL_INFO, "film \"%s\" parsed: status %d [source id: %d]",
           mFilmPath.toUtf8().constData(), status, mId);
    if (mParsedCallback)
        mParsedCallback(status, this, mParsedUserData);
    else
        Q_EMIT finishParsingMediaType(this, status);
}
