#pragma once

#include <QMetaType>
#include <QString>

// One WebRTC session: the sources and encoder that feed it, the MQTT broker that carries its
// signalling, the ICE servers and the session's uuid.
class KivGstWebrtcParam {
public:
    KivGstWebrtcParam();
    ~KivGstWebrtcParam();
    KivGstWebrtcParam(const KivGstWebrtcParam&) = default;
    KivGstWebrtcParam& operator=(const KivGstWebrtcParam&) = default;

    void setVideoSourceId(int id);
    void setAudioSourceId(int id);
    void setEncoderId(int id);
    void setBrokerAddress(QString& address);
    void setStunServerAddress(QString& address);
    void setTurnServerAddress(QString& address);
    void setUuid(QString& uuid);

    int getVideoSourceId() const;
    int getAudioSourceId() const;
    int getEncoderId() const;
    QString getBrokerAddress() const;
    QString getStunServerAddress() const;
    QString getTurnServerAddress() const;
    QString getUuid() const;

    // Addresses appear without user information: a TURN address carries its credentials.
    QString toString() const;

private:
    int mVideoSourceId = -1;
    int mAudioSourceId = -1;
    int mEncoderId = -1;
    QString mBrokerAddress;
    QString mStunServerAddress;
    QString mTurnServerAddress;
    QString mUuid;
};

Q_DECLARE_METATYPE(KivGstWebrtcParam)
