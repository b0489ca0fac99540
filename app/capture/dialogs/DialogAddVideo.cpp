/*
 * Supplies the video side of a dialog built on FileSourceDialog, and adds two controls of its own
 * for the play mode and playback at loading. Their slots write into the inherited m_workingSource
 * and call applyWorkingCopy(); the other buttons forward to inherited methods.
 */
#include "capture/dialogs/DialogAddVideo.h"

#include "ui_DialogAddVideo.h"

#include <QDebug>
#include <QListView>
#include <QSignalBlocker>

namespace {

// The play-mode list: what the film does at its end, the item's data being the stored mode.
const struct {
    const char* text;
    // The rows run opposite to the stored numbers, so code must go through the item data: row 0
    // stands for mode 3.
    int mode;
} kPlayModes[] = {{"LAB_STOP_AT_END", 3}, {"LAB_STOP_AT_START", 2}, {"LAB_PLAYBACK_REPEAT", 1}};

} // namespace

DialogAddVideo::DialogAddVideo(QWidget* parent)
    : FileSourceDialog(parent)
    , m_ui(new Ui_DialogAddVideo)
{
    m_ui->setupUi(this);
    m_ui->cbFilmPlayMode->setView(new QListView(m_ui->cbFilmPlayMode));
    takeForm(m_ui->edVideoPath, m_ui->btnOpenVideo);
}

DialogAddVideo::~DialogAddVideo()
{
    delete m_ui;
}

QString DialogAddVideo::dialogTitle(bool isAdd) const
{
    return isAdd ? tr("LAB_ADD_VIDEO") : tr("LAB_EDIT_VIDEO");
}

QString DialogAddVideo::chooserFolder() const
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation);
    // Takes the last location listed, whereas the image dialog takes the first.
    return folders.isEmpty() ? QString() : folders.last();
}

QString DialogAddVideo::chooserCaption() const
{
    return tr("Open Video");
}

QString DialogAddVideo::chooserFilter() const
{
    return tr("Video Files (*.mp4)");
}

void DialogAddVideo::fillOwnControls()
{
    // Without the blockers, clearing and refilling the list would run the mode slot and overwrite
    // playbackMode, ending at 3 from the first row, before findData() reads it.
    const QSignalBlocker holdList(m_ui->cbFilmPlayMode);
    const QSignalBlocker holdCheck(m_ui->checkBoxPlaybackAtLoading);
    m_ui->cbFilmPlayMode->clear();
    for (const auto& mode : kPlayModes)
        m_ui->cbFilmPlayMode->addItem(tr(mode.text), mode.mode);
    // A stored mode that is not in the table gives -1, which leaves nothing selected.
    m_ui->cbFilmPlayMode->setCurrentIndex(m_ui->cbFilmPlayMode->findData(m_workingSource.playbackMode));
    m_ui->checkBoxPlaybackAtLoading->setChecked(m_workingSource.isPlaybackAtLoading);
}

void DialogAddVideo::finishSource(AVSource& source) const
{
    source.type = AVSource::FILM;
    source.audioSubtype = AVSource::AUDIO_SUBTYPE_INTERNAL;
    source.isAutomaticAdd = true;
}

void DialogAddVideo::on_btnOpenVideo_clicked()
{
    chooseFile();
}

void DialogAddVideo::on_cbFilmPlayMode_currentIndexChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    m_workingSource.playbackMode = m_ui->cbFilmPlayMode->itemData(index).toInt();
    applyWorkingCopy();
}

void DialogAddVideo::on_checkBoxPlaybackAtLoading_stateChanged(int state)
{
    qDebug() << Q_FUNC_INFO << "Entry" << state;
    m_workingSource.isPlaybackAtLoading = state != 0;
    applyWorkingCopy();
}

void DialogAddVideo::on_btnOk_clicked()
{
    addOrClose();
}

void DialogAddVideo::on_btnCancel_clicked()
{
    cancel();
}
