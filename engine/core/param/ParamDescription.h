#pragma once

#include <QString>

// Parameter descriptions go to the engine log: addresses appear there without their user
// information ("user:password@") and without their query, where tokens and keys travel.
class ParamDescription {
public:
    static QString withoutCredentials(const QString& address);
};
