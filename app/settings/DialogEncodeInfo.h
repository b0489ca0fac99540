#pragma once

#include "ui/DialogInfoMessage.h"

class QLabel;

// Shows the encoding of the selected record preset or stream profile; closes when it loses
// activation.
class DialogEncodeInfo : public DialogInfoMessage {
    Q_OBJECT

public:
    explicit DialogEncodeInfo(QWidget* parent = nullptr);
    ~DialogEncodeInfo() override;

    void setEncodeInfo(QString format, QString resolution, QString frameRate, QString videoBitrate, QString audioBitrate,
                       QString codec);

private:
    QLabel* labelFileformat = nullptr;
    QLabel* labelResolution = nullptr;
    QLabel* labelVideoBitrate = nullptr;
    QLabel* labelAudioBitrate = nullptr;
    QLabel* labelVideoEncodeFormat = nullptr;
};
