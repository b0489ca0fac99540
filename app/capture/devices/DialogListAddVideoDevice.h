#pragma once

#include "capture/devices/DevicePickerForm.h"
#include "ui/KivDialog.h"

#include <QString>

class MainPage;
class QCheckBox;
class QListWidgetItem;

// The attached video devices that no video-device source of the scene uses yet, and whether to
// add the chosen device's own audio inputs too; the caller reads the choice after OK.
class DialogListAddVideoDevice : public KivDialog {
    Q_OBJECT

public:
    explicit DialogListAddVideoDevice(QWidget* parent = nullptr);
    ~DialogListAddVideoDevice() override;

    void setController(MainPage* page);
    QString getSelectedVideoDeviceId() const { return m_selectedId; }
    bool isAddAudioInput() const;

public Q_SLOTS:
    void onListVideoDeviceClicked(QListWidgetItem* item);
    void on_btnOkClicked();
    void on_btnCancelClicked();

private:
    DevicePickerForm m_form;
    QCheckBox* m_addAudio = nullptr;
    MainPage* m_page = nullptr;
    QString m_selectedId;
};
