#pragma once

// The RD4X cards' on-device audio dialog in its least form until the device dialogs land: it
// names the card's audio input and closes.
#include "ui/KivDialog.h"

#include <QDebug>
#include <QString>

class MainPage;

class DialogRd47AudioControl : public KivDialog {
public:
    explicit DialogRd47AudioControl(QWidget* parent = nullptr) : KivDialog(parent)
    {
        setObjectName(QStringLiteral("DialogRd47AudioControl"));
    }
    void initDevice(MainPage* page, const QString& audioDeviceId)
    {
        m_page = page;
        m_audioDeviceId = audioDeviceId;
        qDebug() << Q_FUNC_INFO << "audio device id" << audioDeviceId;
    }
    QString audioDeviceId() const { return m_audioDeviceId; }

private:
    MainPage* m_page = nullptr;
    QString m_audioDeviceId;
};
