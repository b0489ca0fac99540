/*
 * Edits a capture source that is already on the canvas. Changes go into m_workingSource, and
 * apply() sends that record to the page at once, while m_restoreSource holds what Cancel puts
 * back. initData() fills the controls and queues the listing of windows and screens; for a source
 * shared through the desktop's picker it hides the target controls and lists nothing. Mode, window
 * and screen choices all copy a target from m_targets into the working record before apply().
 */
#include "capture/dialogs/DialogEditCapture.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceDialogLooks.h"
#include "capture/dialogs/SourcePlacementEditor.h"
#include "media/ScreenShares.h"
#include "ui_DialogEditCapture.h"

#include <QDebug>
#include <QListView>
#include <QSignalBlocker>

DialogEditCapture::DialogEditCapture(QWidget* parent)
    : KivDialog(parent)
    , m_ui(new Ui_DialogEditCapture)
{
    m_ui->setupUi(this);
    mTitleBar = m_ui->widgetTitlebar;
    setStyleSheet(styleSheet() + sourceDialogLooks());
    m_ui->cbCaptureMode->setView(new QListView(m_ui->cbCaptureMode));
    m_ui->cbAppSelectAppWindow->setView(new QListView(m_ui->cbAppSelectAppWindow));
    m_ui->edTransparency->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_placement = new SourcePlacementEditor(this, m_workingSource, [this] { apply(); }, this);
    initUi();
}

DialogEditCapture::~DialogEditCapture()
{
    // The placement controls are let go while m_ui still exists.
    m_placement->disconnectControls();
    delete m_ui;
}

void DialogEditCapture::initUi()
{
    const QSignalBlocker hold(m_ui->cbCaptureMode);
    CaptureTargetLists::fillModes(m_ui->cbCaptureMode);
}

void DialogEditCapture::setAVSource(AVSource source, MainPage* page, QSize canvas)
{
    m_restoreSource = source;
    m_workingSource = source;
    m_mainPage = page;
    m_canvasSize = canvas;
    initData();
}

// Every mode other than CAPTURE_WINDOW gets the full-screen panel.
void DialogEditCapture::showPanel(int mode)
{
    m_ui->widgetFull->hide();
    m_ui->widgetApp->hide();
    (mode == AVSource::CAPTURE_WINDOW ? m_ui->widgetApp : m_ui->widgetFull)->show();
}

void DialogEditCapture::initData()
{
    showPanel(m_workingSource.screenCaptureMode);
    {
        // On a repeated load the mode slot is already connected, and setting the row would make it
        // choose a new target.
        const QSignalBlocker hold(m_ui->cbCaptureMode);
        const int mode = m_workingSource.screenCaptureMode;
        // The list's rows double as mode values; any other stored mode leaves the list without a
        // selection.
        m_ui->cbCaptureMode->setCurrentIndex(mode == 0 || mode == 1 ? mode : -1);
    }
    // The unique connection keeps a second setAVSource() from making the slot run twice per
    // change.
    connect(m_ui->cbCaptureMode, &QComboBox::currentIndexChanged, this,
            &DialogEditCapture::onCaptureModeCurrentIndexChanged, Qt::UniqueConnection);
    m_ui->edCaptureName->setText(m_workingSource.title);
    m_placement->disconnectControls();
    // Loading happens between disconnect and connect, so that filling the placement controls does
    // not count as an edit.
    m_placement->load(m_canvasSize);
    m_placement->connectControls();
    updateOkButton();
    if (ScreenShares::isShared(m_workingSource)) {
        // The desktop's picker chose the target; the X11 lists have nothing to offer it.
        m_ui->btnFullSelectWindow->hide();
        m_ui->cbAppSelectAppWindow->hide();
        m_ui->btnAppUpdateList->hide();
        m_ui->cbCaptureMode->setEnabled(false);
        m_ui->labelFullSelectName->setText(ScreenShares::chosenByDesktopText());
        return;
    }
    // Queued, so both listings run from the event loop after this call has returned, windows
    // first.
    QMetaObject::invokeMethod(this, &DialogEditCapture::onStartedUpdateAppWindow, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &DialogEditCapture::onStartedGetFullScreen, Qt::QueuedConnection);
}

// Finds the row of the stored target: the owner must match, and the name must match or be empty.
// The last match wins, so matches in rows 2 and 4 give 4. No match gives row 0, which is also the
// answer for an empty list, so the caller checks for that first.
int DialogEditCapture::storedWindowRow() const
{
    int row = 0;
    const QList<KivGstWindow>& windows = m_targets.windows();
    for (int i = 0; i < windows.size(); ++i) {
        const KivGstWindow& window = windows.at(i);
        if (window.owner != m_workingSource.screenCaptureOwner)
            continue;
        if (window.name.isEmpty() || window.name == m_workingSource.screenCaptureName)
            row = i;
    }
    return row;
}

void DialogEditCapture::onStartedUpdateAppWindow()
{
    m_targets.listWindows(m_mainPage, m_ui->cbAppSelectAppWindow);
    // -1 stands for no window at all.
    m_currentWindow = m_targets.windows().isEmpty() ? -1 : storedWindowRow();
    // Selecting another row than the first runs the choice, which re-targets the source.
    m_ui->cbAppSelectAppWindow->setCurrentIndex(m_currentWindow);
    updateOkButton();
}

void DialogEditCapture::onStartedGetFullScreen()
{
    m_targets.listScreens(m_mainPage);
    const QList<KivGstScreen>& screens = m_targets.screens();
    // Matched by name; when the stored screen is not listed, m_targets keeps its current one and
    // the label still shows the stored name.
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).name == m_workingSource.screenCaptureFullName)
            m_targets.setCurrentScreen(i);
    }
    m_ui->labelFullSelectName->setText(m_workingSource.screenCaptureFullName);
    updateOkButton();
}

// Full-screen mode can always be confirmed; window mode needs a listed window.
void DialogEditCapture::updateOkButton()
{
    const int mode = m_workingSource.screenCaptureMode;
    m_ui->btnOk->setEnabled(mode != AVSource::CAPTURE_WINDOW || m_targets.hasWindow(m_currentWindow));
}

void DialogEditCapture::apply()
{
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    m_mainPage->editAVSource(m_workingSource);
    // A new target re-creates the engine source; Cancel must find it under its new id.
    m_restoreSource.srcId = m_workingSource.srcId;
}

// Changes the working record and the label only; callers follow with apply().
void DialogEditCapture::takeCurrentScreen()
{
    const KivGstScreen screen = m_targets.screenAt(m_targets.currentScreen());
    CaptureTargetLists::takeScreen(m_workingSource, screen);
    m_ui->labelFullSelectName->setText(screen.name);
}

void DialogEditCapture::onCaptureModeCurrentIndexChanged(int index)
{
    if (index == AVSource::CAPTURE_WINDOW) {
        showPanel(AVSource::CAPTURE_WINDOW);
        m_workingSource.screenCaptureMode = AVSource::CAPTURE_WINDOW;
        updateOkButton();
        // Returning before apply() leaves the canvas as it is, and OK has just been disabled for
        // want of a window.
        if (!m_targets.hasWindow(m_currentWindow)) {
            qWarning() << Q_FUNC_INFO << "no window is listed: the source keeps its target";
            return;
        }
        CaptureTargetLists::takeWindow(m_workingSource, m_targets.windows().at(m_currentWindow));
        apply();
        return;
    }
    showPanel(AVSource::CAPTURE_FULL_SCREEN);
    m_workingSource.screenCaptureMode = AVSource::CAPTURE_FULL_SCREEN;
    takeCurrentScreen();
    updateOkButton();
    apply();
}

void DialogEditCapture::on_cbAppSelectAppWindow_currentIndexChanged(int index)
{
    // A row with no window behind it changes neither the record nor the canvas.
    if (!m_targets.hasWindow(index))
        return;
    m_currentWindow = index;
    CaptureTargetLists::takeWindow(m_workingSource, m_targets.windows().at(index));
    updateOkButton();
    apply();
}

void DialogEditCapture::on_btnFullSelectWindow_clicked()
{
    // The step comes first, since takeCurrentScreen() reads whichever screen is current.
    m_targets.stepScreen();
    takeCurrentScreen();
    apply();
}

void DialogEditCapture::on_btnAppUpdateList_clicked()
{
    // Lists the windows again and reselects by the owner and name in the working record, not by
    // the old row number.
    onStartedUpdateAppWindow();
}

void DialogEditCapture::on_btnOk_clicked()
{
    m_workingSource.title = m_ui->edCaptureName->text();
    // A share the desktop ended is chosen anew in its picker; the source keeps its place meanwhile.
    if (ScreenShares::isShared(m_workingSource) && ScreenShares::instance().isEnded(m_workingSource)) {
        // Picked before apply(), so the canvas gets the record as pick() leaves it. A failed pick
        // is only logged, and the dialog still closes with the other edits applied.
        const KivScreenCastShare share = ScreenShares::instance().pick(m_workingSource);
        if (share.status != KivScreenCastShare::Started)
            qWarning() << Q_FUNC_INFO << "the source keeps its ended share:" << share.reason;
    }
    apply();
    accept();
}

void DialogEditCapture::on_btnCancel_clicked()
{
    // Undoes the changes already sent; this relies on apply() having kept the restore record's
    // srcId current.
    if (m_mainPage)
        m_mainPage->editAVSource(m_restoreSource);
    reject();
}
