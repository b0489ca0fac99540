/*
 * Declares a dialog used in three steps: setCustomProfile before it runs, the result code when it
 * ends, then getProfile.
 */
#pragma once

#include "postediting/KivBaseDialog.h"
#include "postediting/PostEditingTypes.h"

class QComboBox;

// Edits the custom output profile from fixed lists of choices; 1 on OK, 0 on Cancel or Escape.
class KIVDlgSelectProfile : public KivBaseDialog {
    Q_OBJECT

public:
    explicit KIVDlgSelectProfile(QWidget* parent = nullptr);

    void setCustomProfile(const RecorderProfile& profile);
    // Returns a copy of the profile of the last OK, not of the rows now selected.
    RecorderProfile getProfile() const { return working; }

public Q_SLOTS:
    void onOK(bool checked = false);
    void onCancel(bool checked = false);

private:
    QComboBox* addBox(const char* objectName, const char* captionName, const char* key, const char* english,
                      const QStringList& items, int column, int row);

    // Written by the constructor and onOK only, so edits that are cancelled do not reach it.
    RecorderProfile working;
    QComboBox* cbResolution = nullptr;
    QComboBox* cbVideoBitrate = nullptr;
    QComboBox* cbFps = nullptr;
    QComboBox* cbAudioBitrate = nullptr;
    QComboBox* cbAudioSampleRate = nullptr;
    QComboBox* cbH264Profile = nullptr;
    QComboBox* cbKeyFrame = nullptr;
};
