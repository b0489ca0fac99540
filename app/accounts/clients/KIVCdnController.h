#pragma once

#include <QObject>

#include <array>
#include <memory>

// The process-wide registry of the platform clients, by platform index (0 YouTube, 1 Facebook,
// 2 Twitch, 3 Mixer, 4 Restream, 5 the Niconico web client).
class KIVCdnController {
public:
    static constexpr int kCdnTypeCount = 6;

    static KIVCdnController* getInstance();
    static void deleteInstance();
    // Null for an index out of range or a platform without a client.
    QObject* queryCdnInterface(int index) const;
    // Puts another client in the place of a platform's (the registry owns it).
    void replaceCdnInterface(int index, std::unique_ptr<QObject> client);

private:
    KIVCdnController();
    // Deletes the clients in index order, YouTube first.
    ~KIVCdnController();

    std::array<std::unique_ptr<QObject>, kCdnTypeCount> mClients;
};
