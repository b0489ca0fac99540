#include "settings/DialogEditRecordQuality.h"

#include "models/RecordConstants.h"
#include "settings/QualityDialogForm.h"
#include "settings/QualityProfileTargets.h"
#include "ui/DialogVrrInfo.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

const char kContext[] = "DialogEditRecordQuality";
constexpr int kRecordRt60B = 25;

const RecordModelLists kRecordModelLists[] = {
    {0, &multiModeRecordResolution, &recordFps, 0},
    {1, &rt62RecordResolution, &rt62RecordFps, 3},
    {2, &rd4xRecordResolution, &recordFps, 0},
    {3, &rt61RecordResolution, &rt61RecordFps, 3},
    {4, &rd4xRecordResolution, &recordFps, 0},
    {5, &rd4xRecordResolution, &recordFps, 0},
    {9, &sc54RecordResolution, &recordFps, 0},
    {10, &sc52RecordResolution, &recordFps, 0},
    {16, &sc74RecordResolution, &recordFps, 0},
    {19, &sc52ERecordResolution, &recordFps, 0},
    {20, &sc56RecordResolution, &recordFps, 0},
    {21, &lb27RecordResolution, &recordFps, 0},
    {24, &sc76RecordResolution, &recordFps, 0},
    {kRecordRt60B, &rt60BRecordResolution, &rt60BRecordFps, 0},
};

// Resolutions too large for the highest frame rates.
bool recordLimitsFrameRate(const QString& resolution)
{
    return resolution == QLatin1String("3840x2160") || resolution == QLatin1String("2560x1440") ||
           resolution == QLatin1String("2560x1080");
}

bool recordIsHighRate(const QString& fps)
{
    return fps == QLatin1String("240") || fps == QLatin1String("144") || fps == QLatin1String("120");
}

void recordFill(QComboBox* combo, const QStringList& entries)
{
    combo->setView(new QListView(combo));
    combo->clear();
    combo->addItems(entries);
}

// Selects the entry equal to text; none leaves the first entry.
void recordSelectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

DialogEditRecordQuality::DialogEditRecordQuality(QWidget* parent)
    : KivDialog(parent)
    , ui(std::make_unique<QualityDialogForm>())
{
    ui->setupUi(this, "DialogEditRecordQuality", "textProfile", 526, 562);
    btnShowVrrInfo = new QPushButton(ui->widgetContent);
    btnShowVrrInfo->setObjectName(QStringLiteral("btnShowVrrInfo"));
    btnShowVrrInfo->setGeometry(ui->cbFps->geometry().right() + 8, ui->cbFps->y(), 22, 22);
    btnShowVrrInfo->setIcon(QIcon(QStringLiteral(":/images/component_pic_info.png")));
    btnShowVrrInfo->setFocusPolicy(Qt::NoFocus);
    btnShowVrrInfo->setToolTip(tr("LAB_TIP_INFORMATION"));
    ui->retranslateUi(kContext, "LAB_SOURCE_QUALITY");
    ui->textTitleName->setText(tr("LAB_RECORD_QUALITY_SETTING"));
    mTitleBar = ui->widget;
    connect(ui->btnOK, &QPushButton::clicked, this, &DialogEditRecordQuality::on_btnOK_clicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &DialogEditRecordQuality::on_btnCancel_clicked);
    connect(ui->editProfileName, &QLineEdit::textChanged, this, &DialogEditRecordQuality::on_editProfileName_textChanged);
    connect(btnShowVrrInfo, &QPushButton::clicked, this, &DialogEditRecordQuality::on_btnShowVrrInfo_clicked);
}

DialogEditRecordQuality::~DialogEditRecordQuality() = default;

RecordModelLists DialogEditRecordQuality::listsOf(int deviceModel)
{
    for (const RecordModelLists& row : kRecordModelLists) {
        if (row.model == deviceModel)
            return row;
    }
    return {deviceModel, &lb2xRecordResolution, &recordFps, 0};
}

void DialogEditRecordQuality::setAddRecordQuality(RecordQualityTarget* page, int deviceModel, VIDEO_ENCODER encoder)
{
    qDebug() << Q_FUNC_INFO << "entry";
    mEncoder = encoder;
    mDeviceModel = deviceModel;
    mMode = 0;
    mPage = page;
    mTitleBar = ui->titlebar;
    ui->textTitleName->setText(tr("LAB_ADD_RECORD_QUALITY"));
    const RecordModelLists lists = listsOf(deviceModel);
    fillLists(lists);
    recordSelectText(ui->cbFileFormat, QStringLiteral("mp4"));
    ui->cbResolution->setCurrentIndex(lists.addResolutionIndex);
    recordSelectText(ui->cbVideoBitrate, QStringLiteral("60.0 Mbps"));
    recordSelectText(ui->cbAudioBitrate, QStringLiteral("256 kbps"));
    recordSelectText(ui->cbH264Profile, QStringLiteral("MAIN"));
    recordSelectText(ui->cbIFrame, QStringLiteral("2 seconds"));
    applyFrameRateRule(false);
    finishSetup();
    recordSelectText(ui->cbFps, QStringLiteral("30"));
    ui->btnOK->setEnabled(false);
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DialogEditRecordQuality::setEditRecordQuality(RecordQualityTarget* page, RecordQualityInfo preset, int deviceModel,
                                                   VIDEO_ENCODER encoder)
{
    qDebug() << Q_FUNC_INFO << "entry";
    mEncoder = encoder;
    mDeviceModel = deviceModel;
    mMode = 1;
    mPage = page;
    ui->textTitleName->setText(tr("LAB_EDIT_RECORD_QUALITY"));
    ui->editProfileName->setText(preset.label);
    const RecordModelLists lists = listsOf(deviceModel);
    fillLists(lists);
    recordSelectText(ui->cbFileFormat, preset.fileFormat);
    recordSelectText(ui->cbResolution, preset.resolution);
    recordSelectText(ui->cbVideoBitrate, preset.videoBitrate);
    recordSelectText(ui->cbAudioBitrate, preset.audioBitrate);
    recordSelectText(ui->cbH264Profile, preset.profile);
    recordSelectText(ui->cbIFrame, preset.iFrame);
    recordFill(ui->cbFps, *lists.fps);
    recordSelectText(ui->cbFps, preset.fps);
    applyFrameRateRule(true);
    finishSetup();
}

void DialogEditRecordQuality::fillLists(const RecordModelLists& lists)
{
    recordFill(ui->cbFileFormat, recordFileFormat);
    recordFill(ui->cbResolution, *lists.resolutions);
    recordFill(ui->cbVideoBitrate, recordVideoBitrate);
    recordFill(ui->cbAudioBitrate, recordAudioBitrate);
    fillProfiles();
    recordFill(ui->cbIFrame, recordIFrame);
    recordFill(ui->cbFps, *lists.fps);
}

// Only the hardware H.264 and the H.265 encoders take a profile.
void DialogEditRecordQuality::fillProfiles()
{
    if (mEncoder == VIDEO_ENCODER_VTENC_HARDWARE_H264) {
        recordFill(ui->cbH264Profile, recordH264Profile);
        ui->textProfile->setText(tr("LAB_H264_CONFIG"));
    } else if (mEncoder == VIDEO_ENCODER_VTENC_H265) {
        recordFill(ui->cbH264Profile, recordH265Profile);
        ui->textProfile->setText(tr("LAB_H265_CONFIG"));
    } else {
        recordFill(ui->cbH264Profile, {});
    }
}

void DialogEditRecordQuality::finishSetup()
{
    connect(ui->cbResolution, &QComboBox::currentIndexChanged, this, &DialogEditRecordQuality::on_cbResolutionCurrentIndexChanged,
            Qt::UniqueConnection);
    btnShowVrrInfo->setVisible(mDeviceModel == kRecordRt60B);
}

void DialogEditRecordQuality::applyFrameRateRule(bool restore)
{
    const QString resolution = ui->cbResolution->currentText();
    qDebug() << Q_FUNC_INFO << "entry, " << resolution;
    const QStringList& all = *listsOf(mDeviceModel).fps;
    const QString chosen = ui->cbFps->currentText();
    ui->cbFps->clear();
    const bool limited = recordLimitsFrameRate(resolution);
    for (const QString& fps : all) {
        if (!limited || !recordIsHighRate(fps))
            ui->cbFps->addItem(fps);
    }
    qDebug() << "fps list count:" << all.size() << "fps count:" << ui->cbFps->count();
    if (!restore)
        return;
    const int index = ui->cbFps->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        ui->cbFps->setCurrentIndex(index);
        qDebug() << "retore current FPS:" << chosen;
    }
}

void DialogEditRecordQuality::on_cbResolutionCurrentIndexChanged(int)
{
    applyFrameRateRule(true);
}

void DialogEditRecordQuality::on_editProfileName_textChanged(QString text)
{
    ui->btnOK->setEnabled(!text.isEmpty());
}

RecordQualityInfo DialogEditRecordQuality::preset() const
{
    return {ui->editProfileName->text(), ui->cbFileFormat->currentText(), ui->cbResolution->currentText(),
            ui->cbVideoBitrate->currentText(), ui->cbAudioBitrate->currentText(), ui->cbH264Profile->currentText(),
            ui->cbIFrame->currentText(), ui->cbFps->currentText()};
}

void DialogEditRecordQuality::on_btnOK_clicked()
{
    if (ui->editProfileName->text().isEmpty())
        return;
    const RecordQualityInfo info = preset();
    if (mPage && mMode == 0)
        mPage->addCustomRecordQualityCallback(info);
    else if (mPage)
        mPage->editCustomRecordQualityCallback(info);
    close();
}

void DialogEditRecordQuality::on_btnCancel_clicked()
{
    close();
}

void DialogEditRecordQuality::on_btnShowVrrInfo_clicked()
{
    DialogVrrInfo note(this);
    const QPoint corner = btnShowVrrInfo->mapToGlobal(QPoint(0, 0));
    note.setGeometry(corner.x() + btnShowVrrInfo->width(), corner.y(), note.width(), note.height());
    note.show();
    note.exec();
}
