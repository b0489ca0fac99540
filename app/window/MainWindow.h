#pragma once

#include "capture/page/MainPage.h"
#include "capture/page/PageWindow.h"
#include "postediting/EditingUsage.h"
#include "settings/SettingsWindow.h"
#include "settings/SettingPage.h"
#include "settings/SettingRt62HdcpChoices.h"
#include "library/SharePage.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <memory>

class QGraphicsProxyWidget;
class QTimer;
class Ui_mainWindow;
class UserExperienceCollection;

// The application's one top-level window: the capture, library and settings pages, the page dial
// between them, the start sequence after the first show and the questions before quitting.
class MainWindow : public QMainWindow, public PageWindow, public EditingUsage, public SettingsWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    static QString getCommonSettingsFilePath();
    static QString getRecordSettingsFilePath();
    static QString getStreamingSettingsFilePath();
    static QString getPlaybackListFilePath();
    // Called before the application object exists, when the location carries no product folder.
    static QString getLogLevelFilePath();

    void setPageMode(int mode) override;
    void executePerformanceTest() override;
    void removeMainPageCdnItem(int index) override;
    void addMainPageCdnItem(QString name);
    void updateAppUpgardeBtnState() override;
    UserExperienceCollection* getUec() const override { return uec.get(); }
    // The usage-data consent of the settings page: stored, and a withdrawal drops the collector.
    void setUserExperience(bool consent) override;
    void closeWindow() override { close(); }
    bool isStarting() const override { return starting; }
    bool isClosing() const override { return closing; }
    QWidget* widget() override { return this; }
    QObject* usageReceiver() override { return this; }
    QWidget* centralArea() const override { return centralWidget(); }
    // Stops what the capture page runs, once, whether the window was closed or the run was ended
    // from outside (a termination signal): no streaming thread may outlive the window's close.
    void stopCaptureForQuit();
    // The run is ending from outside (a termination signal): the start steps still to come, or
    // returning from a nested wait, stand down.
    void standDown();
    MainPage& getMainPage() { return mainPage; }
    void refreshChoseRegion(int region);

public Q_SLOTS:
    void onUECPostEditingStartTime(uint hour) override;
    void onUECPostEditingDuration(uint seconds) override;
    void onUECPostEditingParameters(const QString& format, const QString& videoCodec, const QString& profile,
                                    const QString& fps, double iframe, const QString& audioCodec, uint32_t width,
                                    uint32_t height, int videoBitrate, int audioBitrate, bool isMerged) override;
    void onOpenWebPage();
    void onTimerUpdateStatusbar();
    void slRotationStart();
    void slRotationFunction();
    void slDetectRecordButton();
    void mousePressEvent(QMouseEvent* event) override;
    void slotShowEvent();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int shownHeight() const;
    void initControlButton();
    void initMainPage();
    void prepareCanvasRecordSettings();
    // The settings page, built once: when its region first shows, or at the first use.
    void ensurePages();
    void ensureLibraryPage();
    void showPagesOfRegion(int region);
    void waitForExposure();
    void onExposed();
    void applyDeviceChoices();
    static bool startsOnExposure();
    QWidget* loadPageForm(class KivUiLoader& loader, const char* path, class QBoxLayout* layout);
    void initTelemetry();
    void applyPageButtonStyles(bool turning);
    void startStep(int displayMode);
    // True, with a log line naming the step, once the close has begun.
    bool standsDown(const char* step) const;
    QStringList attachedDeviceNames();
    void nudgeWidth();
    bool confirmLeavingRecording(const char* titleKey, const char* textKey, const char* acceptKey,
                                 const char* answerName);
    void setTitleForRegion(int region);
    void placeDialButtons();

    bool starting = true;
    int rotationRegion = 0;
    float rotationAngle = 0;
    float rotationTarget = 0;
    float rotationSpan = 0;
    float rotationRemaining = 0;
    std::unique_ptr<Ui_mainWindow> ui;
    // Declared in construction order; destroyed in the reverse.
    MainPage mainPage;
    SettingPage settingPage;
    SettingRt62HdcpChoices rt62HdcpChoices;
    SharePage sharePage;
    QWidget* settingForm = nullptr;
    QWidget* shareForm = nullptr;
    QWidget* settingLeftBar = nullptr;
    QWidget* shareLeftBar = nullptr;
    bool pagesBuilt = false;
    QTimer* showTimer = nullptr;
    QTimer* statusbarTimer = nullptr;
    QTimer* rotationTimer = nullptr;
    QTimer* recordButtonTimer = nullptr;
    QGraphicsProxyWidget* rotationProxy = nullptr;
    std::unique_ptr<UserExperienceCollection> uec;
    QString clientId;
    int nudgeDirection = 1;
    bool discardNextButtonPoll = false;
    bool closing = false;
    // Set as the close begins: a start step still queued (or returning from its nested wait)
    // stands down instead of starting the page again after the device layer went down.
    bool quitting = false;

    // ---- Status bar and record-button poll
public:
    // The capture page's remaining record minutes, or -1 when they are 0.
    int getRecordRemainTime();
    // The status bar's warning colours by their thresholds.
    static QColor cpuColor(double cpu);
    static QColor volumeColor(qint64 bytesAvailable);
    // With a target of 0 or less nothing is compared (grey).
    static QColor frameRateColor(double fps, int target);

private:
    int statusbarFrameRateTarget();
    void handleDiskAndLed(qint64 bytesAvailable);
    bool isKivMessageDialogActive();
    void pollRecordButton(const QString& id);
};
