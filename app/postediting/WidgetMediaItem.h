#pragma once

#include <QImage>
#include <QSize>
#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// One row of the editing list: thumbnail, name, resolution, durations, edited mark, and while an
// output runs its progress and estimated size.
class WidgetMediaItem : public QWidget {
    Q_OBJECT

public:
    explicit WidgetMediaItem(QWidget* parent = nullptr);

    void setKey(const QString& key) { itemKey = key; }
    QString getKey() const { return itemKey; }
    void setItemMode(int mode);
    void setEdited(bool edited);
    void setMediaFileName(const QString& name);
    void setResolution(const QSize& size);
    void setMediaDuration(int ms);
    void setClipDuration(int ms);
    void setThumbnail(const QImage& image);
    void setProgress(double percent);
    void setVideoBitrate(int kbps);
    void setMediaFileSize(qint64 bytes);
    void onSaveCompleted();
    int progressValue() const { return progress; }

Q_SIGNALS:
    void editPressed(QVariant key);
    void removePressed(QVariant key);

private Q_SLOTS:
    void onEditPressed();
    void onRemovePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStatus();

    QString itemKey;
    qint64 clipDuration = 0;
    qint64 mediaDuration = 0;
    bool edited = false;
    int progress = 0;
    QSize resolution{-1, -1};
    QLabel* lblThumbnail = nullptr;
    QWidget* widgetProgress = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* lblFormat = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblMediaDuration = nullptr;
    QLabel* lblClipDuration = nullptr;
    QLabel* lblEdited = nullptr;
    QPushButton* btnEdit = nullptr;
    QLabel* lblFileSize = nullptr;
    QLabel* lblCompleted = nullptr;
    QPushButton* btnDel = nullptr;
};

