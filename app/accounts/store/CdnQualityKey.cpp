/*
 * Builds and takes apart the settings keys of quality entries, and maps a field key to the
 * matching text of a profile. parse undoes make, with unescapeName reversing escapeName. write
 * combines make and field to put a whole profile into a settings file and leaves the commit to the
 * caller.
 */
#include "accounts/store/CdnQualityKey.h"

#include "accounts/store/CdnStreamingFile.h"
#include "models/PlatformConstants.h"

#include <QStringList>

namespace {

const QString kSeparator = QStringLiteral("|*|");

// "%" first on the way in, so the escapes themselves read back.
const struct {
    QChar plain;
    const char* escaped;
} kEscapes[] = {{QLatin1Char('%'), "%25"}, {QLatin1Char('/'), "%2F"}, {QLatin1Char('\\'), "%5C"}, {QLatin1Char('|'), "%7C"}};

QString escapeName(QString name)
{
    for (const auto& escape : kEscapes)
        name.replace(escape.plain, QLatin1String(escape.escaped));
    return name;
}

// Goes once from left to right and steps over each escape it has read: "a%257C" gives "a%7C" and
// stays so. Replacing one escape after another would read that result again and make it "a|". A
// "%" that begins no known escape is kept.
QString unescapeName(const QString& stored)
{
    QString name;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        bool replaced = false;
        for (const auto& escape : kEscapes) {
            if (stored.mid(i, 3) == QLatin1String(escape.escaped)) {
                name.append(escape.plain);
                i += 2;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            name.append(stored[i]);
    }
    return name;
}

} // namespace

namespace CdnQualityKey {

QString make(quint32 number, const QString& name, const QString& field)
{
    return KEY_HARDWARE_SQ + kSeparator + QString::number(number) + kSeparator + escapeName(name) + kSeparator + field;
}

std::optional<Parts> parse(const QString& key)
{
    // Splitting is enough because an escaped name cannot hold the separator: "x|*|y" is stored as
    // "x%7C*%7Cy".
    const QStringList parts = key.split(kSeparator);
    if (parts.size() != 4 || parts[0] != KEY_HARDWARE_SQ)
        return std::nullopt;
    return Parts{parts[1].toUInt(), unescapeName(parts[2]), parts[3]};
}

void write(CdnStreamingFile& file, const QString& account, quint32 number, const CdnStreamingQualityInfo& profile)
{
    // field returns a pointer into a profile it may change, hence the copy. Each key listed here
    // must also be in field's table, or a null pointer is dereferenced.
    CdnStreamingQualityInfo copy = profile;
    for (const QString* key : {&KEY_SQ_FILE_NAME, &KEY_SQ_FILE_FORMAT, &KEY_SQ_RESOLUTION, &KEY_SQ_VIDEO_BITRATE,
                               &KEY_SQ_AUDIO_BITRATE, &KEY_SQ_H264_PROFILE, &KEY_SQ_IFRAME, &KEY_SQ_FPS})
        file.setValue(account, make(number, profile.label, *key), *field(copy, *key));
}

QString* field(CdnStreamingQualityInfo& profile, const QString& fieldKey)
{
    const std::pair<const QString*, QString*> fields[] = {
        {&KEY_SQ_FILE_NAME, &profile.label},          {&KEY_SQ_FILE_FORMAT, &profile.fileFormat},
        {&KEY_SQ_RESOLUTION, &profile.resolution},    {&KEY_SQ_VIDEO_BITRATE, &profile.videoBitrate},
        {&KEY_SQ_AUDIO_BITRATE, &profile.audioBitrate}, {&KEY_SQ_H264_PROFILE, &profile.h264Profile},
        {&KEY_SQ_IFRAME, &profile.iFrame},            {&KEY_SQ_FPS, &profile.fps}};
    for (const auto& [key, value] : fields) {
        if (*key == fieldKey)
            return value;
    }
    return nullptr;
}

} // namespace CdnQualityKey
