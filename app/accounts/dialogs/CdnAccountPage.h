#pragma once

#include <QString>

#include <memory>

class QWidget;

// What the account dialogs need of the capture page: its account combo, the removal of the
// selected account, and the bandwidth test of a Twitch account. The capture page implements it.
class CdnAccountPage {
public:
    virtual ~CdnAccountPage() = default;

    // Appends an entry to the account combo and makes it current; the account is stored and
    // selected already.
    virtual void addCdnItemCallback(QString name) = 0;
    // Renames the combo's current entry; the store is not touched.
    virtual void renameCdnItemCallback(QString text) = 0;
    // Removes the selected account from its platform client, the store and the combo.
    virtual void onRemoveCdnCallback() = 0;

    // ---- The bandwidth test
    // 0 none, 1 multiple sources (the canvas), 2 single source.
    virtual int getPreviewMode() = 0;
    virtual void onBtnMultiClicked() = 0;
    virtual void onBtnSingleClicked() = 0;
    // A test pattern on the canvas; its source id.
    virtual int addSnowVideoTestSource() = 0;
    virtual void removeSnowVideoTestSource(int id) = 0;
    // Streams the canvas to the selected account with "?bandwidthtest=true" after its key.
    virtual void startMeasureStreamingBandwidth() = 0;
    virtual void stopMeasureStreamingBandwidth() = 0;
    // The running stream's upload rate in kbit/s; 0 without a stream.
    virtual double getStreamingUploadBitrate() = 0;
    // The parentless busy screen shown while the bandwidth is measured; its owner hides and deletes it.
    virtual std::unique_ptr<QWidget> bandwidthBusyScreen() = 0;
    // Selects a position of the selected account's stream quality list (0 optimal, 1 good, 2 normal).
    virtual void changeStreamingDefaultProfile(int quality) = 0;
};

// What the sign-out dialog needs of the settings page's share panel.
class CdnSharePage {
public:
    virtual ~CdnSharePage() = default;
    // Removes the first stored YouTube account.
    virtual void logoutYoutube() = 0;
};
