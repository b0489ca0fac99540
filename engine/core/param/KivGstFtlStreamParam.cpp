/*
 * Holds the server and key of an FTL output. Both are set together and read back unchanged, while
 * the log description carries only the stream type and the cleaned server.
 */
#include "core/param/KivGstFtlStreamParam.h"

#include "core/logging/KivGstLog.h"
#include "core/param/ParamDescription.h"

#define KIV_LOG_MODULE "FtlStreamParam"

KivGstFtlStreamParam::KivGstFtlStreamParam()
    : KivGstStreamParam(STREAM_TYPE_FTL)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstFtlStreamParam::~KivGstFtlStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstFtlStreamParam::setFtlStream(QString server, QString key)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The arguments are the method's own values, so moving them into the members avoids a second
    // copy.
    mServer = std::move(server);
    mKey = std::move(key);
}

QString KivGstFtlStreamParam::getFtlServer() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mServer;
}

QString KivGstFtlStreamParam::getFtlKey() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mKey;
}

QString KivGstFtlStreamParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // mKey is left out on purpose: this text goes to the log.
    return QStringLiteral("stream type: %1, server: %2")
        .arg(QString::number(getStreamType()), ParamDescription::withoutCredentials(mServer));
}

KivGstStreamParam* KivGstFtlStreamParam::copy() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The result is a separate object that the caller must delete.
    return new KivGstFtlStreamParam(*this);
}
