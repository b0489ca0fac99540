#pragma once

#include "postediting/PostEditingTypes.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The output-settings panel of the media center: file format, quality, the custom-profile
// button and a summary of the active profile.
class WidgetRecorderProfile : public QWidget {
    Q_OBJECT

public:
    explicit WidgetRecorderProfile(QWidget* parent = nullptr);

    void setQuality(int index);
    void setFileFormat(int index);
    void setProfile(const RecorderProfile& profile);

Q_SIGNALS:
    void profileSelected(int index);
    void fileFormatSelected(int index);
    void editCustomProfile();

public Q_SLOTS:
    void onProfileSelected(int index);

private:
    QLabel* addValue(const char* captionName, const char* valueName, const char* key, const char* english, int row);

    QComboBox* cbFileFormat = nullptr;
    QComboBox* cbVideoQuality = nullptr;
    QPushButton* btnOpenEditDlg = nullptr;
    QLabel* textResolution = nullptr;
    QLabel* textVideoBitrate = nullptr;
    QLabel* textFrameRate = nullptr;
    QLabel* textVideoDepth = nullptr;
    QLabel* textAudioBitrate = nullptr;
    QLabel* textAudioSampleRate = nullptr;
};
