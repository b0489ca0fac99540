/*
 * Carries a recording's container and path from construction to its readers. There are no setters,
 * so a different target needs a new or assigned object.
 */
#include "core/param/KivGstRecordParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "RecordParam"

KivGstRecordParam::KivGstRecordParam(FILE_FORMAT recordType, QString outputPath)
    : mRecordType(recordType)
    , mOutputPath(std::move(outputPath))
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstRecordParam::~KivGstRecordParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

FILE_FORMAT KivGstRecordParam::getRecordType() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mRecordType;
}

QString KivGstRecordParam::getOutputPath() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mOutputPath;
}

QString KivGstRecordParam::toString() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The container appears as its enum number. Both markers are filled in one call, so a "%1"
    // inside the path stays as it is.
    return QStringLiteral("format: %1, output path: %2").arg(QString::number(mRecordType), mOutputPath);
}
