#pragma once

#include "source/media/MediaParser.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

// Writes a finished recording's length, read from its file, into its library entry: the panel's
// clock runs from the press of Record, not from the first frame the file holds.
class RecordedLength : public QObject {
    Q_OBJECT

public:
    explicit RecordedLength(QObject* parent = nullptr);
    ~RecordedLength() override;

    // Reads the entry's file in the background; an entry whose file tells no length keeps its own.
    void read(const QString& groupKey);

private:
    void onParsed(PARSE_MEDIA_STATUS status, int id);

    struct Reading {
        QString groupKey;
        std::unique_ptr<MediaParser> parser;
    };
    std::map<int, Reading> m_readings;
    int m_nextId = 0;
};
