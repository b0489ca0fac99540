#pragma once

#include "ui/KivDialog.h"

#include <QList>
#include <QStringList>

#include <memory>

class CdnAccountPage;
class CdnStreamingManager;
class QTimer;

namespace Ui {
class DialogCdnTwitchEdit;
}

// Edits the selected Twitch account: its ingest server, a stream bandwidth test of 25 s, and
// whether the measured rate chooses the account's default stream quality profile.
class DialogCdnTwitchEdit : public KivDialog {
    Q_OBJECT

public:
    explicit DialogCdnTwitchEdit(QWidget* parent = nullptr);
    ~DialogCdnTwitchEdit() override;

    // Fetches the ingest list and fills the dialog; without a list the dialog ends unshown.
    void initialtTwitchData(CdnAccountPage* page);
    // Profile position for a bandwidth text: 0 optimal, 1 good, 2 normal.
    static int checkProfile(const QString& text);
    // The result text for the samples (kbit/s): "4.00 Mbps", "850.00 Kbps", or empty when no
    // sample was positive.
    static QString bandwidthText(const QList<double>& samples);
    // The sampling period and the measurement's length; tests shorten them.
    void setMeasurementTimes(int sampleMs, int lengthMs);

public Q_SLOTS:
    void on_btnTwitchConfirm_clicked();
    void on_btntTwitchCancel_clicked();
    void on_btnTwitchLogout_clicked();
    void on_btnTwitchBandwidthMeasure_clicked();
    void onTimerGetStreamingBandwidth();
    void onTimerFinishMeasurementResult();
    void on_cboxApplyProfile_clicked(bool checked);

private:
    bool fetchServers();
    void showStoredBandwidth();

    CdnStreamingManager* mStore;
    QStringList mServerUrls;
    QStringList mServerNames;
    Ui::DialogCdnTwitchEdit* ui;
    CdnAccountPage* mMainPage = nullptr;
    std::unique_ptr<QTimer> mSampleTimer;
    QList<double> mSamples;
    std::unique_ptr<QWidget> mProgress;
    int mTestSourceId = -1;
    int mPreviewModeBefore = 0;
    bool mMeasuring = false;
    int mSampleMs = 2000;
    int mLengthMs = 25000;
};
