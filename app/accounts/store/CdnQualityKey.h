#pragma once

#include "models/QualityInfo.h"

#include <QString>

#include <optional>

// The key of one stream quality entry: "HardwareSQ|*|<n>|*|<name>|*|<field>". A name holding the
// separator or a settings path character is escaped, so it reads back unchanged and the entry's
// field stays its last part; ordinary names are written as they are.
class CdnStreamingFile;

namespace CdnQualityKey {

struct Parts {
    quint32 number = 0;
    QString name;
    QString field;
};

QString make(quint32 number, const QString& name, const QString& field);
// Nothing for a key that is not a quality entry of four parts.
std::optional<Parts> parse(const QString& key);
// The eight entries of a profile, field by field in field order.
void write(CdnStreamingFile& file, const QString& account, quint32 number, const CdnStreamingQualityInfo& profile);
// The profile's field that an entry's field key names; null for another key.
QString* field(CdnStreamingQualityInfo& profile, const QString& fieldKey);

} // namespace CdnQualityKey
