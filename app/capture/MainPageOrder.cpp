// The layer order of the canvas sources, the row click, and the edit, effect and delete buttons.
#include "capture/MainPage.h"

#include "capture/ChangingStateScope.h"
#include "capture/DialogAddDevice.h"
#include "capture/DialogAddText.h"
#include "capture/DialogAddImage.h"
#include "capture/DialogAddVideo.h"
#include "capture/DialogEditCapture.h"
#include "capture/SourceDialogs.h"
#include "chatroom/DialogAddChatRoom.h"

#include <QDebug>
#include <QListWidget>
#include <QPushButton>

namespace {

// Disables a button for the time of a dialog when it was enabled, and enables it again after.
class ButtonHold {
public:
    explicit ButtonHold(QPushButton* button)
        : m_button(button && button->isEnabled() ? button : nullptr)
    {
        if (m_button)
            m_button->setEnabled(false);
    }
    ~ButtonHold()
    {
        if (m_button)
            m_button->setEnabled(true);
    }
    ButtonHold(const ButtonHold&) = delete;
    ButtonHold& operator=(const ButtonHold&) = delete;

private:
    QPushButton* m_button;
};

} // namespace

void MainPage::onListSourceClicked(QListWidgetItem* item)
{
    const int row = item && m_listWidgetAVSource ? m_listWidgetAVSource->row(item) : -1;
    qDebug() << Q_FUNC_INFO << "current source list index:" << row;
    const int index = findSrcIndexByListIndex(row);
    qDebug() << Q_FUNC_INFO << "source index:" << index;
    m_videoSource = index >= 0 && index < m_scene->records().size() ? m_scene->records().at(index) : AVSource();
    showBorderOf(m_videoSource);
    qDebug() << Q_FUNC_INFO << "source index:" << index << "source id: " << m_videoSource.srcId
             << "title: " << m_videoSource.title << "z order: " << m_videoSource.zOrder;
}

void MainPage::increaseZIndexOfCurrentVideoSource()
{
    const int row = getSeletectedIndexOfSourceListWidget();
    qDebug() << Q_FUNC_INFO << "current index of Source List:" << row;
    if (!m_listWidgetAVSource || row <= 0 || row >= m_listWidgetAVSource->count())
        return;
    swapAVSource(row, row - 1);
    m_listWidgetAVSource->setCurrentRow(row - 1);
    saveAVSources();
}

void MainPage::decreaseZIndexOfCurrentVideoSource()
{
    const int row = getSeletectedIndexOfSourceListWidget();
    const int count = m_listWidgetAVSource ? m_listWidgetAVSource->count() : 0;
    qDebug() << Q_FUNC_INFO << "current index of Source Widget List:" << row;
    qDebug() << Q_FUNC_INFO << "count of Source Widget List:" << count;
    if (row < 0 || row >= count - 1)
        return;
    swapAVSource(row, row + 1);
    m_listWidgetAVSource->setCurrentRow(row + 1);
    saveAVSources();
}

// The two records change places; each place keeps its z-order, in the list and in the graph.
void MainPage::swapAVSource(int lower, int higher)
{
    qDebug() << Q_FUNC_INFO << "swap: lower:" << lower << " higher:" << higher;
    const int a = findSrcIndexByListIndex(lower);
    const int b = findSrcIndexByListIndex(higher);
    if (a < 0 || b < 0) {
        qCritical() << Q_FUNC_INFO << "no source for row" << lower << higher;
        return;
    }
    const int za = m_scene->records().at(a).zOrder;
    const int zb = m_scene->records().at(b).zOrder;
    qDebug() << Q_FUNC_INFO << "index of lower source" << a << "index of higher source:" << b;
    qDebug() << Q_FUNC_INFO << "z-order of lower source" << za << "z-order of higher source:" << zb;
    m_scene->records().swapItemsAt(a, b);
    for (const auto& [index, zOrder] : {std::pair{a, za}, std::pair{b, zb}}) {
        AVSource& entry = m_scene->records()[index];
        entry.zOrder = zOrder;
        m_scene->sendPlacement(entry);
        qDebug("%s(%d) reset Z Index to %d", qUtf8Printable(entry.title), entry.srcId, zOrder);
    }
    rebuildAVSourceListWidget(false);
}

void MainPage::editCurrentVideoSource()
{
    qDebug() << Q_FUNC_INFO << "call edit";
    const int row = getSeletectedIndexOfSourceListWidget();
    if (row == -1)
        return;
    const int index = findSrcIndexByListIndex(row);
    if (index < 0 || index >= m_scene->records().size())
        return;
    const AVSource entry = m_scene->records().at(index);
    const QSize canvas = getMiltiplePreviewResolution();
    switch (entry.type) {
    case AVSource::TEXT: {
        DialogAddText dialog;
        dialog.setAVSource(entry, this, false, canvas);
        dialog.exec();
        break;
    }
    case AVSource::VIDEO_DEVICE: {
        ButtonHold hold(m_btnAddDevice);
        DialogAddDevice dialog;
        dialog.setAVSource(entry, this, false, canvas);
        dialog.exec();
        break;
    }
    default:
        openOtherSourceEditor(entry, canvas);
        break;
    }
}

void MainPage::openOtherSourceEditor(const AVSource& entry, QSize canvas)
{
    if (entry.type == AVSource::IMAGE) {
        DialogAddImage dialog;
        dialog.setAVSource(entry, this, false, canvas);
        dialog.exec();
    } else if (entry.type == AVSource::FILM) {
        DialogAddVideo dialog;
        dialog.setAVSource(entry, this, false, canvas);
        dialog.exec();
    } else if (entry.type == AVSource::SCREEN_CAPTURE) {
        DialogEditCapture dialog;
        dialog.setAVSource(entry, this, canvas);
        dialog.exec();
    } else if (entry.type == AVSource::CHAT_ROOM) {
        DialogAddChatRoom dialog;
        dialog.editSource(this, entry);
        dialog.exec();
    }
}

void MainPage::onBtnEditAVSourceClicked()
{
    if (m_btnEditPipSBar)
        m_btnEditPipSBar->setEnabled(false);
    {
        ChangingStateScope changing(this, false);
        editCurrentVideoSource();
    }
    if (m_btnEditPipSBar)
        m_btnEditPipSBar->setEnabled(true);
}

void MainPage::onBtnEffectAVSourceClicked()
{
    if (m_btnEffectPipSBar)
        m_btnEffectPipSBar->setEnabled(false);
    const int row = getSeletectedIndexOfSourceListWidget();
    const int index = row == -1 ? -1 : findSrcIndexByListIndex(row);
    if (index >= 0 && index < m_scene->records().size()) {
        ButtonHold hold(m_btnAddDevice);
        DialogAddDevice dialog;
        dialog.setAVSource(m_scene->records().at(index), this, false, getMiltiplePreviewResolution());
        dialog.setFaceEffectTab();
        dialog.exec();
    }
    if (m_btnEffectPipSBar)
        m_btnEffectPipSBar->setEnabled(true);
}

void MainPage::onBtnDeleteAVSourceClicked()
{
    qDebug() << Q_FUNC_INFO << "call Delete function";
    if (m_uiState.current() == KIV_UI_STATE_CHANGING) {
        qDebug() << Q_FUNC_INFO << "state changing!";
        return;
    }
    deleteCurrentVideoSource();
    showAVSourceShortcut();
}
