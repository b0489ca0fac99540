/*
 * Decodes a capture element's monitor and window lists into plain values. The two read functions
 * fetch a queue through a pointer property and pass each record to the matching decoder, which
 * copies its fields out at the header's fixed offsets. The results hold no pointer into a record,
 * so they outlive the element's next refill of its lists.
 */
#include "core/types/ScreenCaptureRecords.h"

#include <cstring>

namespace ScreenCaptureRecords {
namespace {

template <typename T>
T fieldAt(const unsigned char* record, int offset)
{
    // Copying bytes works at whatever alignment the record has, where a cast pointer would need an
    // aligned field.
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

// A zero-terminated UCS-4 text of at most kWindowTextCharacters characters.
QString ucs4At(const unsigned char* record, int offset)
{
    char32_t text[kWindowTextCharacters];
    std::memcpy(text, record + offset, sizeof(text));
    int length = 0;
    // A text that fills all 128 characters has no terminator, so the bound must end the scan.
    while (length < kWindowTextCharacters && text[length] != 0)
        ++length;
    return QString::fromUcs4(text, length);
}

// The element's queue behind a pointer property; null when the element gives none.
GQueue* listOf(GstElement* element, const char* property)
{
    // Asking GObject for an unknown property logs a warning, so its absence is checked first and
    // becomes an empty list.
    if (!g_object_class_find_property(G_OBJECT_GET_CLASS(element), property))
        return nullptr;
    gpointer queue = nullptr;
    g_object_get(element, property, &queue, nullptr);
    return static_cast<GQueue*>(queue);
}

// Every record of one of the element's lists, each read by fromRecord.
template <class Entry, class Read>
QList<Entry> readRecords(GstElement* element, const char* property, Read fromRecord)
{
    QList<Entry> entries;
    GQueue* queue = listOf(element, property);
    if (!queue)
        return entries;
    for (guint i = 0;; ++i) {
        // Peeking past the tail gives null, which is what ends this loop; an empty queue ends it
        // at once.
        const auto* record = static_cast<const unsigned char*>(g_queue_peek_nth(queue, i));
        if (!record)
            break;
        entries.append(fromRecord(record));
    }
    return entries;
}

} // namespace

Monitor monitorFromRecord(const unsigned char* record)
{
    Monitor monitor;
    monitor.id = fieldAt<qint32>(record, 0);
    // The length is capped at 128 bytes, since a full name field would otherwise run on into the
    // width.
    monitor.name = QString::fromUtf8(reinterpret_cast<const char*>(record + kMonitorNameOffset),
                                     qstrnlen(reinterpret_cast<const char*>(record + kMonitorNameOffset),
                                              kMonitorNameSize));
    monitor.width = fieldAt<qint32>(record, kMonitorWidthOffset);
    monitor.height = fieldAt<qint32>(record, kMonitorHeightOffset);
    monitor.scaling = fieldAt<float>(record, kMonitorScalingOffset);
    return monitor;
}

KivGstWindow windowFromRecord(const unsigned char* record)
{
    KivGstWindow window;
    window.handle = fieldAt<quint64>(record, 0);
    window.owner = ucs4At(record, kWindowOwnerOffset);
    window.name = ucs4At(record, kWindowNameOffset);
    window.width = int(fieldAt<quint32>(record, kWindowWidthOffset));
    window.height = int(fieldAt<quint32>(record, kWindowHeightOffset));
    return window;
}

QList<Monitor> readMonitors(GstElement* element)
{
    return readRecords<Monitor>(element, "monitor-list", monitorFromRecord);
}

QList<KivGstWindow> readWindows(GstElement* element)
{
    return readRecords<KivGstWindow>(element, "window-list", windowFromRecord);
}

} // namespace ScreenCaptureRecords
