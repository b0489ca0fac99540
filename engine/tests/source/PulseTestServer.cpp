#include "PulseTestServer.h"

#include <QProcess>

namespace PulseTestServer {

QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool available()
{
    return !pactl({QStringLiteral("info")}).isEmpty();
}

QString defaultSink()
{
    return pactl({QStringLiteral("get-default-sink")});
}

QString defaultSource()
{
    return pactl({QStringLiteral("get-default-source")});
}

namespace {
int indexIn(const QString& kind, const QString& name)
{
    const QString list = pactl({QStringLiteral("list"), QStringLiteral("short"), kind});
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 1 && fields[1] == name)
            return fields[0].toInt();
    }
    return -1;
}
} // namespace

int sinkIndex(const QString& name)
{
    return indexIn(QStringLiteral("sinks"), name);
}

int sourceIndex(const QString& name)
{
    return indexIn(QStringLiteral("sources"), name);
}

NullSink::NullSink(const QString& name)
    : mName(name), mDefaultSink(defaultSink()), mDefaultSource(defaultSource())
{
    mModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                     QStringLiteral("sink_name=") + name});
}

NullSink::~NullSink()
{
    if (!mDefaultSink.isEmpty())
        pactl({QStringLiteral("set-default-sink"), mDefaultSink});
    if (!mDefaultSource.isEmpty())
        pactl({QStringLiteral("set-default-source"), mDefaultSource});
    if (!mModule.isEmpty())
        pactl({QStringLiteral("unload-module"), mModule});
}

} // namespace PulseTestServer
