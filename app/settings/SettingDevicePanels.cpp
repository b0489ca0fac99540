/*
 * Connects the device panels of the settings form to the controllers of their model families. bind
 * runs once and first: it looks the widgets up by composed object names and hooks up their
 * handlers, skipping what the form lacks. After that, show records the chosen device and brings up
 * its panel, switchTab swaps the pages, and loadTab reads the values of the visible page from the
 * controller or the settings file. The handlers work on the device recorded by show, so a click
 * acts on the device last chosen. Showing a value can fire the same signals as a user's choice,
 * which is why several loaders block signals or set a flag.
 */
#include "settings/SettingDevicePanels.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsGroupName.h"

#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "settings/DialogRD47InfoDialogs.h"
#include "settings/DialogRD47VideoSetting.h"
#include "settings/DialogRd47AudioControl.h"
#include "settings/SettingDeviceControllers.h"
#include "settings/SettingFormLookup.h"
#include "settings/SettingRt62HdcpChoices.h"
#include "settings/SettingRt62LightTab.h"
#include "settings/SettingWebPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>

#include <array>

namespace {

using Device = KivGstDevice;
// The last column is the panel code, which show looks up among the codes given to bindPanel, so
// the two must agree. Related models share a panel: RD48 uses RD47, LB25 and LB27 use LB24, and
// both SC54F sides use SC54F. A product missing here gets no panel.
const std::array<SettingDeviceModel, 17> kModels{{
    {Device::PRODUCT_RT62, ":/images/icon_device_rt62.png", "RT62"},
    {Device::PRODUCT_RM22, ":/images/rm22_device_icon.png", "RM22"},
    {Device::PRODUCT_RT61, ":/images/icon_device_rt61.png", "RT61"},
    {Device::PRODUCT_RD48, ":/images/icon_device_rd47.png", "RD47"},
    {Device::PRODUCT_RD47, ":/images/icon_device_rd47.png", "RD47"},
    {Device::PRODUCT_LB25, ":/images/lb24_device_icon.png", "LB24"},
    {Device::PRODUCT_LB24, ":/images/lb24_device_icon.png", "LB24"},
    {Device::PRODUCT_SC54, ":/images/sc54_device_icon.png", "SC54"},
    {Device::PRODUCT_SC52, ":/images/icon_device_sc52.png", "SC52"},
    {Device::PRODUCT_WC07, ":/images/wc07_icon_n.png", "WC07"},
    {Device::PRODUCT_SC74, ":/images/sc74_device_icon.png", "SC74"},
    {Device::PRODUCT_SC56, ":/images/sc56_device_icon.png", "SC56"},
    {Device::PRODUCT_LB27, ":/images/lb27_device_icon.png", "LB24"},
    {Device::PRODUCT_SC54F_L, ":/images/sc54f_device_icon.png", "SC54F"},
    {Device::PRODUCT_SC54F_R, ":/images/sc54f_device_icon.png", "SC54F"},
    {Device::PRODUCT_SC76, ":/images/sc74_device_icon.png", "SC76"},
    {Device::PRODUCT_RT60B, ":/images/rt60b_device_icon.png", "RT60B"},
}};

const char* const kPanelTabSelected = "background-image: url(:/images/component_btn_tab_select.png);\ncolor:rgb(161,161,161);\n";
const char* const kPanelTabUnselected = "background-image: url(:/images/component_btn_tab_unselect.png);\ncolor:rgb(161,161,161);\n";
const std::array<const char*, 13> kPanelCodes{
    {"RD47", "LB24", "RT60B", "SC52", "RT61", "RM22", "SC54", "SC74", "SC76", "SC56", "SC54F", "WC07", "RT62"}};
// The record-quality images by level: selected, then plain.
const std::array<std::pair<const char*, const char*>, 3> kQualityLooks{{
    {"background-image: url(:/images/btn_videobit_rate_3star_m.png);", "background-image: url(:/images/btn_videobit_3star_n.png);"},
    {"background-image: url(:/images/btn_videobit_rate_2star_m.png);", "background-image: url(:/images/btn_videobit_2star_n.png);"},
    {"background-image: url(:/images/btn_videobit_rate_1star_m.png);", "background-image: url(:/images/btn_videobit_1star_n.png);"},
}};
// Used for hue in place of the default the controller reports, both when restoring and when the
// value read lies above the maximum.
const int kSc52HueDefault = 1600;

QString panelText(const char* key)
{
    return QCoreApplication::translate("SettingPage", key);
}

// Builds the name a widget has in the form: "btn", "RM22" and "HdcpInfo" give "btnRM22HdcpInfo". A
// widget renamed in the form is no longer found, and its binding is skipped without a message.
QByteArray objectNameOf(const char* prefix, const QString& code, const char* suffix)
{
    return QByteArray(prefix) + code.toLatin1() + QByteArray(suffix);
}

// Shows neither choice: a value that could not be read.
void clearPanelRadios(QRadioButton* first, QRadioButton* second)
{
    for (QRadioButton* radio : {first, second}) {
        // Blocking keeps the toggled handlers from running, since they would treat the change as a
        // choice.
        const QSignalBlocker blocker(radio);
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // for the moment of clearing and then put back.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

} // namespace

// The result points into the constant table, so it stays valid and is not to be deleted. It is
// null for a product that is not listed.
const SettingDeviceModel* settingDeviceModel(KivGstDevice::PRODUCT product)
{
    for (const SettingDeviceModel& model : kModels) {
        if (model.product == product && model.panel)
            return &model;
    }
    return nullptr;
}

// One model family's panel. Buttons and pages belong together by index, so their names must be
// given to bindPanel in the same order. Panels such as SC54 have a page but no buttons. The last
// tab is remembered, so that show can return to it.
struct SettingDevicePanels::Panel {
    QString code;
    QWidget* widget = nullptr;
    QList<QPushButton*> tabs;
    QList<QWidget*> pages;
    int tab = 0;
};

// The HDCP choice of one panel. The controller is fetched through a function at each use because
// the LB24 panel serves two controllers, depending on the device shown. The rt62 mark makes a
// choice also be stored under the device's id.
struct SettingDevicePanels::HdcpGroup {
    QRadioButton* on = nullptr;
    QRadioButton* off = nullptr;
    QLabel* message = nullptr;
    std::function<KivGstHdmiDeviceController*()> controller;
    bool rt62 = false;
};

// The three record-quality buttons of a panel, where the index is the level, and the function that
// sends a level to the device. A button missing from the form keeps its place as null, so the
// levels of the others do not shift.
struct SettingDevicePanels::QualityGroup {
    QList<QPushButton*> buttons;
    std::function<void(int)> write;
};

SettingDevicePanels::SettingDevicePanels(SettingDeviceControllers& owned) : controllers(owned) {}

// Defined in this file because the nested types are complete here, which their owners need in
// order to delete them.
SettingDevicePanels::~SettingDevicePanels() = default;

// Call this once, before show. The window is set first because the lookups below search it. A
// second call would replace the stored panels and groups, while handlers connected earlier would
// still hold pointers to the old ones.
void SettingDevicePanels::bind(QWidget* mainWindow, SettingsCapturePage* page)
{
    window = mainWindow;
    mainPage = page;
    bindPanel("RD47", {"btnRD47General", "btnRD47PcFree", "btnRD47About"}, {"widgetRD47General", "widgetRD47PcFree", "widgetRD47About"});
    bindPanel("LB24", {"btnLB24Hdcp", "btnLB24About"}, {"widgetLB24Hdcp", "widgetLB24About"});
    bindPanel("RT60B", {"btnRT60BHdcp", "btnRT60BVideo", "btnRT60BAbout"}, {"widgetRT60BHdcp", "widgetRT60BVideo", "widgetRT60BAbout"});
    bindPanel("SC52", {"btnSC52Color"}, {"widgetSC52Color"});
    bindPanel("RT61", {"btnRT61Hdcp", "btnRT61About"}, {"widgetRT61Hdcp", "widgetRT61About"});
    bindPanel("RM22", {"btnRM22General", "btnRM22VideoQuality", "btnRM22About"},
              {"widgetRM22General", "widgetRM22VideoQuality", "widgetRM22About"});
    // With no tab buttons, the single page is reached as index 0 when show calls switchTab.
    bindPanel("SC54", {}, {"widgetSC54About"});
    for (const char* code : {"SC74", "SC76", "SC56", "SC54F"})
        bindPanel(code, {}, {objectNameOf("widget", QString::fromLatin1(code), "About").constData()});
    bindPanel("WC07", {"btnWC07Color", "btnWC07About"}, {"widgetWC07Color", "widgetWC07About"});
    bindPanel("RT62", {"btnRT62Hdcp", "btnRT62Light", "btnRT62About"}, {"widgetRT62Hdcp", "widgetRT62Light", "widgetRT62About"});

    bindHdcp("RD47", [this] { return &controllers.rd47; }, false);
    // Resolved at each use and not here, because the device shown decides between the LB24 and
    // LB27 controllers and none has been chosen yet.
    bindHdcp("LB24", [this] { return lbController(); }, false);
    bindHdcp("RT60B", [this] { return &controllers.rt60b; }, false);
    bindHdcp("RT61", [this] { return &controllers.rt61; }, false);
    bindHdcp("RM22", [this] { return &controllers.rm22; }, false);
    bindHdcp("RT62", [this] { return &controllers.rt62; }, true);
    // SC52 and SC54 are not in this list, so no update button is connected for them.
    for (const char* code : {"RD47", "LB24", "RT60B", "RT61", "RM22", "SC74", "SC76", "SC56", "SC54F", "WC07", "RT62"}) {
        const QString panel = QString::fromLatin1(code);
        bindAbout(code, [this, panel] { openCheckUpdate(panel); });
    }
    for (const char* code : {"RD47", "LB24", "RT61", "RM22", "SC54", "SC74", "SC76", "SC56", "SC54F", "WC07", "RT62"}) {
        if (auto* label = findFormWidget<QLabel>(window, objectNameOf("label", QString::fromLatin1(code), "KivoraCopyRight").constData()))
            movedCopyrights.append(label);
    }
    // A tab that could not bind its widgets is dropped, and loadTab tests for that null before
    // loading it.
    rt62Light = std::make_unique<SettingRt62LightTab>(controllers.rt62);
    if (!rt62Light->bind(window))
        rt62Light.reset();
    bindRd47();
    bindRm22();
    bindRt60b();
    bindSc52();
    bindWc07();
}

void SettingDevicePanels::bindPanel(const char* code, const QList<const char*>& tabNames, const QList<const char*>& pageNames)
{
    auto panel = std::make_unique<Panel>();
    panel->code = QString::fromLatin1(code);
    panel->widget = findFormWidget<QWidget>(window, objectNameOf("widget", panel->code, "").constData());
    // For "RD47" the property is "DeviceRD47", and its value is the tab's index in the name list.
    const QByteArray property = objectNameOf("Device", panel->code, "");
    for (int i = 0; i < tabNames.size(); ++i) {
        auto* button = findFormWidget<QPushButton>(window, tabNames[i]);
        if (!button)
            continue;
        button->setProperty(property.constData(), i);
        // The plain pointer stays good after the owning pointer is moved into the map below, since
        // the move leaves the Panel itself where it is.
        Panel* raw = panel.get();
        connect(button, &QPushButton::clicked, this, [this, raw, i] { switchTab(*raw, i); });
        panel->tabs.append(button);
    }
    for (const char* pageName : pageNames) {
        if (auto* page = findFormWidget<QWidget>(window, pageName))
            panel->pages.append(page);
    }
    panels[panel->code] = std::move(panel);
}

// Connects the two radios, the message and the optional restore and info buttons of one panel.
// Both radios and the message are required: without them no group is stored, and the loaders find
// nothing to fill.
void SettingDevicePanels::bindHdcp(const char* code, std::function<KivGstHdmiDeviceController*()> controller, bool rt62)
{
    const QString model = QString::fromLatin1(code);
    auto group = std::make_unique<HdcpGroup>();
    group->on = findFormWidget<QRadioButton>(window, objectNameOf("rb", model, "HdcpEnable").constData());
    group->off = findFormWidget<QRadioButton>(window, objectNameOf("rb", model, "HdcpDisable").constData());
    group->message = findFormWidget<QLabel>(window, objectNameOf("label", model, "HdcpMessage").constData());
    group->controller = std::move(controller);
    group->rt62 = rt62;
    if (!group->on || !group->off || !group->message)
        return;
    HdcpGroup* g = group.get();
    auto choose = [this, g](bool on) {
        QRadioButton* own = on ? g->on : g->off;
        // Changing the choice toggles both radios, so this runs twice. Going from off to on,
        // choose(true) passes, while choose(false) stops here because the off radio is no longer
        // checked. The device is thus written once.
        if (!own->isChecked())
            return;
        g->message->setText(panelText(on ? "LAB_MSG_HDCP_ON" : "LAB_MSG_HDCP_OFF"));
        // showRt62HdcpChoice sets this flag while it shows a stored choice. The message may change
        // then, but neither the device nor the stored choice is written.
        if (applyingStoredRt62Choice)
            return;
        if (KivGstHdmiDeviceController* hdmi = g->controller())
            hdmi->setHdcpMode(on);
        // The choice is stored per device, so without an id there is nothing to file it under.
        if (g->rt62 && !device.id.isEmpty())
            SettingRt62HdcpChoices::storeChoice(device.id, on);
    };
    connect(g->on, &QRadioButton::toggled, this, [choose] { choose(true); });
    connect(g->off, &QRadioButton::toggled, this, [choose] { choose(false); });
    if (auto* restore = findFormWidget<QPushButton>(window, objectNameOf("btn", model, "HdcpRestore").constData())) {
        // Restoring means HDCP on. If that radio is already checked, setChecked would emit no
        // signal, so the handler is called directly and the device still gets the mode again.
        connect(restore, &QPushButton::clicked, this, [g, choose] {
            if (g->on->isChecked())
                choose(true);
            else
                g->on->setChecked(true);
        });
    }
    if (auto* info = findFormWidget<QPushButton>(window, objectNameOf("btn", model, "HdcpInfo").constData()))
        connect(info, &QPushButton::clicked, this, [] {
            DialogRD47HdcpInfo dialog(nullptr);
            dialog.show();
            KivTestAnswers::exec(dialog, "hdcpinfo");
        });
    hdcpGroups[model] = std::move(group);
}

void SettingDevicePanels::bindAbout(const char* code, std::function<void()> checkUpdate)
{
    const QString model = QString::fromLatin1(code);
    if (auto* button = findFormWidget<QPushButton>(window, objectNameOf("btn", model, "AboutCheckUpdate").constData()))
        connect(button, &QPushButton::clicked, this, std::move(checkUpdate));
}

// Goes by the device recorded in show. Any product other than LB27 gets the LB24 controller, and
// so does a call before the first show.
KivGstHdmiDeviceController* SettingDevicePanels::lbController()
{
    if (device.product == KivGstDevice::PRODUCT_LB27)
        return &controllers.lb27;
    return &controllers.lb24;
}

// show does not hide the panel of the previous device, so call this before showing another. The
// remembered tabs are left as they are.
void SettingDevicePanels::hideAll()
{
    for (const auto& [code, panel] : panels) {
        if (panel->widget)
            panel->widget->hide();
    }
}

// The device is recorded before the lookups, because the handlers and loaders read its product and
// id. A product without a panel changes nothing else. SC54 has no controller that could open, so
// its page is shown regardless of the opened flag. With firstTab false the panel returns to its
// last tab.
void SettingDevicePanels::show(const KivGstVideoDevice& chosen, bool opened, bool firstTab)
{
    device = chosen;
    const SettingDeviceModel* model = settingDeviceModel(chosen.product);
    if (!model)
        return;
    auto found = panels.find(QString::fromLatin1(model->panel));
    if (found == panels.end())
        return;
    Panel& panel = *found->second;
    if (panel.widget)
        panel.widget->show();
    // A panel whose controller did not open keeps what its widgets last showed.
    if (opened || chosen.product == KivGstDevice::PRODUCT_SC54)
        switchTab(panel, firstTab ? 0 : panel.tab);
}

// Resets all buttons and pages of the panel, then marks and shows the chosen one. Since it ends in
// loadTab, a click on the tab already open reads its values again.
void SettingDevicePanels::switchTab(Panel& panel, int index)
{
    qDebug() << "void SettingDevicePanels::switchTab(Panel&, int)" << panel.code << index;
    panel.tab = index;
    for (QPushButton* tab : panel.tabs)
        tab->setStyleSheet(QString::fromLatin1(kPanelTabUnselected));
    for (QWidget* page : panel.pages)
        page->hide();
    // An index without a page leaves the panel with its pages hidden and loads nothing.
    if (index < 0 || index >= panel.pages.size())
        return;
    // Panels without tab buttons fail this test and still show their page.
    if (index < panel.tabs.size())
        panel.tabs[index]->setStyleSheet(QString::fromLatin1(kPanelTabSelected));
    panel.pages[index]->show();
    loadTab(panel.code, index);
}

// Picks the loader by panel code and tab index. The indexes follow the order of the names given to
// bindPanel: for RM22, 0 is General, 1 is VideoQuality and 2 is About. Reordering the names there
// means changing the numbers here as well.
void SettingDevicePanels::loadTab(const QString& code, int tab)
{
    auto hdcp = [this, &code] {
        auto found = hdcpGroups.find(code);
        if (found != hdcpGroups.end())
            loadHdcp(*found->second);
    };
    if (code == QLatin1String("RD47")) {
        if (tab == 0) {
            loadRd47Hotkeys();
            hdcp();
        } else if (tab == 1) {
            KivGstRD4XDeviceController::QUALITY h264{}, mjpeg{};
            // The H.264 level alone decides which button is marked. Selecting also writes, and the
            // RD47 writer sets both codecs, so reading 1 for H.264 and 2 for MJPEG ends with both
            // at 1. A failed read leaves the buttons as they were.
            if (controllers.rd47.getEncodeQuality(h264, mjpeg))
                selectQuality(*qualityGroups["RD47"], int(h264), true);
        } else {
            loadVersions(code);
        }
    } else if (code == QLatin1String("RM22")) {
        if (tab == 0) {
            hdcp();
        } else if (tab == 1) {
            KivGstRM22DeviceController::QUALITY level{};
            // As with RD47, the level read is marked and written back, and a failed read changes
            // neither the buttons nor the device.
            if (controllers.rm22.getH264EncodeQuality(level))
                selectQuality(*qualityGroups["RM22"], int(level), true);
        } else {
            loadVersions(code);
        }
    } else if (code == QLatin1String("RT60B") && tab == 1) {
        loadRt60bLinkMode();
    } else if (code == QLatin1String("SC52")) {
        loadSc52Colour();
    } else if (code == QLatin1String("WC07")) {
        if (tab == 1)
            loadVersions(code);
    } else if (code == QLatin1String("SC54")) {
        // No controller exists for this model, so its page has nothing to read.
        return;
    } else if (code == QLatin1String("RT62") && tab == 1) {
        if (rt62Light)
            rt62Light->load();
    } else if (tab == 0 && hdcpGroups.count(code)) {
        // Reached by the first tabs of LB24, RT60B, RT61 and RT62, provided bindHdcp stored a
        // group for them.
        hdcp();
    } else {
        // Takes the About tabs not handled above, and the single pages of SC74, SC76, SC56 and
        // SC54F, whose index is 0 but which have no HDCP group.
        loadVersions(code);
    }
}

// Checks the radio for the mode read from the device. If this changes the radio, its toggled
// handler runs: it sets the message, sends the same mode back and, for RT62, stores the choice. If
// the radio was already checked, no signal comes and the message stays.
void SettingDevicePanels::loadHdcp(HdcpGroup& group)
{
    KivGstHdmiDeviceController* hdmi = group.controller();
    bool on = false;
    if (!hdmi || !hdmi->getHdcpMode(on)) {
        // Nothing was read, so nothing is shown as chosen and nothing is written back.
        qWarning() << "void SettingDevicePanels::loadHdcp(HdcpGroup&)" << "the HDCP mode could not be read";
        // With both radios cleared, the next successful read is sure to toggle one of them, which
        // brings the message back.
        clearPanelRadios(group.on, group.off);
        group.message->clear();
        return;
    }
    (on ? group.on : group.off)->setChecked(true);
}

// The suffix "AboutVerion" is spelled as the lookup needs it. If it were changed here but not in
// the form, the label would not be found and would keep its old text.
void SettingDevicePanels::setVersionLabel(const QString& code, const QString& text)
{
    if (auto* label = findFormWidget<QLabel>(window, objectNameOf("label", code, "AboutVerion").constData()))
        label->setText(text);
}

void SettingDevicePanels::loadVersions(const QString& code)
{
    QString firmware, fx3, mcu, other;
    if (code == QLatin1String("RD47")) {
        controllers.rd47.getFirmwareVersion(firmware);
        setVersionLabel(code, firmware);
    } else if (code == QLatin1String("LB24")) {
        // The LB24 controller is asked through its base class by qualified name, so the base
        // version runs even if the derived class has its own.
        if (device.product == KivGstDevice::PRODUCT_LB27)
            controllers.lb27.getFirmwareVersion(firmware);
        else
            controllers.lb24.KivGstLB2XDeviceController::getFirmwareVersion(firmware);
        setVersionLabel(code, firmware);
    } else if (code == QLatin1String("RT60B")) {
        controllers.rt60b.getFirmwareVersion(firmware);
        setVersionLabel(code, firmware);
    } else if (code == QLatin1String("RT61")) {
        controllers.rt61.getFirmwareVersion(firmware);
        controllers.rt61.getFx3Version(fx3);
        controllers.rt61.getMcuVersion(mcu);
        controllers.rt61.getFpgaVersion(other);
        // The four values go into a single arg call, which fills the places in one pass, so a
        // percent sign inside a version is not taken for a place. Versions 1, 2, 3 and 4 give "1
        // (2/3/4)".
        setVersionLabel(code, QStringLiteral("%1 (%2/%3/%4)").arg(firmware, fx3, mcu, other));
    } else if (code == QLatin1String("RM22")) {
        controllers.rm22.getFirmwareVersion(firmware);
        controllers.rm22.getFx3Version(fx3);
        controllers.rm22.getMcuVersion(mcu);
        controllers.rm22.getHdmiSplitterVersion(other);
        auto present = [](const QString& v) { return !v.isEmpty() && v != QLatin1String("0.0.0.0"); };
        if (present(mcu) && present(other))
            setVersionLabel(code, QStringLiteral("%1 (%2/%3/%4)").arg(firmware, fx3, mcu, other));
        else if (present(other))
            setVersionLabel(code, QStringLiteral("%1 (%2/%3)").arg(firmware, fx3, other));
        else
            setVersionLabel(code, QStringLiteral("%1 (%2)").arg(firmware, fx3));
    } else if (code == QLatin1String("WC07")) {
        controllers.wc07.getKivoTunerKitVersion(firmware);
        controllers.wc07.getKivoLodestarVersion(other);
        setVersionLabel(code, QStringLiteral("%1/%2").arg(firmware, other));
    } else if (code == QLatin1String("RT62")) {
        controllers.rt62.getFirmwareVersion(firmware);
        controllers.rt62.getDriverVersion(other);
        // RT62 shows firmware and driver in two labels of its own, so setVersionLabel is not used
        // for it.
        if (auto* label = findFormWidget<QLabel>(window, "labelRT62FwVerion"))
            label->setText(firmware);
        if (auto* label = findFormWidget<QLabel>(window, "labelRT62DriverVerion"))
            label->setText(other);
    } else {
        if (code == QLatin1String("SC74"))
            controllers.sc74.getFirmwareVersion(firmware);
        else if (code == QLatin1String("SC76"))
            controllers.sc76.getFirmwareVersion(firmware);
        else if (code == QLatin1String("SC56"))
            controllers.sc56.getFirmwareVersion(firmware);
        else if (code == QLatin1String("SC54F"))
            controllers.sc54f.getFirmwareVersion(firmware);
        setVersionLabel(code, firmware);
    }
}

void SettingDevicePanels::openCheckUpdate(const QString& code)
{
    using Page = SettingWebPages::Page;
    const Device::PRODUCT product = device.product;
    // Leaves before the locale is looked at, so this model opens the same page in Japanese too.
    if (code == QLatin1String("WC07")) {
        SettingWebPages::open(Page::GamingDownload);
        return;
    }
    // Only products the panel knows open a page, in every locale.
    Page page = Page::GamingDownload;
    if (code == QLatin1String("RD47")) {
        // The panel serves both models, so the product recorded by show decides the page, and a
        // product of another family opens none.
        if (product != Device::PRODUCT_RD47 && product != Device::PRODUCT_RD48)
            return;
        page = product == Device::PRODUCT_RD48 ? Page::RD48Download : Page::RD47Download;
    } else if (code == QLatin1String("LB24")) {
        if (product == Device::PRODUCT_LB25)
            page = Page::LB25Download;
        else if (product == Device::PRODUCT_LB24)
            page = Page::LB24Download;
        else if (product == Device::PRODUCT_LB27)
            page = Page::CaptureCardDownloadIndex;
        else
            return;
    } else if (code == QLatin1String("RT60B")) {
        page = Page::LB24Download;
    } else if (code == QLatin1String("RT61") || code == QLatin1String("RT62")) {
        page = Page::RT61Download;
    } else {
        // The remaining panels keep the page set above, provided the device shown belongs to the
        // panel whose button was clicked.
        const auto* model = settingDeviceModel(product);
        if (!model || QString::fromLatin1(model->panel) != code)
            return;
    }
    // A Japanese system locale replaces whichever page was picked. The product checks have already
    // run by now, so they hold for that locale as well.
    SettingWebPages::open(SettingWebPages::systemLocaleIsJapanese() ? Page::JapaneseDownloadIndex : page);
}

// Each label keeps its own horizontal position. RT60B and SC52 have no label in the list gathered
// by bind.
void SettingDevicePanels::moveCopyrights(int y)
{
    for (QLabel* label : movedCopyrights)
        label->move(label->x(), y);
}

void SettingDevicePanels::showRt62HdcpChoice(bool on)
{
    auto found = hdcpGroups.find(QStringLiteral("RT62"));
    if (found == hdcpGroups.end())
        return;
    HdcpGroup& group = *found->second;
    // setChecked runs the toggled handler before it returns, so the flag needs to cover just this
    // one call. Without it, showing the stored choice would also write it to the device and store
    // it again.
    applyingStoredRt62Choice = true;
    (on ? group.on : group.off)->setChecked(true);
    applyingStoredRt62Choice = false;
    // Set here as well because a radio that was already checked emits no signal, and the handler
    // would not update the message.
    group.message->setText(panelText(on ? "LAB_MSG_HDCP_ON" : "LAB_MSG_HDCP_OFF"));
}

static void showRecordInfo()
{
    DialogRD47RecordInfo dialog(nullptr);
    dialog.show();
    KivTestAnswers::exec(dialog, "recordinfo");
}

void SettingDevicePanels::bindRd47()
{
    cbRD47HotkeyPressOnceState = findFormWidget<QCheckBox>(window, "cbRD47HotkeyPressOnceState");
    cbRD47HotkeyPressOnceAction = findFormWidget<QComboBox>(window, "cbRD47HotkeyPressOnceAction");
    cbRD47HotkeyPressLongState = findFormWidget<QCheckBox>(window, "cbRD47HotkeyPressLongState");
    // The hotkey handlers are connected only if all three widgets exist, which is why storing and
    // restoring use them without testing for null.
    if (cbRD47HotkeyPressOnceState && cbRD47HotkeyPressOnceAction && cbRD47HotkeyPressLongState) {
        cbRD47HotkeyPressOnceAction->setView(new QListView(cbRD47HotkeyPressOnceAction));
        cbRD47HotkeyPressOnceAction->clear();
        // The order defines the stored action numbers: 0 for recording, 1 for streaming and 2 for
        // a snapshot. Storing saves the item's data while loading sets the index, so the two must
        // stay equal. Inserting an entry in the middle would change the meaning of values already
        // saved.
        const char* actions[] = {"LAB_START_OR_STOP_RECORD", "LAB_START_OR_STOP_STREAM", "LAB_TAKE_SNAPSHOT"};
        for (int i = 0; i < 3; ++i)
            cbRD47HotkeyPressOnceAction->addItem(panelText(actions[i]), i);
        auto pressed = [this] {
            cbRD47HotkeyPressOnceAction->setEnabled(cbRD47HotkeyPressOnceState->isChecked());
            storeRd47Hotkeys();
        };
        // clicked comes from the user's action and not from setChecked, so loading the boxes does
        // not store them again.
        connect(cbRD47HotkeyPressOnceState, &QCheckBox::clicked, this, pressed);
        connect(cbRD47HotkeyPressLongState, &QCheckBox::clicked, this, pressed);
        // Unlike clicked, this signal also fires when code changes the index. It is connected
        // after the items are added, because adding the first one changes the index and would
        // store it.
        connect(cbRD47HotkeyPressOnceAction, &QComboBox::currentIndexChanged, this, [this] { storeRd47Hotkeys(); });
        if (auto* restore = findFormWidget<QPushButton>(window, "btnRD47HotkeyRestore"))
            connect(restore, &QPushButton::clicked, this, [this] { restoreRd47Hotkeys(); });
    }
    // One button sets the level for both codecs, which keeps them equal.
    bindQuality("RD47", [this](int level) {
        controllers.rd47.setH264EncodeQuality(KivGstRD4XDeviceController::QUALITY(level));
        controllers.rd47.setMjpegEncodeQuality(KivGstRD4XDeviceController::QUALITY(level));
    });
    if (auto* video = findFormWidget<QPushButton>(window, "btnRD47VideoSetting")) {
        connect(video, &QPushButton::clicked, this, [this] {
            DialogRD47VideoSetting dialog(nullptr);
            dialog.initRD47VideoSource(&controllers.rd47);
            KivTestAnswers::exec(dialog, "colour");
        });
    }
    if (auto* audio = findFormWidget<QPushButton>(window, "btnRD47AudioSetting")) {
        connect(audio, &QPushButton::clicked, this, [this] {
            DialogRd47AudioControl dialog(nullptr);
            // The device id is read at the time of the click, so the dialog gets the device shown
            // then.
            dialog.initDeviceByRD47Settings(mainPage, device.id, &controllers.rd47);
            KivTestAnswers::exec(dialog, "rd47-audio");
        });
    }
    if (auto* info = findFormWidget<QPushButton>(window, "btnRD47RecordInfo"))
        connect(info, &QPushButton::clicked, this, &showRecordInfo);
    if (auto* restore = findFormWidget<QPushButton>(window, "btnRD47PcFreeRestore"))
        connect(restore, &QPushButton::clicked, this, [this] { selectQuality(*qualityGroups["RD47"], 0, true); });
}

void SettingDevicePanels::bindRm22()
{
    if (auto* info = findFormWidget<QPushButton>(window, "btnRM22RecordInfo"))
        connect(info, &QPushButton::clicked, this, &showRecordInfo);
    bindQuality("RM22", [this](int level) { controllers.rm22.setH264EncodeQuality(KivGstRM22DeviceController::QUALITY(level)); });
    // RM22 goes back to level 1, the "RecordGood" button, whereas RD47 goes back to level 0,
    // "RecordOptimal".
    if (auto* restore = findFormWidget<QPushButton>(window, "btnRM22VideoQualityRestore"))
        connect(restore, &QPushButton::clicked, this, [this] { selectQuality(*qualityGroups["RM22"], 1, true); });
}

void SettingDevicePanels::bindQuality(const char* code, std::function<void(int)> write)
{
    const QString model = QString::fromLatin1(code);
    auto group = std::make_unique<QualityGroup>();
    group->write = std::move(write);
    QualityGroup* g = group.get();
    const char* suffixes[] = {"RecordOptimal", "RecordGood", "RecordNormal"};
    for (int level = 0; level < 3; ++level) {
        auto* button = findFormWidget<QPushButton>(window, objectNameOf("btn", model, suffixes[level]).constData());
        // Appended even when null, so that the position in the list remains the level.
        g->buttons.append(button);
        if (button)
            connect(button, &QPushButton::clicked, this, [this, g, level] { selectQuality(*g, level, true); });
    }
    // Stored even if no button was found, because loadTab and the restore buttons dereference the
    // group without a test.
    qualityGroups[model] = std::move(group);
}

void SettingDevicePanels::selectQuality(QualityGroup& group, int level, bool write)
{
    // A level read from the device can lie outside the three buttons. A 3, for example, changes no
    // button and is not written back.
    if (level < 0 || level > 2)
        return;
    for (int i = 0; i < group.buttons.size(); ++i) {
        if (group.buttons[i])
            group.buttons[i]->setStyleSheet(QString::fromLatin1(i == level ? kQualityLooks[size_t(i)].first : kQualityLooks[size_t(i)].second));
    }
    if (write)
        group.write(level);
}

// Gives each device its own group in the common settings file. Loading and storing both build the
// name here, so they meet in the same place.
static QString hotkeyGroup(const QString& id)
{
    return QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(id);
}

void SettingDevicePanels::loadRd47Hotkeys()
{
    if (!cbRD47HotkeyPressOnceState || !cbRD47HotkeyPressOnceAction || !cbRD47HotkeyPressLongState)
        return;
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(hotkeyGroup(device.id));
    // Entries missing for a new device read as false, 0 and false: both hotkeys off and the first
    // action chosen.
    const bool once = settings.value("Rd4xHotkeyPressOnceState").toBool();
    const int action = settings.value("Rd4xHotkeyPressOnceAction").toInt();
    const bool hold = settings.value("Rd4xHotkeyPressLongState").toBool();
    settings.endGroup();
    // Without the block on the list, setting its index would call storeRd47Hotkeys halfway through
    // and save the new press-once state with the old long-press one.
    const QSignalBlocker b1(cbRD47HotkeyPressOnceState), b2(cbRD47HotkeyPressOnceAction), b3(cbRD47HotkeyPressLongState);
    cbRD47HotkeyPressOnceState->setChecked(once);
    cbRD47HotkeyPressOnceAction->setEnabled(once);
    // An index outside the list leaves nothing selected. A stored 7 would show an empty choice,
    // and the next store would save 0, since an empty item converts to 0.
    cbRD47HotkeyPressOnceAction->setCurrentIndex(action);
    cbRD47HotkeyPressLongState->setChecked(hold);
}

void SettingDevicePanels::storeRd47Hotkeys()
{
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.beginGroup(hotkeyGroup(device.id));
    settings.setValue("Rd4xHotkeyPressOnceState", cbRD47HotkeyPressOnceState->isChecked());
    settings.setValue("Rd4xHotkeyPressOnceAction", cbRD47HotkeyPressOnceAction->currentData(Qt::UserRole).toInt());
    settings.setValue("Rd4xHotkeyPressLongState", cbRD47HotkeyPressLongState->isChecked());
    settings.endGroup();
    settings.sync();
}

void SettingDevicePanels::restoreRd47Hotkeys()
{
    {
        // Blocking the list is enough, as the check boxes are connected to clicked, which
        // setChecked does not emit. The three values are then stored once, after the last of them
        // is set.
        const QSignalBlocker blocker(cbRD47HotkeyPressOnceAction);
        cbRD47HotkeyPressOnceState->setChecked(false);
        cbRD47HotkeyPressOnceAction->setEnabled(false);
        cbRD47HotkeyPressOnceAction->setCurrentIndex(0);
        cbRD47HotkeyPressLongState->setChecked(false);
    }
    storeRd47Hotkeys();
}

void SettingDevicePanels::bindRt60b()
{
    rbRT60BVideoConvertScaler = findFormWidget<QRadioButton>(window, "rbRT60BVideoConvertScaler");
    rbRT60BVideoConvertRelink = findFormWidget<QRadioButton>(window, "rbRT60BVideoConvertRelink");
    if (!rbRT60BVideoConvertScaler || !rbRT60BVideoConvertRelink)
        return;
    connect(rbRT60BVideoConvertScaler, &QRadioButton::toggled, this, [this](bool checked) {
        // Both radios toggle on a change, and the one being unchecked is ignored, so the device
        // receives a single write.
        if (checked)
            controllers.rt60b.setLinkMode(KivGstRT60BDeviceController::LINK_MODE_SCALER);
    });
    connect(rbRT60BVideoConvertRelink, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            controllers.rt60b.setLinkMode(KivGstRT60BDeviceController::LINK_MODE_RELINK);
    });
    if (auto* restore = findFormWidget<QPushButton>(window, "btnRT60BVideoConvertRestore")) {
        connect(restore, &QPushButton::clicked, this, [this] {
            // Relink is the default. When it is already checked, setChecked would emit nothing, so
            // the mode is sent directly.
            if (rbRT60BVideoConvertRelink->isChecked())
                controllers.rt60b.setLinkMode(KivGstRT60BDeviceController::LINK_MODE_RELINK);
            else
                rbRT60BVideoConvertRelink->setChecked(true);
        });
    }
}

void SettingDevicePanels::loadRt60bLinkMode()
{
    if (!rbRT60BVideoConvertScaler || !rbRT60BVideoConvertRelink)
        return;
    KivGstRT60BDeviceController::LINK_MODE mode = KivGstRT60BDeviceController::LINK_MODE_SCALER;
    // On failure neither radio is shown as chosen and nothing is written. On success, checking a
    // radio that was not checked runs its toggled handler, which sends the mode just read back to
    // the device.
    if (!controllers.rt60b.getLinkMode(mode)) {
        clearPanelRadios(rbRT60BVideoConvertScaler, rbRT60BVideoConvertRelink);
        return;
    }
    (mode == KivGstRT60BDeviceController::LINK_MODE_SCALER ? rbRT60BVideoConvertScaler : rbRT60BVideoConvertRelink)->setChecked(true);
}

namespace {

using Range = bool (KivGstDeviceController::*)(int&, int&, int&, int&);
using Read = bool (KivGstDeviceController::*)(int&);
using Write = bool (KivGstDeviceController::*)(int);
// The calls for one colour value, as member pointers of the common controller class, so that one
// loop can serve all four. The name completes the widget names: "Hue" gives "sliderSC52ColorHue".
// Its position in the table is also the index into sc52Colour, and loadSc52Colour relies on
// brightness being 0 and hue being 3.
struct ColourCalls {
    const char* name;
    Range range;
    Read read;
    Write write;
};
// Brightness, contrast, saturation and hue: the order of loading, writing and restoring.
const std::array<ColourCalls, 4> kColourCalls{{
    {"Brightness", &KivGstDeviceController::getBrightnessSetting, &KivGstDeviceController::getBrightness, &KivGstDeviceController::setBrightness},
    {"Contrast", &KivGstDeviceController::getContrastSetting, &KivGstDeviceController::getContrast, &KivGstDeviceController::setContrast},
    {"Saturation", &KivGstDeviceController::getSaturationSetting, &KivGstDeviceController::getSaturation, &KivGstDeviceController::setSaturation},
    {"Hue", &KivGstDeviceController::getHueSetting, &KivGstDeviceController::getHue, &KivGstDeviceController::setHue},
}};

} // namespace

void SettingDevicePanels::bindSc52()
{
    for (size_t i = 0; i < kColourCalls.size(); ++i) {
        ColourControl& control = sc52Colour[i];
        const QString what = QString::fromLatin1(kColourCalls[i].name);
        control.slider = findFormWidget<QSlider>(window, objectNameOf("sliderSC52Color", what, "").constData());
        control.label = findFormWidget<QLabel>(window, objectNameOf("labelSC52Color", what, "").constData());
        // A slider without its label, or the reverse, is left unconnected, and loadSc52Colour
        // skips it by the same test.
        if (!control.slider || !control.label)
            continue;
        const Write write = kColourCalls[i].write;
        // The control is captured by reference: it is an element of the member array, so it
        // outlives the loop. The member pointer is copied.
        connect(control.slider, &QSlider::valueChanged, this, [this, &control, write](int value) {
            control.label->setText(QString::number(value));
            // After a failed load the label still follows the slider, but the value does not reach
            // the device.
            if (control.read)
                (controllers.sc52.*write)(value);
        });
    }
    if (auto* restore = findFormWidget<QPushButton>(window, "btnSC52ColorAdjustRestore"))
        connect(restore, &QPushButton::clicked, this, [this] { restoreSc52Colour(); });
}

void SettingDevicePanels::loadSc52Colour()
{
    for (size_t i = 0; i < kColourCalls.size(); ++i) {
        ColourControl& control = sc52Colour[i];
        if (!control.slider || !control.label)
            continue;
        int minimum = 0, maximum = 0, defaultValue = 0, step = 0, value = 0;
        const bool isHue = i == 3;
        // The value is asked for only when the range was read, and both must succeed for the
        // control to be usable.
        control.read = (controllers.sc52.*kColourCalls[i].range)(minimum, maximum, defaultValue, step)
                       && (controllers.sc52.*kColourCalls[i].read)(value);
        control.slider->setEnabled(control.read);
        if (!control.read) {
            // A control whose range or value was not read is shown disabled and never written.
            control.label->clear();
            continue;
        }
        control.defaultValue = isHue ? kSc52HueDefault : defaultValue;
        // A hue above the maximum is replaced, not cut off: with a maximum of 3000, a reading of
        // 5000 becomes 1600.
        if (isHue && value > maximum)
            value = kSc52HueDefault;
        {
            // Narrowing the range can move the slider and emit valueChanged, which would send an
            // intermediate value to the device.
            const QSignalBlocker blocker(control.slider);
            // Brightness and hue start at 0 whatever minimum was reported; contrast and saturation
            // use the reported one.
            control.slider->setRange(i == 0 || isHue ? 0 : minimum, maximum);
            // The slider holds its value within the range, and the slider's value is what is
            // written below. A contrast of 5 with a minimum of 10 is sent as 10.
            control.slider->setValue(value);
        }
        control.label->setText(QString::number(value));
        (controllers.sc52.*kColourCalls[i].write)(control.slider->value());
    }
}

void SettingDevicePanels::restoreSc52Colour()
{
    for (size_t i = 0; i < kColourCalls.size(); ++i) {
        ColourControl& control = sc52Colour[i];
        // Controls that could not be read have no known default, so they are left alone.
        if (!control.slider || !control.read)
            continue;
        {
            // The handler stays quiet here, and the write below sends the default exactly once,
            // even if the slider already stood on it.
            const QSignalBlocker blocker(control.slider);
            control.slider->setValue(control.defaultValue);
        }
        (controllers.sc52.*kColourCalls[i].write)(control.defaultValue);
        control.label->setText(QString::number(control.defaultValue));
    }
}

// Uses the same colour dialog as RD47, set up with the WC07 controller before it runs.
void SettingDevicePanels::bindWc07()
{
    if (auto* colour = findFormWidget<QPushButton>(window, "btnWC07ColorSetting"))
        connect(colour, &QPushButton::clicked, this, [this] {
            DialogRD47VideoSetting dialog(nullptr);
            dialog.initWC07VideoSource(&controllers.wc07);
            KivTestAnswers::exec(dialog, "colour");
        });
}
