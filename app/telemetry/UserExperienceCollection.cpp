#include "telemetry/UserExperienceCollection.h"

#include "telemetry/MeasurementProtocol.h"
#include "telemetry/SystemProfiler.h"
#include "foundation/TelemetrySettings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QLocale>
#include <QTimer>

namespace {

const char* const kReadSignature = "void UserExperienceCollection::readSystemInfo()";

// The facts that become one event each: key sought, action, and the debug text when it is missing.
struct FactRow {
    const char* key;
    const char* action;
    const char* missing;
};
const FactRow kFacts[] = {
    {"Memory:", "memory size", "not found memory"},
    {"Chipset Model:", "graphics", "not found chipset model"},
    {"Resolution:", "resolution", "not found resolution"},
};
const FactRow kVersionFacts[] = {
    {"System Version:", "system version", "not found system version"},
    {"Kernel Version:", "kernel version", "not found kernel version"},
};

} // namespace

UserExperienceCollection::UserExperienceCollection(const QString& clientId, QObject* parent)
    : QObject(parent)
    , m_sender(std::make_unique<MeasurementProtocol>())
    , m_clientId(clientId)
{
    m_sender->initialize(TelemetrySettings::trackingId(), clientId);
}

UserExperienceCollection::~UserExperienceCollection()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_sender)
        m_sender->uninitialize();
}

void UserExperienceCollection::send(const QString& category, const QString& action, const QString& label)
{
    if (m_sender)
        m_sender->sendEventTacking(category, action, label, 0);
}

void UserExperienceCollection::systemInfo(const QStringList& deviceNames)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_deviceNames = deviceNames;
    if (m_factsReported)
        return;
    m_factsReported = true;
    // After the window has been painted; the reading itself takes a few file reads.
    QTimer::singleShot(0, this, &UserExperienceCollection::readSystemInfo);
}

void UserExperienceCollection::readSystemInfo()
{
    const SystemProfiler profiler(m_factsRoot);
    const QString category = reportFacts(profiler.report(
        {QStringLiteral("SPHardwareDataType"), QStringLiteral("SPDisplaysDataType"), QStringLiteral("SPSoftwareDataType")}));
    reportOnceFacts(category);
}

QString UserExperienceCollection::reportFacts(const QString& report)
{
    const QStringList lines = SystemProfiler::factLines(report);
    const auto value = [&lines](const char* key) { return SystemProfiler::factValue(lines, QLatin1String(key)); };
    QString category = QStringLiteral("unknow");
    if (const auto model = value("Model Identifier:"))
        category = QStringLiteral("model id") + *model;
    else
        qDebug() << kReadSignature << "not found model identifier";
    if (const auto serial = value("Serial Number")) {
        m_systemId = QString::fromLatin1(QCryptographicHash::hash(serial->toUtf8(), QCryptographicHash::Md5).toHex());
        send(category, QStringLiteral("system id"), m_systemId);
        qDebug() << kReadSignature << "system id:" << m_systemId;
    } else {
        qDebug() << kReadSignature << "not found system id";
    }
    if (const auto name = value("Processor Name:")) {
        const auto speed = value("Processor Speed:");
        if (!speed)
            qDebug() << kReadSignature << "not found processor speed";
        send(category, QStringLiteral("processor name"), speed ? *name + u' ' + *speed : *name);
    } else {
        qDebug() << kReadSignature << "not found processor name";
    }
    const auto sendRows = [&](const auto& rows) {
        for (const FactRow& row : rows) {
            if (const auto found = value(row.key))
                send(category, QLatin1String(row.action), *found);
            else
                qDebug() << kReadSignature << row.missing;
        }
    };
    sendRows(kFacts);
    auto depth = value("Pixel Depth:");
    if (!depth) {
        qDebug() << kReadSignature << "not found pixel depth";
        depth = value("Framebuffer Depth:");
    }
    if (depth)
        send(category, QStringLiteral("pixel depth"), *depth);
    else
        qDebug() << kReadSignature << "not found framebuffer depth";
    sendRows(kVersionFacts);
    return category;
}

// Country, language, version and devices: sent once per run, after the machine's facts.
void UserExperienceCollection::reportOnceFacts(const QString& category)
{
    const QLocale locale = QLocale::system();
    send(category, QStringLiteral("country"), QLocale::territoryToString(locale.territory()));
    const QStringList languages = locale.uiLanguages();
    const QString language = languages.isEmpty() ? locale.name() : languages.first();
    send(category, QStringLiteral("language"), QLocale::languageToString(QLocale(language).language()));
    send(category, QStringLiteral("app version"), TelemetrySettings::applicationVersionText());
    for (const QString& name : m_deviceNames)
        deviceExistsByUser(name);
    send(category, QStringLiteral("devices"), m_deviceNames.join(QLatin1Char('_')));
}

void UserExperienceCollection::deviceExistsByUser(const QString& name)
{
    send(QStringLiteral("device"), name, m_systemId);
}
