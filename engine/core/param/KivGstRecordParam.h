#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

// A recording to a file: its container and path.
class KivGstRecordParam {
public:
    KivGstRecordParam(FILE_FORMAT recordType, QString outputPath);
    ~KivGstRecordParam();

    FILE_FORMAT getRecordType() const;
    QString getOutputPath() const;
    QString toString() const;

private:
    FILE_FORMAT mRecordType;
    QString mOutputPath;
};
