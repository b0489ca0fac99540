#pragma once

// What the capture cards with an HDMI input add: the HDCP handshake switch.
class KivGstHdmiDeviceController {
public:
    virtual bool getHdcpMode(bool& on) = 0;
    virtual bool setHdcpMode(bool on) = 0;

protected:
    // Never deleted through the interface: the controller owns its lifetime.
    ~KivGstHdmiDeviceController() = default;
};
