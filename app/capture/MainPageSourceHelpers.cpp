// What the source operations share: the bounded waits for engine reports, storing a record, the
// list widget's rows and the add buttons' limits.
#include "capture/MainPage.h"

#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kHelperSourceWaitMs = 10000;
constexpr int kWaitRoundMs = 100;
// Between rounds the wait sleeps in an event loop of its own, so that it does not spin.
constexpr int kWaitNapMs = 10;

void waitRound()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitRoundMs);
    QEventLoop nap;
    QTimer::singleShot(kWaitNapMs, &nap, &QEventLoop::quit);
    nap.exec();
}

// How many sources of a kind the canvas may hold.
struct AddButtonLimit {
    int type;
    int limit;
};
const AddButtonLimit kAddButtonLimits[] = {
    {AVSource::VIDEO_DEVICE, 2}, {AVSource::AUDIO_DEVICE, 256}, {AVSource::IMAGE, 2},
    {AVSource::TEXT, 2},         {AVSource::FILM, 1},           {AVSource::SCREEN_CAPTURE, 2},
};

} // namespace

bool MainPage::waitForSourceStatus(bool checkGraph)
{
    QElapsedTimer clock;
    clock.start();
    while (m_waitingForSource && clock.elapsed() < kHelperSourceWaitMs) {
        if (checkGraph && !m_graph)
            break;
        waitRound();
    }
    if (checkGraph && !m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    return true;
}

// The border covers the source's canvas rectangle, its last pixel included.
void MainPage::showBorderOf(const AVSource& source)
{
    showBorder(QRect(QPoint(source.x, source.y), QPoint(source.x + source.width - 1, source.y + source.height - 1)));
}

void MainPage::storeAVSource(const AVSource& source)
{
    const int index = AVSourceController::findIndexbySrcId(m_scene->records(), source.srcId, source.createdTime);
    if (index < 0)
        return;
    m_scene->records()[index] = source;
    saveAVSources();
}

// One row per canvas source, the last record of the list on row 0; no row is selected after.
void MainPage::rebuildAVSourceListWidget(bool logRows)
{
    if (!m_listWidgetAVSource)
        return;
    m_listWidgetAVSource->clear();
    for (int i = 0; i < m_scene->records().size(); ++i) {
        const AVSource& source = m_scene->records().at(i);
        if (source.type == AVSource::AUDIO_DEVICE)
            continue;
        if (logRows)
            qDebug("%s add index %d of (%d:%s) to pip source list widget", Q_FUNC_INFO, i, source.srcId,
                   qUtf8Printable(source.title));
        auto* item = new QListWidgetItem(source.title);
        item->setData(Qt::UserRole,
                      QStringList{QString::number(source.srcId), QString::number(source.createdTime)});
        m_listWidgetAVSource->insertItem(0, item);
    }
}

void MainPage::refreshAddButtons()
{
    QHash<int, int> counts;
    for (const AVSource& source : std::as_const(m_scene->records()))
        ++counts[source.type];
    const QHash<int, QPushButton*> buttons = {
        {AVSource::VIDEO_DEVICE, m_btnAddDevice}, {AVSource::AUDIO_DEVICE, m_btnAddAudioInput},
        {AVSource::IMAGE, m_btnIAddmage},         {AVSource::TEXT, m_btnAddText},
        {AVSource::FILM, m_btnAddFilm},           {AVSource::SCREEN_CAPTURE, m_btnAddCapture},
    };
    for (const AddButtonLimit& row : kAddButtonLimits) {
        bool enabled = counts.value(row.type) < row.limit;
        if (row.type == AVSource::VIDEO_DEVICE) {
            enabled = enabled && !isAllVideoDevicesUsing();
            qDebug() << Q_FUNC_INFO << (enabled ? "no device can be using." : "all devices is using.");
        } else if (row.type == AVSource::AUDIO_DEVICE) {
            enabled = enabled && !isAllAudioDevicesUsing();
        }
        if (QPushButton* button = buttons.value(row.type))
            button->setEnabled(enabled);
    }
    if (m_btnAddChatRoom)
        m_btnAddChatRoom->setEnabled(false);
}
