#pragma once

#include <QMainWindow>
#include <QString>

// The application's one top-level window. Its pages come later; for now it holds an empty
// central widget and names the settings files.
class MainWindow : public QMainWindow {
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
};
