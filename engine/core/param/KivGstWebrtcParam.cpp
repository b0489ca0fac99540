/*
 * Collects the ids, addresses and uuid that describe a WebRTC session. Every field is set and read
 * on its own, and nothing here checks that the set is complete. The description masks the three
 * addresses before they reach a log.
 */
#include "core/param/KivGstWebrtcParam.h"

#include "core/logging/KivGstLog.h"
#include "core/param/ParamDescription.h"

#define KIV_LOG_MODULE "WebrtcParam"

KivGstWebrtcParam::KivGstWebrtcParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstWebrtcParam::~KivGstWebrtcParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstWebrtcParam::setVideoSourceId(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Each of the three ids starts at -1, which marks one that has not been set.
    mVideoSourceId = id;
}

void KivGstWebrtcParam::setAudioSourceId(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mAudioSourceId = id;
}

void KivGstWebrtcParam::setEncoderId(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mEncoderId = id;
}

// The parameter is a non-const reference, so callers must pass a named string and not a temporary.
// The string is copied and left unchanged; the other string setters work the same way.
void KivGstWebrtcParam::setBrokerAddress(QString& address)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mBrokerAddress = address;
}

void KivGstWebrtcParam::setStunServerAddress(QString& address)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mStunServerAddress = address;
}

void KivGstWebrtcParam::setTurnServerAddress(QString& address)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mTurnServerAddress = address;
}

void KivGstWebrtcParam::setUuid(QString& uuid)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mUuid = uuid;
}

int KivGstWebrtcParam::getVideoSourceId() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mVideoSourceId;
}

int KivGstWebrtcParam::getAudioSourceId() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mAudioSourceId;
}

int KivGstWebrtcParam::getEncoderId() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mEncoderId;
}

QString KivGstWebrtcParam::getBrokerAddress() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mBrokerAddress;
}

QString KivGstWebrtcParam::getStunServerAddress() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mStunServerAddress;
}

QString KivGstWebrtcParam::getTurnServerAddress() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Returned in full, with any user name and password it holds; only toString masks them.
    return mTurnServerAddress;
}

QString KivGstWebrtcParam::getUuid() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mUuid;
}

QString KivGstWebrtcParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // One arg call fills the markers in ascending order of their numbers, not by the numbers
    // themselves. The missing %5 therefore shifts nothing: the fifth argument, the video source
    // id, lands at %6.
    return QStringLiteral("broker: %1, stun: %2, turn: %3, uuid: %4, video source id: %6, "
                          "audio source id: %7, encoder id: %8")
        .arg(ParamDescription::withoutCredentials(mBrokerAddress),
             ParamDescription::withoutCredentials(mStunServerAddress),
             ParamDescription::withoutCredentials(mTurnServerAddress), mUuid,
             QString::number(mVideoSourceId), QString::number(mAudioSourceId),
             QString::number(mEncoderId));
}
