#include "telemetry/UserExperienceCollection.h"

#include <QDebug>

UserExperienceCollection::UserExperienceCollection(const QString& clientId, QObject* parent)
    : QObject(parent)
    , m_clientId(clientId)
{
}

void UserExperienceCollection::systemInfo(const QStringList& deviceNames)
{
    qDebug() << Q_FUNC_INFO << "devices:" << deviceNames.size();
}

void UserExperienceCollection::postEditingStratTime(uint hour)
{
    qDebug() << Q_FUNC_INFO << hour;
}

void UserExperienceCollection::postEditingDuration(uint seconds)
{
    qDebug() << Q_FUNC_INFO << seconds;
}

void UserExperienceCollection::postEditingParameter(const QString& format, const QString& videoCodec,
                                                    const QString& profile, uint width, uint height,
                                                    const QString& fps, int videoBitrate, double iframe,
                                                    const QString& audioCodec, int audioBitrate, bool isMerged)
{
    qDebug() << Q_FUNC_INFO << format << videoCodec << profile << width << height << fps << videoBitrate << iframe
             << audioCodec << audioBitrate << isMerged;
}
