/*
 * Cuts the VideoControl part out of a device's raw USB descriptors and sorts its entities into
 * input terminals, processing units and extension units. Both passes step from one descriptor to
 * the next by the length in its first byte and stop at a length that cannot be right. The cut runs
 * to the end of the input, so parse() relies on the total in the header to know where the entities
 * end.
 */
#include "device/uvc/UvcDescriptors.h"

namespace {
constexpr unsigned char kCsInterface = 0x24;
constexpr unsigned char kInterface = 0x04;
constexpr unsigned char kHeader = 0x01;
constexpr unsigned char kInputTerminal = 0x02;
constexpr unsigned char kProcessingUnit = 0x05;
constexpr unsigned char kExtensionUnit = 0x06;
constexpr unsigned char kVideoClass = 14;
constexpr unsigned char kVideoControlSubclass = 1;

// The cast matters where char is signed: 0xF0 must read as 240, not -16.
unsigned char at(const QByteArray& bytes, int offset)
{
    return static_cast<unsigned char>(bytes.at(offset));
}

// The controls bitmap of a descriptor: bControlSize at sizeOffset, the bitmap right after it.
QByteArray controlsOf(const QByteArray& d, int sizeOffset)
{
    if (d.size() <= sizeOffset)
        return {};
    const int size = at(d, sizeOffset);
    return d.mid(sizeOffset + 1, size);
}

void readEntity(const QByteArray& d, UvcDescriptors& out)
{
    if (d.size() < 4 || at(d, 1) != kCsInterface)
        return;
    const int id = at(d, 3);
    switch (at(d, 2)) {
    case kInputTerminal: {
        out.inputTerminalIds.append(id);
        // An input terminal too short to reach offset 14, such as a connector, yields no bitmap
        // and leaves the one found before in place.
        const QByteArray controls = controlsOf(d, 14);
        if (!controls.isEmpty())
            out.terminalControls = controls;
        break;
    }
    case kProcessingUnit: {
        out.processingUnitIds.append(id);
        const QByteArray controls = controlsOf(d, 7);
        if (!controls.isEmpty()) {
            out.processingUnitId = id;
            out.processingUnitControls = controls;
        }
        break;
    }
    case kExtensionUnit:
        out.extensionUnitIds.append(id);
        break;
    default:
        break;
    }
}
} // namespace

UvcDescriptors UvcDescriptors::parse(const QByteArray& vc)
{
    UvcDescriptors out;
    if (vc.size() < 7 || at(vc, 1) != kCsInterface || at(vc, 2) != kHeader)
        return out;
    out.hasHeader = true;
    // The total is little-endian: bytes 0x4D 0x00 give 77. It is capped at the bytes at hand.
    const int total = qMin<int>(vc.size(), at(vc, 5) | (at(vc, 6) << 8));
    int offset = at(vc, 0);
    while (offset + 1 < total) {
        const int length = at(vc, offset);
        if (length == 0 || offset + length > total)
            break;
        readEntity(vc.mid(offset, length), out);
        offset += length;
    }
    return out;
}

QByteArray UvcDescriptors::videoControlFromDevice(const QByteArray& all)
{
    bool inVideoControl = false;
    int offset = 0;
    while (offset + 1 < all.size()) {
        const int length = at(all, offset);
        if (length < 2 || offset + length > all.size())
            break;
        const unsigned char type = at(all, offset + 1);
        // Streaming interfaces use the same class-specific type and also number a header 1, so the
        // latest interface descriptor has to tell which kind follows.
        if (type == kInterface && length >= 7)
            inVideoControl = at(all, offset + 5) == kVideoClass && at(all, offset + 6) == kVideoControlSubclass;
        else if (inVideoControl && type == kCsInterface && length >= 3 && at(all, offset + 2) == kHeader)
            return all.mid(offset);
        offset += length;
    }
    return {};
}
