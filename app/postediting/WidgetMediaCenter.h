/*
 * Declares a page widget that talks to its controller in two directions. User actions leave
 * through the task signal as a code with a QVariant, and answers come back through taskDidDone
 * with the same pair. Between the two, the public setters push single values such as space,
 * progress and status onto the page.
 */
#pragma once

#include "postediting/PostEditingTypes.h"

#include <QVariant>
#include <QWidget>

// Pointers and references to these classes are all this header needs, so forward declarations do.
// A source that calls into them must include the full headers.
class KIVMedia;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WidgetEditingList;
class WidgetRecorderProfile;

// The first page of the post-editing window: the editing list, the output profile, the output
// folder, format and space, run and stop. Every action is a task for the controller.
class WidgetMediaCenter : public QWidget {
    Q_OBJECT

public:
    explicit WidgetMediaCenter(QWidget* parent = nullptr);

    void setMergedOutput(bool merged);
    void setRecordQuality(int index);
    void setFileFormat(int index);
    void setActiveProfile(const RecorderProfile& profile);
    void setOutputPath(const QString& path);
    // The save path the page shows.
    QString outputPath() const;
    // Byte counts are qint64 because a 32-bit int ends at 2,147,483,647, just under 2 GiB.
    void setBytesAvailable(qint64 bytes);
    void setBytesOutputNeed(qint64 bytes);
    void setOutputFormat(const QString& text);
    void setTotalRemainTime(qint64 seconds);
    void setTotalOutputProgress(int percent);
    void createListItem(KIVMedia* media, bool edited);
    void removeListItem(const QString& path);
    void updateItemInfo(int row, int field, const QVariant& value);
    void setWorkingStatus(PostEditing::WorkingStatus status);
    void showFogWidget();
    void hideFogWidget();
    void showBigAddMedia();
    void hideBigAddMedia();
    QString onSelectOutputFileDialog(const QString& suffix);
    QString onSelectOutputDirectoryDialog();

    // Hands out the page's own pointer, not a copy, and returns null until list has been assigned.
    WidgetEditingList* editingList() const { return list; }

Q_SIGNALS:
    void task(int task, QVariant param);

public Q_SLOTS:
    void taskDidDone(int task, const QVariant& result);

private Q_SLOTS:
    void onEditItem(const QVariant& key);
    void onRemoveItem(const QVariant& key);

private:
    void buildForm();
    void connectForm();
    void changeIdleMode();
    void changeBusyMode();
    void selectProfile(int index);

    // The widget pointers start as null, so a setter that reaches through one depends on the form
    // having been built first.
    WidgetEditingList* list = nullptr;
    QWidget* fog = nullptr;
    WidgetRecorderProfile* profilePanel = nullptr;
    int videoBitrate = 60000;
    int fileFormat = 0;
    QWidget* widgetProfile = nullptr;
    QWidget* listMediaInfo = nullptr;
    QPushButton* btnAddPicBig = nullptr;
    QCheckBox* cbMergeFiles = nullptr;
    QLineEdit* leVideoFilePath = nullptr;
    QPushButton* btnChangeOutputPath = nullptr;
    QPushButton* btnShowInFinder = nullptr;
    QLabel* lblOutputFormat = nullptr;
    QLabel* lblOutputCapacity = nullptr;
    QLabel* lblAvailableSpace = nullptr;
    QPushButton* btnAddMedia = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnExit = nullptr;
    QLabel* lblTotalProgress = nullptr;
    QLabel* lblRemainingTime = nullptr;
};
