/*
 * Turns the controller's lost, back and joined reports, which carry engine source ids, into a set
 * of lost devices, and redraws the mark from that set after a change. Ids are translated through
 * the scene first and through the devices remembered at joining second. The text is made from the
 * scene's current sources each time, so the tip and the status bar line agree on who is silent.
 */
#include "capture/parts/preview/InputServerLoss.h"

#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/scene/SourceWarning.h"
#include "media/KivMediaController.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace {

const char* const kMarkName = "labelSoundServerLost";
constexpr int kMarkSide = 22;

QString translated(const char* key, const char* english)
{
    // Qt hands back the key itself when it finds no translation, and the English text then takes
    // its place.
    const QString text = QCoreApplication::translate("MainPage", key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

// The warning icon on the widget's top right corner, as a gone source's strip carries it; beside
// the widget rather than in it, so that it keeps its looks and its tip while the widget is disabled.
QLabel* markOn(QWidget* widget)
{
    QWidget* holder = widget->parentWidget();
    if (!holder)
        return nullptr;
    // The mark is looked up by its object name among the holder's direct children, so repeated
    // calls reuse one label instead of stacking new ones.
    auto* mark = holder->findChild<QLabel*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly);
    if (mark)
        return mark;
    mark = new QLabel(holder);
    mark->setObjectName(QLatin1String(kMarkName));
    // QRect::right() is x + width - 1, hence the + 1. A widget at x 100 and 60 wide gives 159 + 1
    // - 22 = 138, so the mark covers 138 to 159 and ends flush with the widget.
    mark->setGeometry(widget->geometry().right() + 1 - kMarkSide, widget->y(), kMarkSide, kMarkSide);
    mark->setPixmap(QPixmap(QString::fromLatin1(SourceWarning::kIcon))
                        .scaled(kMarkSide, kMarkSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mark->setStyleSheet(QStringLiteral("QLabel { background: transparent; }\n"
                                       "QToolTip { color:#575757; background-color:#ffffff; }"));
    return mark;
}

} // namespace

InputServerLoss::InputServerLoss(const CaptureScene& scene, std::function<QWidget*()> marked)
    : m_scene(scene), m_marked(std::move(marked))
{
}

QString InputServerLoss::deviceOf(int sourceId) const
{
    if (sourceId < 0)
        return {};
    for (const AVSource& source : m_scene.sources()) {
        if (isAudioInputKind(source.type) && source.srcId == sourceId)
            return source.deviceId;
    }
    // An input that has left the scene is still found here by the id it joined with; an unknown id
    // gives an empty string.
    return m_joinedDevices.value(sourceId);
}

void InputServerLoss::follow(KivMediaController& media)
{
    // The controller is the context object, so Qt drops these connections when it is destroyed.
    // The lambdas hold this object's address, so it has to live as long as the controller does.
    QObject::connect(&media, &KivMediaController::sourceLost, &media, [this](int id) { onLost(id); });
    QObject::connect(&media, &KivMediaController::sourceBack, &media, [this](int id) { onBack(id); });
    QObject::connect(&media, &KivMediaController::graphReplaced, &media, [this] { forget(); });
    QObject::connect(&media, &KivMediaController::sourceJoinAnswered, &media, [this](ADD_SOURCE_STATUS status, int id) {
        if (status == ADD_SOURCE_STATUS_SUCCESS)
            onJoined(id);
    });
}

void InputServerLoss::onLost(int sourceId)
{
    const QString device = deviceOf(sourceId);
    if (device.isEmpty())
        return;
    qWarning() << Q_FUNC_INFO << "the sound server of source" << sourceId << "is lost";
    m_lostDevices.insert(device);
    show();
}

void InputServerLoss::onBack(int sourceId)
{
    const QString device = deviceOf(sourceId);
    // remove() is false for a device that was not marked lost, which also covers an unknown
    // source, and the mark is then left alone.
    if (!m_lostDevices.remove(device))
        return;
    qInfo() << Q_FUNC_INFO << "the sound server of source" << sourceId << "answers again";
    show();
}

void InputServerLoss::onJoined(int sourceId)
{
    const QString device = deviceOf(sourceId);
    if (device.isEmpty())
        return;
    // Remembered before onBack, so that a later loss can still be tied to the device once the
    // scene no longer lists the source.
    m_joinedDevices.insert(sourceId, device);
    onBack(sourceId);
}

void InputServerLoss::forget()
{
    m_lostDevices.clear();
    m_joinedDevices.clear();
    show();
}

QString InputServerLoss::notice() const
{
    QStringList titles;
    for (const AVSource& source : m_scene.sources()) {
        // A lost device without an input in the scene adds no title, but it stays in the set and
        // is named again if such an input returns.
        if (isAudioInputKind(source.type) && m_lostDevices.contains(source.deviceId))
            titles << source.title;
    }
    if (titles.isEmpty())
        return {};
    return translated("LAB_MSG_SOUND_SERVER_LOST", "Sound server lost: %1 is silent")
        .arg(titles.join(QStringLiteral(", ")));
}

void InputServerLoss::show()
{
    QWidget* widget = m_marked ? m_marked() : nullptr;
    if (!widget)
        return;
    const QString tip = notice();
    QLabel* mark = markOn(widget);
    if (!mark)
        return;
    mark->setToolTip(tip);
    mark->setVisible(!tip.isEmpty());
    mark->raise();
}
