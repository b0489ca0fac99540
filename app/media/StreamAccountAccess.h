#pragma once

#include <QString>

// The current streaming account's platform sign-in: its token refreshes and the publish address a
// stream goes to. Each refresh waits for its client's completion, handling events, up to the
// completion time-out; a failed refresh stores nothing.
class StreamAccountAccess {
public:
    bool updateYoutubeToken();
    bool updateYoutubeStreamingKey();
    bool updateFacebookToken();
    bool updateRestreamToken();
    bool updateMixerToken();
    void setCompletionTimeout(int ms) { m_completionTimeoutMs = ms; }

    // Server and key of the platform, after the refresh that the platform needs; false (with the
    // user told) when the platform refused.
    bool streamAddress(int type, QString& server, QString& key);
    // "rtmp://<host>/live2", the host a setting ("youtube_primary_ingest_host").
    static QString youtubeIngestUrl();

    // ---- Each platform's publish address after its refresh; the rows of StreamDestinationKind
    bool youtubeAddress(QString& server, QString& key);
    bool facebookAddress(QString& server, QString& key);
    bool niconicoAddress(QString& server, QString& key);
    bool mixerAddress(QString& server, QString& key);
    bool restreamAddress(QString& server, QString& key);

private:
    bool waitForCompletion(const bool& done, int passMs) const;
    bool requestFacebookStreamKey();
    bool verified(bool refreshed);

    int m_completionTimeoutMs = 60000;
};
