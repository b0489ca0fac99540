/*
 * Handles the path, title and placement boxes of a form for a file source, in one of two modes. In
 * edit mode a new title, a chosen file and placement changes go to the page at once through
 * applyWorkingCopy, and cancel sends the saved copy back; in add mode nothing reaches the page
 * until addOrClose. takeForm has to run once the form's widgets exist and before setAVSource,
 * which uses the widgets and the placement editor that it stores.
 */
#include "capture/dialogs/FileSourceDialog.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceDialogLooks.h"
#include "capture/dialogs/SourcePlacementEditor.h"
#include "core/param/KivGstSourceInfo.h"
#include "ui/KivMessageDialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// A missing box and text that isn't a whole number both give 0: "640" gives 640, but "12px" gives
// 0.
int formNumber(const QWidget* form, const char* name)
{
    const auto* box = form->findChild<QLineEdit*>(QLatin1String(name));
    return box ? box->text().toInt(nullptr, 10) : 0;
}

} // namespace

FileSourceDialog::FileSourceDialog(QWidget* parent)
    : KivDialog(parent)
{
}

FileSourceDialog::~FileSourceDialog()
{
    if (m_placement)
        disconnectAllSignal();
}

void FileSourceDialog::takeForm(QLineEdit* pathBox, QPushButton* openButton)
{
    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    m_titleLabel = findChild<QLabel*>(QStringLiteral("textTitlebar"));
    m_titleBox = findChild<QLineEdit*>(QStringLiteral("edTitle"));
    m_okButton = findChild<QPushButton*>(QStringLiteral("btnOk"));
    m_pathBox = pathBox;
    Q_ASSERT(mTitleBar && m_titleLabel && m_titleBox && m_okButton && m_pathBox && openButton);
    for (auto* box : findChildren<QLineEdit*>())
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(styleSheet() + sourceDialogLooks());
    m_placement = new SourcePlacementEditor(this, m_workingSource, [this] { applyWorkingCopy(); }, this);
    m_placement->leaveButtonsToForm();
    // The page is looked up when the size is asked for, because takeForm runs before setAVSource
    // sets it. Without a page, the size is that of an empty info.
    m_placement->setSourceSize([this](int sourceId) {
        KivGstSourceInfo info;
        if (m_mainPage)
            m_mainPage->getSourceInfo(sourceId, info);
        return info.getSize();
    });
    m_placement->setCurrentCanvas([this] {
        return m_mainPage ? m_mainPage->getMiltiplePreviewResolution() : m_canvasSize;
    });
    connectAllSignal();
}

void FileSourceDialog::connectAllSignal()
{
    connect(m_pathBox, &QLineEdit::textChanged, this, &FileSourceDialog::slPathChange);
    connect(m_titleBox, &QLineEdit::textChanged, this, &FileSourceDialog::slTitleChange);
    m_placement->connectControls();
}

void FileSourceDialog::disconnectAllSignal()
{
    disconnect(m_pathBox, &QLineEdit::textChanged, nullptr, nullptr);
    disconnect(m_titleBox, &QLineEdit::textChanged, nullptr, nullptr);
    m_placement->disconnectControls();
}

void FileSourceDialog::setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize)
{
    m_restoreSource = source;
    m_workingSource = source;
    m_mainPage = page;
    m_isAdd = isAdd;
    m_canvasSize = canvasSize;
    // Filling the boxes with signals on would mark the title as edited and, in edit mode, send a
    // half-loaded source to the page.
    disconnectAllSignal();
    m_titleLabel->setText(dialogTitle(isAdd));
    m_okButton->setEnabled(!isAdd);
    m_pathBox->setText(source.filePath);
    if (!isAdd || showsTitleInAddMode())
        m_titleBox->setText(source.title);
    m_placement->load(canvasSize);
    fillOwnControls();
    connectAllSignal();
}

void FileSourceDialog::updateSetting(AVSource& source)
{
    // In add mode the scene has no such source yet, so there is nothing to edit.
    if (m_isAdd)
        return;
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    m_mainPage->editAVSource(source);
    // A new file re-creates the engine source; Cancel must find it under its new id.
    m_restoreSource.srcId = source.srcId;
}

void FileSourceDialog::applyWorkingCopy()
{
    updateSetting(m_workingSource);
}

void FileSourceDialog::slPathChange(QString path)
{
    m_okButton->setEnabled(!path.isEmpty() && !m_titleBox->text().isEmpty());
    if (!m_isAdd || m_isTitleEdited)
        return;
    // With the signal let through, slTitleChange would take the file name for a title typed by the
    // user, and a later path would no longer update it. Choosing /a/clip.mp4 fills in clip.mp4.
    const QSignalBlocker hold(m_titleBox);
    m_titleBox->setText(QFileInfo(path).fileName());
}

void FileSourceDialog::slTitleChange(QString title)
{
    m_isTitleEdited = true;
    // An empty title, or one without a path, isn't copied; the working copy keeps the one before.
    if (title.isEmpty() || m_pathBox->text().isEmpty()) {
        m_okButton->setEnabled(false);
        return;
    }
    m_workingSource.title = title;
    m_okButton->setEnabled(true);
    applyWorkingCopy();
}

// Qt's own chooser, so that it looks and behaves the same on every desktop.
void FileSourceDialog::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, chooserCaption(), chooserFolder(), chooserFilter(),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    m_pathBox->setText(path);
    // Set here as well, since slPathChange tests the title before it fills it in: with the first
    // file of an add, the title was still empty and OK stayed off.
    m_okButton->setEnabled(true);
    if (m_isAdd)
        return;
    m_workingSource.filePath = path;
    applyWorkingCopy();
}

void FileSourceDialog::addOrClose()
{
    AVSource& s = m_workingSource;
    s.filePath = m_pathBox->text();
    s.title = m_titleBox->text();
    s.width = formNumber(this, "edWidth");
    s.height = formNumber(this, "edHeight");
    s.x = formNumber(this, "edX");
    s.y = formNumber(this, "edY");
    s.transparency = formNumber(this, "edTransparency");
    // Runs after the boxes are read, so a value it sets replaces the one from the form.
    finishSource(s);
    if (!m_isAdd) {
        accept();
        return;
    }
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    if (m_mainPage->addAVSourceToMultipleMode(s)) {
        accept();
        return;
    }
    qWarning() << Q_FUNC_INFO << "the page refused the source" << s.filePath;
    // The dialog stays open after a refusal, so the user can pick another file.
    KivMessageDialog message(KIV_MESSAGE_ERROR, tr("LAB_IMPORT_FAILED"),
                             tr("LAB_INCORRECT_FILE_FORMAT"), tr("LAB_OK"), QString());
    message.exec();
}

void FileSourceDialog::cancel()
{
    if (!m_isAdd && m_mainPage)
        m_mainPage->editAVSource(m_restoreSource);
    reject();
}

void FileSourceDialog::on_btnCropReset_clicked()
{
    // The editor exists only once takeForm has run; the rotate and flip slots below keep the same
    // guard.
    if (m_placement)
        m_placement->resetCrop();
}

void FileSourceDialog::on_btnRotateLeft_clicked()
{
    if (m_placement)
        m_placement->rotateLeft();
}

void FileSourceDialog::on_btnRotateRight_clicked()
{
    if (m_placement)
        m_placement->rotateRight();
}

void FileSourceDialog::on_btnRotateHorizontal_clicked()
{
    if (m_placement)
        m_placement->flipHorizontally();
}

void FileSourceDialog::on_btnRotateVertical_clicked()
{
    if (m_placement)
        m_placement->flipVertically();
}

void FileSourceDialog::on_btnRotateReset_clicked()
{
    if (m_placement)
        m_placement->resetRotation();
}
