/*
 * Reads the length of a recording from its file and writes it into the recording's entry in the
 * playback list. Each call of read() starts a parser of its own and keeps it in m_readings under a
 * fresh id; the parser's answer brings that id back to onParsed(), which ends the reading and
 * updates the entry.
 */
#include "library/RecordedLength.h"

#include "models/PlaybackListManager.h"

#include <QDebug>

RecordedLength::RecordedLength(QObject* parent)
    : QObject(parent)
{
}

RecordedLength::~RecordedLength() = default;

void RecordedLength::read(const QString& groupKey)
{
    const QString file = PlaybackListManager::getInstance()->getFileNameByGroupKey(groupKey);
    if (file.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no file for" << groupKey;
        return;
    }
    auto parser = std::make_unique<MediaParser>();
    // The parser answers on the engine's GLib loop; the entry is written on this object's thread.
    connect(parser.get(), &MediaParser::mediaParsed, this, &RecordedLength::onParsed, Qt::QueuedConnection);
    const int id = m_nextId++;
    if (!parser->parse(id, file)) {
        qWarning() << Q_FUNC_INFO << "cannot read the length of" << file;
        return;
    }
    // Storing the reading after parse() is early enough: the queued answer waits for this thread's
    // event loop.
    m_readings[id] = {groupKey, std::move(parser)};
}

void RecordedLength::onParsed(PARSE_MEDIA_STATUS status, int id)
{
    const auto found = m_readings.find(id);
    if (found == m_readings.end())
        return;
    // The reading leaves the map first, so every return below ends it, yet the parser lives while
    // info is used.
    Reading reading = std::move(found->second);
    m_readings.erase(found);
    const KivGstMediaInfo* info = reading.parser->getMediaInfo();
    if (status != PARSE_MEDIA_STATUS_SUCCESS || !info || info->duration <= 0) {
        qWarning() << Q_FUNC_INFO << "the file of" << reading.groupKey << "tells no length: the clock's stays";
        return;
    }
    PlaybackListManager* list = PlaybackListManager::getInstance();
    list->updateVideoInfoLength(reading.groupKey, PlaybackListManager::shownSeconds(info->duration));
    list->backupPlaybackList();
    qInfo() << Q_FUNC_INFO << reading.groupKey << "is" << info->duration << "ms long";
}
