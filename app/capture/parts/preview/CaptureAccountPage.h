#pragma once

#include "accounts/dialogs/CdnAccountPage.h"

class MainPage;

// What the account dialogs see of the capture page: its account combo, the removal of the
// selected account and the Twitch bandwidth test, handed on to the page.
class CaptureAccountPage : public CdnAccountPage {
public:
    explicit CaptureAccountPage(MainPage& page) : m_page(page) {}

    void addCdnItemCallback(QString name) override;
    void renameCdnItemCallback(QString text) override;
    void onRemoveCdnCallback() override;
    int getPreviewMode() override;
    void onBtnMultiClicked() override;
    void onBtnSingleClicked() override;
    int addSnowVideoTestSource() override;
    void removeSnowVideoTestSource(int id) override;
    void startMeasureStreamingBandwidth() override;
    void stopMeasureStreamingBandwidth() override;
    double getStreamingUploadBitrate() override;
    std::unique_ptr<QWidget> bandwidthBusyScreen() override;
    void changeStreamingDefaultProfile(int quality) override;

private:
    MainPage& m_page;
};
