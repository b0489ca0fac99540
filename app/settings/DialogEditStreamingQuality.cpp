#include "settings/DialogEditStreamingQuality.h"

#include "accounts/store/CdnStreamingManager.h"
#include "settings/QualityDialogForm.h"
#include "settings/QualityProfileTargets.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

const char kStreamQualityContext[] = "DialogEditStreamingQuality";

// The defaults when adding, by CDN_TYPE: indexes of resolution, video bitrate and key-frame
// interval. Other platforms take the first entries.
struct StreamQualityDefaults {
    int type;
    int resolution;
    int videoBitrate;
    int iFrame;
};

const StreamQualityDefaults kStreamAddDefaults[] = {
    {0, 0, 23, 1}, {1, 0, 23, 1}, {2, 0, 3, 1}, {3, 0, 9, 1}, {4, 10, 12, 1}, {5, 0, 0, 1},
};

StreamQualityDefaults streamDefaultsOf(int type)
{
    for (const StreamQualityDefaults& row : kStreamAddDefaults) {
        if (row.type == type)
            return row;
    }
    return {type, 0, 0, 0};
}

} // namespace

DialogEditStreamingQuality::DialogEditStreamingQuality(QWidget* parent)
    : KivDialog(parent)
    , ui(std::make_unique<QualityDialogForm>())
{
    ui->setupUi(this, "DialogEditStreamingQuality", "textH264Profile", 520, 558);
    ui->retranslateUi(kStreamQualityContext, "LAB_STREAM_QUALITY");
    mTitleBar = ui->widget;
    connect(ui->btnOK, &QPushButton::clicked, this, &DialogEditStreamingQuality::on_btnOK_clicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &DialogEditStreamingQuality::on_btnCancel_clicked);
}

DialogEditStreamingQuality::~DialogEditStreamingQuality() = default;

QList<QPair<QComboBox*, DialogEditStreamingQuality::List>> DialogEditStreamingQuality::combos() const
{
    return {{ui->cbFileFormat, FileFormat}, {ui->cbResolution, Resolution}, {ui->cbVideoBitrate, VideoBitrate},
            {ui->cbAudioBitrate, AudioBitrate}, {ui->cbH264Profile, H264Profile}, {ui->cbIFrame, IFrame},
            {ui->cbFps, Fps}};
}

void DialogEditStreamingQuality::prepare(StreamingQualityTarget* page, int type, int mode)
{
    mPage = page;
    mMode = mode;
    mLists = CdnStreamingManager::getInstance()->getCdnDefaultInfoList(type);
    if (mLists.isEmpty())
        qWarning() << Q_FUNC_INFO << "no option lists for platform" << type;
    for (const auto& [combo, list] : combos()) {
        combo->setView(new QListView(combo));
        combo->clear();
        combo->addItems(mLists.value(list));
    }
}

void DialogEditStreamingQuality::setAddCdnStreamingQuality(StreamingQualityTarget* page, int type, bool)
{
    prepare(page, type, 0);
    ui->textTitleName->setText(tr("LAB_ADD_STREAM_QUALITY"));
    const StreamQualityDefaults defaults = streamDefaultsOf(type);
    ui->cbResolution->setCurrentIndex(defaults.resolution);
    ui->cbVideoBitrate->setCurrentIndex(defaults.videoBitrate);
    ui->cbAudioBitrate->setCurrentIndex(0);
    ui->cbIFrame->setCurrentIndex(defaults.iFrame);
    ui->cbFps->setCurrentIndex(0);
    connect(ui->cbResolution, &QComboBox::currentIndexChanged, this, &DialogEditStreamingQuality::on_cbResolutionCurrentIndexChanged,
            Qt::UniqueConnection);
}

void DialogEditStreamingQuality::setEditCdnStreamingQuality(StreamingQualityTarget* page, int type, CdnStreamingQualityInfo info, bool)
{
    prepare(page, type, 1);
    ui->textTitleName->setText(tr("LAB_EDIT_STREAM_QUALITY"));
    ui->editProfileName->setText(info.label);
    const QList<QPair<QComboBox*, QString>> stored = {
        {ui->cbFileFormat, info.fileFormat},     {ui->cbResolution, info.resolution}, {ui->cbVideoBitrate, info.videoBitrate},
        {ui->cbAudioBitrate, info.audioBitrate}, {ui->cbH264Profile, info.h264Profile}, {ui->cbIFrame, info.iFrame},
        {ui->cbFps, info.fps}};
    for (const auto& [combo, text] : stored) {
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(index >= 0 ? index : 0);
    }
    connect(ui->cbResolution, &QComboBox::currentIndexChanged, this, &DialogEditStreamingQuality::on_cbResolutionCurrentIndexChanged,
            Qt::UniqueConnection);
}

// The frame rate is chosen apart from the resolution: a new resolution keeps it.
void DialogEditStreamingQuality::on_cbResolutionCurrentIndexChanged(int)
{
    qDebug() << Q_FUNC_INFO << "current FPS:" << ui->cbFps->currentText();
    qDebug() << Q_FUNC_INFO << "retore current FPS:" << ui->cbFps->currentText();
}

QString DialogEditStreamingQuality::chosen(QComboBox* combo, List list) const
{
    return mLists.value(list).value(combo->currentIndex());
}

void DialogEditStreamingQuality::on_btnOK_clicked()
{
    const QString name = ui->editProfileName->text();
    if (name.isEmpty())
        return;
    const CdnStreamingQualityInfo info{name,
                                       chosen(ui->cbFileFormat, FileFormat),
                                       chosen(ui->cbResolution, Resolution),
                                       chosen(ui->cbVideoBitrate, VideoBitrate),
                                       chosen(ui->cbAudioBitrate, AudioBitrate),
                                       chosen(ui->cbH264Profile, H264Profile),
                                       chosen(ui->cbIFrame, IFrame),
                                       chosen(ui->cbFps, Fps)};
    if (mPage && mMode == 1)
        mPage->editCustomStreamingQualityCallback(info);
    else if (mPage)
        mPage->addCustomStreamingQualityCallback(info);
    close();
}

void DialogEditStreamingQuality::on_btnCancel_clicked()
{
    close();
}
