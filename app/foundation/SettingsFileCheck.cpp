#include "foundation/SettingsFileCheck.h"

#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace {

// The keys that every file of a name holds once the program has written it; a file without them
// was not written whole.
struct RequiredKeys {
    const char* fileName;
    const char* key;
};
const RequiredKeys kRequiredKeys[] = {
    {"common_setting", "finished_close"},
    // No run gets past the agreement without it.
    {"common_setting", "check_License_agressment_version"},
};

// Files that hold something from their first write on: empty, they were cut by a full disk.
const char* const kNeverEmpty[] = {"common_setting", "record_setting"};

bool isComment(const QByteArray& line)
{
    return line.startsWith(';') || line.startsWith('#');
}

// A line of a settings file: blank, a comment, a "[section]" or a "key=value".
bool isSettingsLine(const QByteArray& line)
{
    if (line.isEmpty() || isComment(line))
        return true;
    if (line.startsWith('['))
        return line.indexOf(']') > 0;
    return line.indexOf('=') > 0;
}

bool isText(const QByteArray& content)
{
    if (content.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(content);
    return !utf8.hasError();
}

bool holdsKey(const QByteArray& content, const char* key)
{
    const QByteArray prefix = QByteArray(key) + '=';
    const QList<QByteArray> lines = content.split('\n');
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&prefix](const QByteArray& line) { return line.trimmed().startsWith(prefix); });
}

// A backup is held to the rules of the file it is the backup of.
QString ruleNameOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(QLatin1String("_backup")) ? name.chopped(int(qstrlen("_backup"))) : name;
}

} // namespace

SettingsFileCheck::State SettingsFileCheck::stateOfContent(const QByteArray& content)
{
    if (content.isEmpty())
        return State::Empty;
    // Every line the settings writer ends has its newline: a file without one at its end was cut.
    if (!content.endsWith('\n') || !isText(content))
        return State::Damaged;
    // A file that was written with a check line is whole only while that line matches what lies above it.
    if (SettingsFileMark::markOf(content) == SettingsFileMark::Mark::Broken)
        return State::Damaged;
    const QList<QByteArray> lines = content.split('\n');
    const bool parses = std::all_of(lines.cbegin(), lines.cend(),
                                    [](const QByteArray& line) { return isSettingsLine(line.trimmed()); });
    return parses ? State::Whole : State::Damaged;
}

SettingsFileCheck::State SettingsFileCheck::stateOf(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return State::Absent;
    bool read = false;
    const QByteArray content = contentOf(path, read);
    return read ? stateOfContent(content) : State::Damaged;
}

bool SettingsFileCheck::canReplaceBackup(const QString& path)
{
    bool read = false;
    const QByteArray content = QFileInfo(path).isFile() ? contentOf(path, read) : QByteArray();
    if (!read || stateOfContent(content) != State::Whole)
        return false;
    const QString name = ruleNameOf(path);
    return std::all_of(std::begin(kRequiredKeys), std::end(kRequiredKeys), [&](const RequiredKeys& required) {
        return name != QLatin1String(required.fileName) || holdsKey(content, required.key);
    });
}

bool SettingsFileCheck::holdsWhatItHeld(const QString& path)
{
    const QString name = ruleNameOf(path);
    if (stateOf(path) == State::Empty)
        return std::none_of(std::begin(kNeverEmpty), std::end(kNeverEmpty),
                            [&name](const char* never) { return name == QLatin1String(never); });
    return canReplaceBackup(path);
}

int SettingsFileCheck::valueCount(const QByteArray& content)
{
    if (stateOfContent(content) == State::Damaged)
        return -1;
    const QList<QByteArray> lines = content.split('\n');
    return int(std::count_if(lines.cbegin(), lines.cend(), [](const QByteArray& line) {
        const QByteArray trimmed = line.trimmed();
        return !trimmed.isEmpty() && !isComment(trimmed) && !trimmed.startsWith('[');
    }));
}

QByteArray SettingsFileCheck::contentOf(const QString& path, bool& read)
{
    QFile file(path);
    read = file.open(QIODevice::ReadOnly);
    const QByteArray content = read ? file.readAll() : QByteArray();
    read = read && file.error() == QFileDevice::NoError;
    return content;
}

const char* SettingsFileCheck::nameOf(State state)
{
    switch (state) {
    case State::Absent:
        return "absent";
    case State::Empty:
        return "empty";
    case State::Damaged:
        return "damaged";
    case State::Whole:
        return "whole";
    }
    return "unknown";
}
