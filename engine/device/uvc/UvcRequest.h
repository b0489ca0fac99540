#pragma once

#include "device/uvc/UvcTypes.h"

#include <cstdint>

// One class-specific control request to an entity of a device's VideoControl interface, laid out
// as the USB setup packet carries it.
struct UvcRequest {
    uint8_t requestType = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint16_t length = 0;
    unsigned char* data = nullptr;
    uint16_t lengthDone = 0;

    static UvcRequest make(int request, int selector, int entityId, int length, unsigned char* data)
    {
        UvcRequest r;
        r.requestType = request == UVC_REQUEST_SET_CUR ? 0x21 : 0xA1;
        r.request = static_cast<uint8_t>(request);
        r.value = static_cast<uint16_t>((selector & 0xFF) << 8);
        // The low byte is the interface number: the VideoControl interface is taken to be 0.
        r.index = static_cast<uint16_t>((entityId & 0xFF) << 8);
        r.length = static_cast<uint16_t>(length);
        r.data = data;
        return r;
    }

    bool isSet() const { return (requestType & 0x80) == 0; }
    int selector() const { return value >> 8; }
    int entityId() const { return index >> 8; }
};
