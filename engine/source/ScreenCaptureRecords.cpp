/*
 * Decodes the raw monitor and window records that a capture element exposes through pointer
 * properties. readMonitors and readWindows fetch the element's queue with listOf and pass each
 * record to its decoder, which picks fields out by byte offset. The results are plain copies,
 * while the queue and its records are neither changed nor freed here.
 */
#include "source/ScreenCaptureRecords.h"

#include <cstring>

namespace ScreenCaptureRecords {
namespace {

// Copies the bytes instead of casting the pointer, since a field in a raw record may not be
// aligned for T.
template <typename T>
T fieldAt(const unsigned char* record, int offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

// A zero-terminated UCS-4 text of at most kWindowTextCharacters characters.
QString ucs4At(const unsigned char* record, int offset)
{
    // The whole field is copied however short the text is, so the record must extend to its end. A
    // text that fills the field needs no terminator: the count stops at kWindowTextCharacters.
    char32_t text[kWindowTextCharacters];
    std::memcpy(text, record + offset, sizeof(text));
    int length = 0;
    while (length < kWindowTextCharacters && text[length] != 0)
        ++length;
    return QString::fromUcs4(text, length);
}

// The element's queue behind a pointer property; null when the element gives none.
GQueue* listOf(GstElement* element, const char* property)
{
    // Asking GObject for a property the class lacks logs a warning and leaves the value unset, so
    // the lookup comes first.
    if (!g_object_class_find_property(G_OBJECT_GET_CLASS(element), property))
        return nullptr;
    gpointer queue = nullptr;
    g_object_get(element, property, &queue, nullptr);
    return static_cast<GQueue*>(queue);
}

} // namespace

Monitor monitorFromRecord(const unsigned char* record)
{
    Monitor monitor;
    monitor.id = fieldAt<qint32>(record, 0);
    // The length is bounded by the field, as a name that fills it has no terminating zero.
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

// Keeps the queue's order, because getScreens uses the place in this list as the screen's id. A
// missing queue gives an empty list.
QList<Monitor> readMonitors(GstElement* element)
{
    QList<Monitor> monitors;
    GQueue* queue = listOf(element, "monitor-list");
    if (!queue)
        return monitors;
    for (guint i = 0;; ++i) {
        // Peeking past the end returns null, which ends the loop; a null entry would end it too.
        const auto* record = static_cast<const unsigned char*>(g_queue_peek_nth(queue, i));
        if (!record)
            break;
        monitors.append(monitorFromRecord(record));
    }
    return monitors;
}

QList<KivGstWindow> readWindows(GstElement* element)
{
    QList<KivGstWindow> windows;
    GQueue* queue = listOf(element, "window-list");
    if (!queue)
        return windows;
    for (guint i = 0;; ++i) {
        const auto* record = static_cast<const unsigned char*>(g_queue_peek_nth(queue, i));
        if (!record)
            break;
        windows.append(windowFromRecord(record));
    }
    return windows;
}

} // namespace ScreenCaptureRecords
