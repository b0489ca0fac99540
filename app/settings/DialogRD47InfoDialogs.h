#pragma once

#include "ui/DialogInfoMessage.h"

#include <memory>

class Ui_DialogRD47RecordInfo;
class Ui_DialogRD47HdcpInfo;

// Which bitrate each record-quality level of the device's encoder gives, and minutes per gigabyte.
class DialogRD47RecordInfo : public DialogInfoMessage {
    Q_OBJECT

public:
    explicit DialogRD47RecordInfo(QWidget* parent = nullptr);
    ~DialogRD47RecordInfo() override;

private:
    std::unique_ptr<Ui_DialogRD47RecordInfo> ui;
};

// What protected and unprotected sources allow with the card's HDCP detection on and off.
class DialogRD47HdcpInfo : public DialogInfoMessage {
    Q_OBJECT

public:
    explicit DialogRD47HdcpInfo(QWidget* parent = nullptr);
    ~DialogRD47HdcpInfo() override;

private:
    std::unique_ptr<Ui_DialogRD47HdcpInfo> ui;
};
