#include "telemetry/DialogDeviceUpgradeDetect.h"

#include "telemetry/DialogDownloadMessageBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char* const kPanel = "background-color:#2A2A2A; color:#A1A1A1;";
const char* const kTitleBar = "background-color:#1D1D1D; color:#A1A1A1;";

} // namespace

void Ui_DialogDeviceUpgradeDetect::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogDeviceUpgradeDetect"));
    dialog->resize(526, 489);
    dialog->setStyleSheet(QStringLiteral("QDialog{background-color:black;}"));
    widgetTitlebar = new QWidget(dialog);
    widgetTitlebar->setObjectName(QStringLiteral("widgetTitlebar"));
    widgetTitlebar->setGeometry(0, 0, 526, 34);
    widgetTitlebar->setStyleSheet(QLatin1String(kTitleBar));
    labelTitle = new QLabel(widgetTitlebar);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setGeometry(13, 8, 500, 18);
    widgetContent = new QWidget(dialog);
    widgetContent->setObjectName(QStringLiteral("widgetContent"));
    widgetContent->setGeometry(0, 35, 526, 454);
    widgetContent->setStyleSheet(QLatin1String(kPanel));
    labelIcon = new QLabel(widgetContent);
    labelIcon->setGeometry(20, 16, 40, 40);
    labelIcon->setPixmap(QPixmap(QStringLiteral(":/images/component_pic_info.png")));
    labelNewVersion = new QLabel(widgetContent);
    labelNewVersion->setObjectName(QStringLiteral("labelNewVersion"));
    labelNewVersion->setGeometry(70, 16, 430, 20);
    labelNewVersion_2 = new QLabel(widgetContent);
    labelNewVersion_2->setObjectName(QStringLiteral("labelNewVersion_2"));
    labelNewVersion_2->setGeometry(70, 40, 430, 20);
    listWidgetDevicesList = new QListWidget(widgetContent);
    listWidgetDevicesList->setObjectName(QStringLiteral("listWidgetDevicesList"));
    listWidgetDevicesList->setGeometry(20, 70, 486, 180);
    listWidgetDevicesList->setTextElideMode(Qt::ElideRight);
    listWidgetDevicesList->setSpacing(0);
    listWidgetDevicesList->setStyleSheet(QStringLiteral(
        "QListWidget::item:selected{border:1px solid #FF9900; color:#FF9900; background:transparent;}"));
    textEditUpdateInfo = new QPlainTextEdit(widgetContent);
    textEditUpdateInfo->setObjectName(QStringLiteral("textEditUpdateInfo"));
    textEditUpdateInfo->setGeometry(20, 260, 486, 140);
    btnUpgradeLater = new QPushButton(widgetContent);
    btnUpgradeLater->setObjectName(QStringLiteral("btnUpgradeLater"));
    btnUpgradeLater->setGeometry(386, 414, 120, 24);
}

WidgtDeviceUpgradeCell::WidgtDeviceUpgradeCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgtDeviceUpgradeCell"));
    resize(480, 67);
    auto* top = new QWidget(this);
    top->setGeometry(0, 0, 360, 32);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* label1 = new QLabel(tr("LAB_TXT_VERSION"), top);
    label1->setObjectName(QStringLiteral("label_1"));
    QFont font = label1->font();
    font.setPointSize(14);
    label1->setFont(font);
    topLayout->addWidget(label1);
    labelVersion = new QLabel(top);
    labelVersion->setObjectName(QStringLiteral("labelVersion"));
    topLayout->addWidget(labelVersion);
    topLayout->addStretch();
    btnFirmwareDownload = new QPushButton(tr("LAB_UPDATE_DOWNLOAD"), this);
    btnFirmwareDownload->setObjectName(QStringLiteral("btnFirmwareDownload"));
    btnFirmwareDownload->setGeometry(360, 20, 110, 24);
    btnFirmwareDownload->setFocusPolicy(Qt::NoFocus);
    auto* bottom = new QWidget(this);
    bottom->setGeometry(0, 34, 360, 32);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    labelDeviceModel = new QLabel(bottom);
    labelDeviceModel->setObjectName(QStringLiteral("labelDeviceModel"));
    bottomLayout->addWidget(labelDeviceModel);
    connect(btnFirmwareDownload, &QPushButton::clicked, this, &WidgtDeviceUpgradeCell::on_btnFirmwareDownload_clicked);
    installEventFilter(this);
}

void WidgtDeviceUpgradeCell::setData(const SoftwareInfo& release)
{
    info = release;
    labelDeviceModel->setText(info.showBeta == 1 ? info.model + QStringLiteral(" (Beta)") : info.model);
    labelVersion->setText(info.version);
}

void WidgtDeviceUpgradeCell::on_btnFirmwareDownload_clicked()
{
    downloadDialog = new DialogDownloadMessageBox(nullptr, QUrl(info.downloadGlobal, QUrl::TolerantMode),
                                                  QUrl(info.downloadFtp, QUrl::TolerantMode));
    downloadDialog->exec();
    if (downloadDialog)
        downloadDialog->deleteLater();
    downloadDialog = nullptr;
}

bool WidgtDeviceUpgradeCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowActivate && downloadDialog) {
        downloadDialog->raise();
        downloadDialog->activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

DialogDeviceUpgradeDetect::DialogDeviceUpgradeDetect(QWidget* parent)
    : KivDialog(parent)
    , ui(std::make_unique<Ui_DialogDeviceUpgradeDetect>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Dialog"));
    ui->labelTitle->setText(tr("LAB_UPDATE_CONFIRM"));
    ui->labelNewVersion->setText(tr("LAB_UPDATE_AVAILABLE"));
    ui->labelNewVersion_2->setText(tr("LAB_UPDATE_ITEMS"));
    ui->btnUpgradeLater->setText(tr("LAB_UPDATE_LATER"));
    mTitleBar = ui->widgetTitlebar;
    ui->listWidgetDevicesList->setFocusPolicy(Qt::NoFocus);
    ui->textEditUpdateInfo->setReadOnly(true);
    connect(ui->btnUpgradeLater, &QPushButton::clicked, this, &DialogDeviceUpgradeDetect::on_btnUpgradeLater_clicked);
    connect(ui->listWidgetDevicesList, &QListWidget::currentRowChanged, this,
            &DialogDeviceUpgradeDetect::on_listWidgetDevicesList_currentRowChanged);
}

DialogDeviceUpgradeDetect::~DialogDeviceUpgradeDetect() = default;

void DialogDeviceUpgradeDetect::setData(const QList<SoftwareInfo>& list)
{
    ui->listWidgetDevicesList->clear();
    entries = list;
    for (const SoftwareInfo& entry : list) {
        auto* row = new WidgtDeviceUpgradeCell(this);
        row->setData(entry);
        auto* item = new QListWidgetItem;
        item->setSizeHint(QSize(475, 68));
        ui->listWidgetDevicesList->addItem(item);
        ui->listWidgetDevicesList->setItemWidget(item, row);
    }
    ui->textEditUpdateInfo->setPlainText(list.isEmpty() ? QString() : list.first().description);
    if (!list.isEmpty())
        ui->listWidgetDevicesList->setCurrentRow(0);
}

void DialogDeviceUpgradeDetect::on_btnUpgradeLater_clicked()
{
    close();
}

void DialogDeviceUpgradeDetect::on_listWidgetDevicesList_currentRowChanged(int currentRow)
{
    ui->textEditUpdateInfo->setPlainText(currentRow >= 0 && currentRow < entries.size()
                                             ? entries.at(currentRow).description
                                             : QString());
}

DialogImportantInfo::DialogImportantInfo(QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogImportantInfo"));
    resize(526, 459);
    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("widgetTitlebar"));
    title->setGeometry(0, 0, 526, 34);
    title->setStyleSheet(QLatin1String(kTitleBar));
    auto* labelTitle = new QLabel(tr("LAB_UPDATE_CONFIRM"), title);
    labelTitle->setGeometry(13, 8, 500, 18);
    mTitleBar = title;
    auto* content = new QWidget(this);
    content->setGeometry(0, 35, 526, 424);
    content->setStyleSheet(QLatin1String(kPanel));
    auto* text = new QPlainTextEdit(content);
    text->setObjectName(QStringLiteral("textEditUpdateInfo"));
    text->setGeometry(20, 60, 486, 300);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("FW_UPDATE_NOTE"));
    auto* labelNewVersion = new QLabel(tr("LAB_UPDATE_AVAILABLE"), content);
    labelNewVersion->setGeometry(70, 16, 430, 20);
    auto* closeButton = new QPushButton(tr("LAB_CLOSE"), content);
    closeButton->setObjectName(QStringLiteral("btnCdnCancel"));
    closeButton->setGeometry(386, 380, 120, 24);
    connect(closeButton, &QPushButton::clicked, this, &DialogImportantInfo::on_btnCdnCancel_clicked);
}

void DialogImportantInfo::on_btnCdnCancel_clicked()
{
    close();
}
