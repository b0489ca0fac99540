/*
 * Switches the settings page between its general tabs and the panels of a chosen capture device,
 * and keeps the left bar in step. setBar collects the bar's buttons and device list, and bindPage
 * finds the page's widgets and hands the parts their callbacks. currentDeviceRow decides the view:
 * -1 stands for the general tabs, another value is the chosen row of the device list. A device
 * change sets it to -1 and rebuilds the list through deviceUpdate, which passes the devices it
 * found to setDevicesList. Widgets may be missing from a form, so their pointers are tested before
 * use.
 */
#include "settings/SettingPage.h"

#include "device/KivGstDeviceMonitor.h"
#include "settings/SettingFormLookup.h"
#include "settings/SettingRt62HdcpChoices.h"
#include "settings/SettingsCapturePage.h"
#include "settings/SettingsWindow.h"
#include "ui/KivComboBox.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include <array>

namespace {

const char* const kTabUnselected = "border:none;text-align:left;padding-left:15px;color:rgb(161,161,161);";
const char* const kTabSelected =
    "border:none;text-align:left;padding-left:15px;color:rgb(255,255,255);background-color:rgb(143,92,16);";
// The left bar's tab buttons and the general tab each shows.
const std::array<std::pair<const char*, int>, 4> kGeneralTabs{{{"btn_normal", 0}, {"btn_shareCdn", 2}, {"btn_about", 4}, {"btn_sysTest", 5}}};
const int kListIconWidth = 50;
const int kListIconHeight = 24;
const int kRowHeight = 34;

} // namespace

SettingPage::SettingPage()
{
    // No slot of this page is connected to the monitor yet. Changes reach detectHotPlugging only
    // from bindPage on, so the first list has to come from a call to deviceUpdate.
    monitor = KivGstDeviceMonitor::instance();
    monitor->scan();
}

SettingPage::~SettingPage() = default;

QString SettingPage::getCommonSettingsFilePath()
{
    QString folder = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation).value(0);
    if (folder.isEmpty())
        folder = QStandardPaths::displayName(QStandardPaths::ApplicationsLocation);
    return folder + QStringLiteral("/common_setting");
}

void SettingPage::setBar(QWidget* leftBar)
{
    // A button the form lacks is left out, so tabButtons can be shorter than the table and its
    // first entry is the first button found.
    for (const auto& [objectName, tab] : kGeneralTabs) {
        auto* button = findFormWidget<QPushButton>(leftBar, objectName);
        if (!button)
            continue;
        button->setProperty("GeneralSettings", tab);
        // Before C++20 a lambda cannot capture a structured binding, so the number goes through a
        // plain int that the handler copies.
        const int chosen = tab;
        connect(button, &QPushButton::clicked, this, [this, chosen] { selectGeneralTab(chosen); });
        tabButtons.append(button);
    }
    if (!tabButtons.isEmpty())
        tabButtons.first()->setStyleSheet(QString::fromLatin1(kTabSelected));
    listDevice = findFormWidget<QListWidget>(leftBar, "listDevice");
    if (!listDevice)
        return;
    // The clicked signal comes from the mouse. With keyboard focus, the arrow keys could move the
    // selection without opening the matching panels.
    listDevice->setFocusPolicy(Qt::NoFocus);
    listDevice->setIconSize(QSize(kListIconWidth, kListIconHeight));
    connect(listDevice, &QListWidget::clicked, this, &SettingPage::onDevicesListViewSelected);
}

void SettingPage::setMainWindow(QWidget* root, SettingsWindow* window, SettingsCapturePage* page)
{
    bindPage(root, window, page);
}

void SettingPage::bindPage(QWidget* root, SettingsWindow* window, SettingsCapturePage* page)
{
    mainWindow = window;
    mainPage = page;
    // The callback reads mainWindow when the test is run, so on a page bound without a window it
    // does nothing.
    systemTestTab.setRunTest([this] {
        if (!mainWindow)
            return;
        mainWindow->setPageMode(0);
        mainWindow->executePerformanceTest();
        mainWindow->setPageMode(2);
    });
    widgetTypeGenearal = findFormWidget<QWidget>(root, "widgetTypeGenearal");
    widgetNormal = findFormWidget<QWidget>(root, "widgetNormal");
    widgetShare = findFormWidget<QWidget>(root, "widgetShare");
    widgetAbout = findFormWidget<QWidget>(root, "widgetAbout");
    widgetSysTest = findFormWidget<QWidget>(root, "widgetSysTest");
    // A callable rather than a list: each call reads the devices as they stand at that moment.
    generalPanel.setDeviceNamesSource([this] { return deviceNames(); });
    generalPanel.bind(root, window, page);
    SettingAccountsPanel::CapturePageList captureList;
    // Without a page or a window the matching callback is left unset. The lambdas hold plain
    // pointers, so both objects must live as long as accountsPanel can call them.
    if (page)
        captureList.add = [page](const QString& entry) { page->addCdnItemCallback(entry); };
    if (window)
        captureList.remove = [window](int index) { window->removeMainPageCdnItem(index); };
    accountsPanel.bind(root, std::move(captureList));
    // Each arg call fills the lowest placeholder still left, which gives v1.2.80.
    if (auto* version = findFormWidget<QLabel>(root, "labelAppVersion"))
        version->setText(QStringLiteral("v%1.%2.%3").arg(1).arg(2).arg(80));
    labelKivoraCopyRight = findFormWidget<QLabel>(root, "labelKivoraCopyRight");
    // findChildren searches the whole tree, so boxes on the nested tabs are reached too.
    if (widgetTypeGenearal) {
        for (QComboBox* box : widgetTypeGenearal->findChildren<QComboBox*>())
            KivComboBox::darkenListFrame(box);
    }
    widgetTypeDevices = findFormWidget<QWidget>(root, "widgetTypeDevices");
    if (widgetTypeDevices)
        widgetTypeDevices->hide();
    panels.bind(root, page);
    showRt62HdcpChoices();
    if (monitor)
        connect(monitor, &KivGstDeviceMonitor::deviceChanges, this, &SettingPage::detectHotPlugging);
    // The left bar marks General as chosen; a machine without capture devices never rebuilds the
    // device list, which would otherwise be the first to show it.
    onGeneralSettingLeftbarTabSelected();
}

// A null argument matches no button and so takes the mark off all of them, as when a device is
// chosen.
void SettingPage::leftBarLook(QPushButton* selected)
{
    for (QPushButton* button : tabButtons)
        button->setStyleSheet(QString::fromLatin1(button == selected ? kTabSelected : kTabUnselected));
}

void SettingPage::selectGeneralTab(int tab)
{
    generalTab = tab;
    onGeneralSettingLeftbarTabSelected();
}

void SettingPage::onGeneralSettingLeftbarTabSelected()
{
    if (widgetTypeGenearal)
        widgetTypeGenearal->show();
    if (widgetTypeDevices)
        widgetTypeDevices->hide();
    // The old row number is needed to find the item to deselect, so it is overwritten only
    // afterwards.
    if (currentDeviceRow != -1) {
        if (listDevice && listDevice->item(currentDeviceRow))
            listDevice->item(currentDeviceRow)->setSelected(false);
        currentDeviceRow = -1;
    }
    showTab(generalTab);
}

// Hides the four panels, then shows one. Tab 4 shows widgetAbout and marks btn_about; a number
// other than 2, 4 or 5 falls back to widgetNormal and btn_normal.
void SettingPage::showTab(int tab)
{
    for (QWidget* panel : {widgetAbout, widgetNormal, widgetShare, widgetSysTest}) {
        if (panel)
            panel->hide();
    }
    QWidget* shown = widgetNormal;
    const char* button = "btn_normal";
    if (tab == 2) {
        shown = widgetShare;
        button = "btn_shareCdn";
    } else if (tab == 4) {
        shown = widgetAbout;
        button = "btn_about";
    } else if (tab == 5) {
        shown = widgetSysTest;
        button = "btn_sysTest";
        qInfo() << "void SettingPage::onGeneralSettingLeftbarTabSelected()" << "system test tab";
    }
    QPushButton* selected = nullptr;
    for (QPushButton* candidate : tabButtons) {
        if (candidate->objectName() == QLatin1String(button))
            selected = candidate;
    }
    leftBarLook(selected);
    if (shown)
        shown->show();
    if (tab == 5)
        systemTestTab.visit(widgetSysTest);
}

void SettingPage::reSizeTo(int windowHeight)
{
    if (labelKivoraCopyRight) {
        labelKivoraCopyRight->move(labelKivoraCopyRight->x(), windowHeight - 75);
        growToHold(labelKivoraCopyRight);
    }
    panels.moveCopyrights(windowHeight - 108);
}

// The form's panels are as tall as its first design: one that ends above a line moved down grows to show it.
void SettingPage::growToHold(QWidget* line)
{
    // Climbs from parent to parent and ends once widgetTypeGenearal itself has been sized.
    // QRect::bottom() is y + height - 1, hence the + 1: a line at y 725 that is 20 high needs 745,
    // so a parent 700 high grows to 745. The next round reads the grown geometry, so that parent
    // can make its own parent grow. A panel is not shrunk again for a lower window.
    for (QWidget* level = line; level != widgetTypeGenearal && level->parentWidget(); level = level->parentWidget()) {
        QWidget* panel = level->parentWidget();
        const int bottom = level->geometry().bottom() + 1;
        if (panel->height() < bottom)
            panel->resize(panel->width(), bottom);
    }
}

void SettingPage::updateAppUpgardeState()
{
    generalPanel.showDownloadUpdates();
}

void SettingPage::updateCdnShareStatus()
{
    accountsPanel.updateCdnShareStatus();
}

void SettingPage::logoutYoutube()
{
    accountsPanel.logoutYoutube();
}

QStringList SettingPage::deviceNames() const
{
    QStringList names;
    for (const KivGstVideoDevice& device : devices)
        names.append(device.name);
    return names;
}

// The list and devices are both emptied first, so an early return leaves no rows from the previous
// scan.
void SettingPage::deviceUpdate()
{
    if (listDevice)
        listDevice->clear();
    devices.clear();
    if (!monitor)
        return;
    const QList<QString> ids = monitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE);
    if (ids.isEmpty())
        return;
    QList<KivGstVideoDevice> listed;
    for (const QString& id : ids) {
        KivGstVideoDevice device;
        monitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, id, device);
        // A product without a model is left out of both the widget and listed, so row n of the
        // list stays devices[n], as onDevicesListViewSelected expects. Of three ids with an
        // unknown second one, the first and third become rows 0 and 1.
        const SettingDeviceModel* model = settingDeviceModel(device.product);
        if (!model)
            continue;
        listed.append(device);
        if (!listDevice)
            continue;
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(model->icon)), device.name);
        item->setData(Qt::UserRole, device.id);
        item->setSizeHint(QSize(item->sizeHint().width(), kRowHeight));
        listDevice->addItem(item);
    }
    setDevicesList(listed);
}

void SettingPage::setDevicesList(const QList<KivGstVideoDevice>& listed)
{
    devices = listed;
    if (currentDeviceRow == -1) {
        onGeneralSettingLeftbarTabSelected();
        return;
    }
    // A device is still chosen here. The rebuilt list has new items, so the selection is set again
    // below. The last argument of show is false here and true when the user picks a row.
    panels.hideAll();
    const bool opened = controllers.reopen(currentDevice.product, currentDevice.getPath());
    panels.show(currentDevice, opened, false);
    if (listDevice && listDevice->item(currentDeviceRow))
        listDevice->item(currentDeviceRow)->setSelected(true);
}

void SettingPage::onDevicesListViewSelected(const QModelIndex& index)
{
    const int row = index.row();
    // The next return to the general settings starts at the normal tab.
    generalTab = 0;
    if (widgetTypeGenearal)
        widgetTypeGenearal->hide();
    leftBarLook(nullptr);
    if (widgetTypeDevices)
        widgetTypeDevices->show();
    panels.hideAll();
    currentDeviceRow = row;
    // Closes by the old product, so this must run before currentDevice is replaced.
    controllers.close(currentDevice.product);
    // A row outside the list gives a default-constructed device.
    currentDevice = row >= 0 && row < devices.size() ? devices[row] : KivGstVideoDevice();
    const bool opened = controllers.reopen(currentDevice.product, currentDevice.getPath());
    panels.show(currentDevice, opened, true);
}

void SettingPage::closeCurrentDevice()
{
    controllers.close(currentDevice.product);
}

void SettingPage::detectHotPlugging()
{
    // Must come before deviceUpdate, which leads to setDevicesList: -1 sends the page to the
    // general settings instead of reopening a device that may be gone.
    currentDeviceRow = -1;
    deviceUpdate();
    showRt62HdcpChoices();
}

// The cards themselves get their choices from the main window's SettingRt62HdcpChoices.
void SettingPage::showRt62HdcpChoices()
{
    // With several cards the panels receive each stored choice in turn, the last listed card's at
    // the end.
    for (const KivGstVideoDevice& card : SettingRt62HdcpChoices::connectedCards(monitor))
        panels.showRt62HdcpChoice(SettingRt62HdcpChoices::storedChoice(card.id));
}
