/*
 * Drives a dialog that adds a file to the page as a source or edits one already there. takeForm
 * must run first, since it finds the form's widgets and creates the placement editor; setAVSource
 * then fills the boxes with the signals cut. Two copies of the source are kept: m_workingSource
 * takes the changes and m_restoreSource is what cancel sends back. While editing, changes reach
 * the page at once through updateSetting; while adding, the page hears of the source only in
 * addOrClose.
 */
#include "capture/FileSourceDialog.h"

#include "capture/MainPage.h"
#include "capture/SourcePlacementEditor.h"
#include "core/KivGstSourceInfo.h"
#include "ui/KivMessageDialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Reads a number box by its object name. A form without that box, and a box with empty or
// non-numeric text, both give 0.
int formNumber(const QWidget* form, const char* name)
{
    const auto* box = form->findChild<QLineEdit*>(QLatin1String(name));
    return box ? box->text().toInt(nullptr, 10) : 0;
}


// The text dialog's dark look, for the picture and video dialogs whose forms carry none of their own.
constexpr const char* kDarkSourceForm =
    "QDialog{background-color:#151515;}"
    "QLabel{color:rgb(161,161,161);font-size:12pt;}"
    "QLineEdit{border:1px solid #A1A1A1;border-radius:2px;background-color:#1D1D1D;color:#DBDBDB;font-size:12pt;}"
    "QLineEdit:focus{border:1px solid #DD8F00;}"
    "QPushButton{color:#A1A1A1;background-color:#1D1D1D;border:1px solid #474747;border-radius:2px;min-height:22px;"
    "padding:0px 12px;}"
    "QPushButton:hover:!pressed{background-color:#47391F;border:1px solid #ff9900;}"
    "QPushButton:disabled{background-color:#262626;border:1px solid #323232;}"
    "QTabWidget::pane{background-color:#292929;border:0px;}"
    "QTabBar::tab{min-width:104px;min-height:32px;background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:12pt;}"
    "QTabBar::tab:selected,QTabBar::tab:hover{background-color:rgb(41,41,41);}"
    "QTabBar{background-color:rgb(15,15,15);qproperty-drawBase:0;}"
    "QTabWidget > QWidget, QTabWidget QWidget#tab, QTabWidget QWidget#tab_2{background-color:#292929;}"
    "QSlider{height:25px;background:transparent;}"
    "QSlider::groove:horizontal{height:5px;background:rgb(92,92,92);margin-left:12px;margin-right:12px;}"
    "QSlider::sub-page:horizontal{border-image:url(:/images/component_bg_volume_adjust.png);}"
    "QSlider::add-page:horizontal{border-image:url(:/images/component_bg_volume.png);}"
    "QSlider::handle:horizontal{width:25px;height:25px;margin:-10px -12px;"
    "border-image:url(:/images/component_btn_volume_adjust_med_n.png);}"
    "QSlider::handle:horizontal:hover:!pressed{border-image:url(:/images/component_btn_volume_adjust_med_m.png);}"
    "QSlider::handle:horizontal:disabled{border-image:url(:/images/component_btn_volume_adjust_med_d.png);}";

// Each rotate and flip button with the picture of what it does to the source.
const struct {
    // The object name of the button in the form; it serves as the #name selector in
    // turnButtonLooks.
    const char* button;
    // The middle part of the image file name, to which turnButtonLooks adds a letter for the
    // state.
    const char* picture;
} kTurnButtons[] = {{"btnRotateLeft", "left"}, {"btnRotateRight", "right"},
                    {"btnRotateVertical", "vertical"}, {"btnRotateHorizontal", "horizontal"}};

// The rotate and flip buttons drawn as their pictures, at the pictures' own size, in every state.
QString turnButtonLooks()
{
    QString sheet;
    for (const auto& turn : kTurnButtons) {
        // The pattern is filled in two steps: this arg replaces %1, and %2 waits for the state
        // letter. For "left" and 'n' the result names component_btn_rotate_left_n.png. The pattern
        // also carries the closing brace, so the pieces below open a rule and leave it open.
        const QString picture = QStringLiteral("background-image:url(:/images/component_btn_rotate_%1_%2.png);}")
                                    .arg(QLatin1String(turn.picture));
        // A selector with an object name outranks the plain QPushButton rules of kDarkSourceForm,
        // so the size and border set here win.
        const QString button = QStringLiteral("QPushButton#") + QLatin1String(turn.button);
        sheet += button + QStringLiteral("{min-width:50px;max-width:50px;min-height:40px;max-height:40px;padding:0px;"
                                         "border:0px;background-color:transparent;")
                 + picture.arg(QLatin1Char('n'));
        sheet += button + QStringLiteral(":hover:!pressed{") + picture.arg(QLatin1Char('m'));
        sheet += button + QStringLiteral(":pressed{") + picture.arg(QLatin1Char('c'));
        sheet += button + QStringLiteral(":disabled{") + picture.arg(QLatin1Char('d'));
    }
    return sheet;
}

} // namespace

FileSourceDialog::FileSourceDialog(QWidget* parent)
    : KivDialog(parent)
{
}

FileSourceDialog::~FileSourceDialog()
{
    // m_placement is null until takeForm has run, and disconnectAllSignal needs it. The form's
    // boxes are child widgets that the base class deletes later, so their slots are cut while this
    // object's members still exist.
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
    // The added rules stand after the form's own sheet, so at equal weight they take precedence.
    setStyleSheet(styleSheet() + QLatin1String(kDarkSourceForm) + turnButtonLooks());
    m_placement = new SourcePlacementEditor(this, m_workingSource, [this] { applyWorkingCopy(); }, this);
    // Both lookups read m_mainPage when they are called, not now, so they can be installed before
    // setAVSource supplies the page. Without a page the size is that of an empty KivGstSourceInfo,
    // and the canvas is the one given to setAVSource.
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
    // With a null receiver, this cuts every connection of the signal, including any made outside
    // this class.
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
    // Filling the boxes with the signals connected would run slTitleChange, which marks the title
    // as edited by the user and, while editing, sends a half-loaded source to the page.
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
    // A source being added is not on the page yet, so there is nothing to update; addOrClose hands
    // it over whole.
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
    // Without the blocker, setText would run slTitleChange and mark the title as the user's own,
    // and later paths would no longer rename it. A path ending in /clip.mp4 gives the title
    // clip.mp4.
    const QSignalBlocker hold(m_titleBox);
    m_titleBox->setText(QFileInfo(path).fileName());
}

void FileSourceDialog::slTitleChange(QString title)
{
    // Set even when the box was just emptied: from then on the title no longer follows the path.
    m_isTitleEdited = true;
    if (title.isEmpty() || m_pathBox->text().isEmpty()) {
        m_okButton->setEnabled(false);
        return;
    }
    // An empty title has returned above, so the working copy and the page keep the last title that
    // had text.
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
    // While adding, slPathChange judges the button before it fills in a missing title, so the
    // button has to be enabled once more after setText.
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
    finishSource(s);
    // Nothing is sent to the page on this way out; while editing, updates go through updateSetting
    // as they are made.
    if (!m_isAdd) {
        accept();
        return;
    }
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    // The dialog closes only when the page takes the source. After a refusal it stays open behind
    // the message, with its entries intact, so another file can be chosen.
    if (m_mainPage->addAVSourceToMultipleMode(s)) {
        accept();
        return;
    }
    qWarning() << Q_FUNC_INFO << "the page refused the source" << s.filePath;
    KivMessageDialog message(KIV_MESSAGE_ERROR, tr("LAB_IMPORT_FAILED"),
                             tr("LAB_INCORRECT_FILE_FORMAT"), tr("LAB_OK"), QString());
    message.exec();
}

void FileSourceDialog::cancel()
{
    // Changes made while editing are already on the page, so closing alone would leave them there.
    // A source being added was never sent and needs no undoing.
    if (!m_isAdd && m_mainPage)
        m_mainPage->editAVSource(m_restoreSource);
    reject();
}
