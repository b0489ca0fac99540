#pragma once

#include <QObject>
#include <QString>

#include <functional>

class SettingsCapturePage;
class SettingsWindow;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The General and About panels of the settings page: language, folders, canvas size and rate,
// reset to defaults, update check, help links, problem report and usage-data consent.
class SettingGeneralPanel : public QObject {
    Q_OBJECT

public:
    SettingGeneralPanel() = default;

    // Finds and fills the panels' widgets under the main window, then connects them.
    void bind(QWidget* root, SettingsWindow* window, SettingsCapturePage* mainPage);
    // The display names of the listed devices, for the problem report.
    void setDeviceNamesSource(std::function<QStringList()> source) { deviceNames = std::move(source); }
    void showDownloadUpdates();

    static QString getUserLanguage();
    static QString getSenseResolution();
    static QString getSenseFramerate();
    static bool getUserExperienceStatus();

public Q_SLOTS:
    void changeCurrentRecordPath();
    void changeCurrentSnapshotPath();
    void onSenseResolutionChanged(int index);
    void onSenseFramerateChanged(int index);
    void onRestoreCommonSettings();
    void onUserLanguageChanged(int index);
    void onUserLanguageApplyClicked();
    void openBrowserCheckUpdate();
    void openBrowserAboutProblem();
    void showSuggestFeedback();
    void openBrowserPrivacy();
    void onUserExperienceClicked();

private:
    void bindLanguage();
    void bindFolders();
    void bindCanvas();
    void bindAbout();
    QString chooseFolder(const QString& current);

    QWidget* root = nullptr;
    SettingsWindow* mainWindow = nullptr;
    SettingsCapturePage* mainPage = nullptr;
    QComboBox* cbUserLanguage = nullptr;
    QPushButton* btnUserLanguageApply = nullptr;
    QLineEdit* edRecordPath = nullptr;
    QLineEdit* edSnapshotPath = nullptr;
    QComboBox* cbSenseResolution = nullptr;
    QComboBox* cbSenseFramerate = nullptr;
    QCheckBox* cbUserExperience = nullptr;
    QPushButton* btnAboutCheckUpdate = nullptr;
    std::function<QStringList()> deviceNames;
};
