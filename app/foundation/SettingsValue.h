#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// Sets a value only when the settings do not hold it already: a settings object writes its whole
// file anew at its next sync for every value set, an unchanged one too, and each write syncs the
// disk. True when the value was set.
bool setChangedValue(QSettings& settings, const QString& key, const QVariant& value);
