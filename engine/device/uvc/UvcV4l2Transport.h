#pragma once

#include "device/uvc/UvcDescriptors.h"
#include "device/uvc/UvcTransport.h"

#include <QString>

#include <memory>

struct UvcStandardControl;

// UVC requests through the uvcvideo driver's capture node: extension units through
// UVCIOC_CTRL_QUERY, camera-terminal and processing-unit controls through the V4L2 controls that
// uvcvideo maps onto them (the driver answers UVCIOC_CTRL_QUERY for extension units only).
class UvcV4l2Transport : public UvcTransport {
public:
    // Null when the node cannot be opened.
    static std::unique_ptr<UvcV4l2Transport> open(const QString& node, const QByteArray& videoControl);
    ~UvcV4l2Transport() override;

    QByteArray videoControlDescriptors() const override { return mVideoControl; }

protected:
    int transfer(UvcRequest& request) override;

private:
    UvcV4l2Transport(int fd, const QByteArray& videoControl);

    int transferExtension(UvcRequest& request);
    int transferStandard(const UvcStandardControl& control, UvcRequest& request);
    bool readValue(const UvcStandardControl& control, int request, long long& value);
    bool writeValue(const UvcStandardControl& control, const unsigned char* bytes);

    int mFd;
    QByteArray mVideoControl;
    UvcDescriptors mUnits;
};
