#pragma once

#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

// One clip of a film, in film milliseconds; its length counts as end - start.
struct KIVClip {
    int filmId = -1;
    int clipId = -1;
    qint64 start = -1;
    qint64 end = -1;
};

// One film of the editing list (or the film open in the editor) with its clips, turn and mirrors.
// The clips never overlap and stay ordered by start.
class KIVMedia : public QObject {
    Q_OBJECT

public:
    explicit KIVMedia(QObject* parent = nullptr);
    ~KIVMedia() override;

    // Adds a clip at start, or just after the clip covering it, of at most length ms; the index
    // of the new clip, or 0 when none could be added.
    qint64 createNewClip(qint64 start, qint64 length);
    void sortClips();
    // The clips laid back to back from 0.
    void createPreviewMapping(QList<KIVClip>& out) const;
    qint64 getClipTotalDuration() const;
    void clearClips();

    int filmId = -1;
    int filmClipId = -1;
    QFileInfo fileInfo;
    QSize resolution;
    int videoBitrate = 0;
    qint64 duration = -1;
    QImage thumbnail;
    QList<KIVClip*> clips;
    int rotateEffect = 0;
    bool flipVEnabled = false;
    bool flipHEnabled = false;
};
