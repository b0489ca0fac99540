/*
 * Lets the user add a screen or window as a capture source, chosen either from lists in the dialog
 * or by the desktop's own picker. setAVSource stores the page and the record, then initData asks
 * ScreenShares which way applies and queues the listings that are needed. Mode and target changes
 * end in updateOkButton, which shares picks() with the OK slot so that both agree on who chooses
 * the target. OK fills the record, hands it to the main page and closes the dialog if the page
 * takes it.
 */
#include "capture/dialogs/DialogAddCapture.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceDialogLooks.h"
#include "media/ScreenShares.h"
#include "ui_DialogAddCapture.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QLabel>
#include <QListView>

namespace {

const QString kDesktopCapture = QStringLiteral("Desktop Capture");

} // namespace

DialogAddCapture::DialogAddCapture(QWidget* parent)
    : KivDialog(parent)
    , m_ui(new Ui_DialogAddCapture)
{
    m_ui->setupUi(this);
    mTitleBar = m_ui->widgetTitlebar;
    // Appended to the sheet set by setupUi, which would otherwise be lost.
    setStyleSheet(styleSheet() + sourceDialogLooks());
    m_ui->cbCaptureMode->setView(new QListView(m_ui->cbCaptureMode));
    m_ui->cbAppSelectAppWindow->setView(new QListView(m_ui->cbAppSelectAppWindow));
    m_ui->edCaptureName->setText(tr("LAB_SOURCE_SCREEN"));
    initUi();
}

DialogAddCapture::~DialogAddCapture()
{
    delete m_ui;
}

void DialogAddCapture::initUi()
{
    CaptureTargetLists::fillModes(m_ui->cbCaptureMode);
    m_ui->widgetFull->hide();
    m_ui->widgetApp->hide();
    m_ui->widgetFull->show();
    m_source.screenCaptureMode = AVSource::CAPTURE_FULL_SCREEN;
    updateOkButton();
}

void DialogAddCapture::setAVSource(MainPage* page, AVSource source)
{
    m_mainPage = page;
    m_source = source;
    // The mode of the record passed in is overridden, so the dialog starts with full-screen
    // capture whatever the source held.
    m_source.screenCaptureMode = AVSource::CAPTURE_FULL_SCREEN;
    initData();
}

void DialogAddCapture::initData()
{
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    for (const AVSource& other : m_mainPage->getAVSources()) {
        // An existing desktop share with exactly this title makes the suggested name "Desktop
        // Capture 2", to tell the two apart.
        if (isDesktopShareKind(other.type) && other.title == kDesktopCapture)
            m_ui->edCaptureName->setText(kDesktopCapture + QStringLiteral(" 2"));
    }
    // Sets m_desktopPicker and m_pickerWindows, so it has to run before the listings are chosen
    // below.
    takeDesktopRoad();
    // A picker makes the screen list needless. Windows are still listed here if the picker offers
    // none of its own.
    if (m_desktopPicker) {
        if (!m_pickerWindows)
            doUpdateAppWindow();
        return;
    }
    doUpdateAppWindow();
    doGetFullScreen();
}

// Creates the label at first use, above the bottom line, and reuses it afterwards. An empty text
// hides it, so it takes no room in the layout.
void DialogAddCapture::sayShareLine(const QString& line)
{
    if (!m_shareLine) {
        m_shareLine = new QLabel(this);
        m_shareLine->setObjectName(QStringLiteral("labelDesktopShare"));
        m_shareLine->setWordWrap(true);
        m_shareLine->setStyleSheet(QStringLiteral("color:#d1d1d1"));
        m_ui->layoutDialog->insertWidget(m_ui->layoutDialog->indexOf(m_ui->lineBottom), m_shareLine);
    }
    m_shareLine->setText(line);
    m_shareLine->setVisible(!line.isEmpty());
}

void DialogAddCapture::takeDesktopRoad()
{
    const ScreenShares::Offer offer = ScreenShares::instance().offer();
    const ScreenShares::Road road = offer.road;
    // Returns before the picker flags are touched, so the dialog goes on with its own lists and
    // merely shows the notice.
    if (road == ScreenShares::Road::PortalMissing) {
        qWarning() << Q_FUNC_INFO << "no ScreenCast portal on this Wayland session: the X11 lists stay";
        sayShareLine(ScreenShares::missingPortalText());
        return;
    }
    m_desktopPicker = road == ScreenShares::Road::DesktopPicker;
    if (!m_desktopPicker)
        return;
    m_pickerWindows = offer.windows;
    qInfo() << Q_FUNC_INFO << "the desktop's picker chooses what to capture; it offers windows:" << m_pickerWindows;
    m_ui->btnFullSelectWindow->hide();
    m_ui->labelFullSelectName->setText(ScreenShares::chosenByDesktopText());
    // The window box and its update button stay when the picker offers no windows, as the user
    // then chooses from the list.
    if (m_pickerWindows) {
        m_ui->cbAppSelectAppWindow->hide();
        m_ui->btnAppUpdateList->hide();
    }
    updateOkButton();
}

// Tells whether the desktop's picker chooses the target in the current mode. With a picker that
// offers no windows, full screen gives true and window mode gives false, so the window comes from
// the list.
bool DialogAddCapture::picks() const
{
    return m_desktopPicker && (m_source.screenCaptureMode != AVSource::CAPTURE_WINDOW || m_pickerWindows);
}

void DialogAddCapture::showWindowRoad()
{
    // Leaving early also keeps the missing-portal notice on screen, which the empty text below
    // would wipe out.
    if (!m_desktopPicker || m_pickerWindows)
        return;
    const bool window = m_source.screenCaptureMode == AVSource::CAPTURE_WINDOW;
    if (window)
        qInfo() << Q_FUNC_INFO << "the desktop's picker offers no windows: the XWayland windows are listed";
    sayShareLine(window ? ScreenShares::noPickerWindowsText() : QString());
}

bool DialogAddCapture::pickOnTheDesktop()
{
    // Clears the message of an earlier attempt before the picker is asked again.
    sayShareLine(QString());
    const KivScreenCastShare share = ScreenShares::instance().pick(m_source);
    if (share.status == KivScreenCastShare::Started)
        return true;
    // Each outcome other than a started share leaves a line in the dialog and returns false, so
    // the user can try again.
    if (share.status == KivScreenCastShare::Cancelled) {
        qInfo() << Q_FUNC_INFO << "the screen share was cancelled, nothing is added";
        sayShareLine(ScreenShares::cancelledText());
    } else if (share.status == KivScreenCastShare::Missing || share.status == KivScreenCastShare::TooOld) {
        sayShareLine(ScreenShares::missingPortalText());
    } else {
        sayShareLine(share.reason);
    }
    return false;
}

// The listings run once the modal loop turns, so the dialog shows at once.
void DialogAddCapture::doUpdateAppWindow()
{
    // The queued call is tied to this object, so it is dropped if the dialog is destroyed before
    // the event loop reaches it.
    QMetaObject::invokeMethod(this, &DialogAddCapture::onStartedUpdateAppWindow, Qt::QueuedConnection);
}

void DialogAddCapture::doGetFullScreen()
{
    QMetaObject::invokeMethod(this, &DialogAddCapture::onStartedGetFullScreen, Qt::QueuedConnection);
}

void DialogAddCapture::onStartedUpdateAppWindow()
{
    m_targets.listWindows(m_mainPage, m_ui->cbAppSelectAppWindow);
    // listWindows blocks the box's signals, and setting the index it already has emits nothing, so
    // OK is updated by hand afterwards.
    m_ui->cbAppSelectAppWindow->setCurrentIndex(m_targets.windows().isEmpty() ? -1 : 0);
    updateOkButton();
}

void DialogAddCapture::onStartedGetFullScreen()
{
    if (m_targets.listScreens(m_mainPage) == 0) {
        updateOkButton();
        return;
    }
    // Goes back to the first screen, since an index from an earlier listing may lie beyond the new
    // one.
    m_targets.setCurrentScreen(0);
    m_ui->labelFullSelectName->setText(m_targets.screenAt(0).name);
    updateOkButton();
}

// OK is always enabled when the desktop's picker chooses, as there is no target to check until it
// is pressed. Otherwise the current window row or screen index must exist in its list.
void DialogAddCapture::updateOkButton()
{
    if (picks()) {
        m_ui->btnOk->setEnabled(true);
        return;
    }
    const bool window = m_source.screenCaptureMode == AVSource::CAPTURE_WINDOW;
    const bool hasTarget = window ? m_targets.hasWindow(m_ui->cbAppSelectAppWindow->currentIndex())
                                  : m_targets.hasScreen(m_targets.currentScreen());
    m_ui->btnOk->setEnabled(hasTarget);
}

void DialogAddCapture::on_cbCaptureMode_currentIndexChanged(int index)
{
    m_ui->widgetFull->hide();
    m_ui->widgetApp->hide();
    const bool window = index == AVSource::CAPTURE_WINDOW;
    (window ? m_ui->widgetApp : m_ui->widgetFull)->show();
    // Set before the two calls below, since both read the mode from m_source.
    m_source.screenCaptureMode = window ? AVSource::CAPTURE_WINDOW : AVSource::CAPTURE_FULL_SCREEN;
    showWindowRoad();
    updateOkButton();
}

void DialogAddCapture::on_cbAppSelectAppWindow_currentIndexChanged(int)
{
    updateOkButton();
}

void DialogAddCapture::on_btnFullSelectWindow_clicked()
{
    m_targets.stepScreen();
    // With no screens listed, screenAt returns a record with an empty name and the label goes
    // blank.
    m_ui->labelFullSelectName->setText(m_targets.screenAt(m_targets.currentScreen()).name);
}

void DialogAddCapture::on_btnAppUpdateList_clicked()
{
    // Called directly instead of queued, as the dialog is already on screen.
    onStartedUpdateAppWindow();
}

void DialogAddCapture::on_btnOk_clicked()
{
    m_source.type = AVSource::SCREEN_CAPTURE;
    m_source.title = m_ui->edCaptureName->text();
    // The picker is asked at this point, not when the mode is chosen; if no share starts, the
    // dialog stays open and nothing is added.
    if (picks()) {
        if (!pickOnTheDesktop())
            return;
    } else if (m_source.screenCaptureMode == AVSource::CAPTURE_WINDOW) {
        const int row = m_ui->cbAppSelectAppWindow->currentIndex();
        // The row is checked again before at(), which requires a valid index, so this does not
        // rely on the button's state.
        if (!m_targets.hasWindow(row)) {
            qWarning() << Q_FUNC_INFO << "no window is chosen";
            return;
        }
        CaptureTargetLists::takeWindow(m_source, m_targets.windows().at(row));
    } else {
        if (!m_targets.hasScreen(m_targets.currentScreen())) {
            qWarning() << Q_FUNC_INFO << "no screen is listed";
            return;
        }
        CaptureTargetLists::takeScreen(m_source, m_targets.screenAt(m_targets.currentScreen()));
    }
    if (!m_mainPage) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    // The dialog closes when the page accepts the source; otherwise it stays open and the share is
    // released.
    if (m_mainPage->addAVSourceToMultipleMode(m_source)) {
        accept();
        return;
    }
    // A share that reached no canvas is not kept.
    ScreenShares::instance().release(m_source);
}

void DialogAddCapture::on_btnCancel_clicked()
{
    reject();
}
