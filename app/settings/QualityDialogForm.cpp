#include "settings/QualityDialogForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

constexpr int kListWidth = 180;
constexpr int kListHeight = 22;
constexpr int kLeftColumn = 30;
constexpr int kRightColumn = 280;

QLabel* caption(QWidget* parent, const char* name, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, kListWidth, 18);
    label->setStyleSheet(QStringLiteral("color:#a1a1a1;"));
    return label;
}

QComboBox* list(QWidget* parent, const char* name, int x, int y)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(x, y, kListWidth, kListHeight);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::NoFocus);
    return combo;
}

QLabel* splitLine(QWidget* parent, const char* name, int y, int width)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(0, y, width, 1);
    line->setStyleSheet(QStringLiteral("background-color:#3a3a3a;"));
    return line;
}

QPushButton* button(QWidget* parent, const char* name, int x, int y)
{
    auto* out = new QPushButton(parent);
    out->setObjectName(QLatin1String(name));
    out->setGeometry(x, y, 100, 28);
    out->setFocusPolicy(Qt::NoFocus);
    return out;
}

} // namespace

void QualityDialogForm::setupUi(QDialog* dialog, const char* formName, const char* profileCaption, int width, int height)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(formName));
    dialog->setFixedSize(width, height);
    dialog->setStyleSheet(QStringLiteral("QDialog{background-color:#151515;} QLineEdit{border:1px solid #3a3a3a; color:#ffffff;}"
                                         " QLineEdit:focus{border:1px solid #DD8F00;}"));
    titlebar = new QLabel(dialog);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setGeometry(0, 0, width - 6, 34);
    textTitleName = new QLabel(dialog);
    textTitleName->setObjectName(QStringLiteral("textTitleName"));
    textTitleName->setGeometry(16, 0, 400, 34);
    textTitleName->setStyleSheet(QStringLiteral("color:#ffffff;"));
    labelSplitLine_1 = splitLine(dialog, "labelSplitLine_1", 34, width);
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, width - 6, 34);
    widget->setStyleSheet(QStringLiteral("background:transparent;"));
    widgetContent = new QWidget(dialog);
    widgetContent->setObjectName(QStringLiteral("widgetContent"));
    widgetContent->setGeometry(0, 35, width, height - 35);
    widgetContent->setStyleSheet(QStringLiteral("QWidget#widgetContent{background-color:#292929;}"));
    textRecordProfile = caption(widgetContent, "textRecordProfile", kLeftColumn, 20);
    editProfileName = new QLineEdit(widgetContent);
    editProfileName->setObjectName(QStringLiteral("editProfileName"));
    editProfileName->setGeometry(kLeftColumn, 44, width - 2 * kLeftColumn, 28);
    QFont nameFont = editProfileName->font();
    nameFont.setPointSize(12);
    editProfileName->setFont(nameFont);
    labelSplitLine_2 = splitLine(widgetContent, "labelSplitLine_2", 92, width);
    const int top = 110;
    const int step = 60;
    textFormat = caption(widgetContent, "textFormat", kLeftColumn, top);
    cbFileFormat = list(widgetContent, "cbFileFormat", kLeftColumn, top + 22);
    textResolution = caption(widgetContent, "textResolution", kLeftColumn, top + step);
    cbResolution = list(widgetContent, "cbResolution", kLeftColumn, top + step + 22);
    textVideoBitrate = caption(widgetContent, "textVideoBitrate", kLeftColumn, top + 2 * step);
    cbVideoBitrate = list(widgetContent, "cbVideoBitrate", kLeftColumn, top + 2 * step + 22);
    textFps = caption(widgetContent, "textFps", kLeftColumn, top + 3 * step);
    cbFps = list(widgetContent, "cbFps", kLeftColumn, top + 3 * step + 22);
    textAudioBitrate = caption(widgetContent, "textAudioBitrate", kRightColumn, top);
    cbAudioBitrate = list(widgetContent, "cbAudioBitrate", kRightColumn, top + 22);
    textProfile = caption(widgetContent, profileCaption, kRightColumn, top + step);
    cbH264Profile = list(widgetContent, "cbH264Profile", kRightColumn, top + step + 22);
    textIFrame = caption(widgetContent, "textIFrame", kRightColumn, top + 2 * step);
    cbIFrame = list(widgetContent, "cbIFrame", kRightColumn, top + 2 * step + 22);
    const int bottom = height - 35;
    labelSplitLine_3 = splitLine(widgetContent, "labelSplitLine_3", bottom - 56, width);
    btnCancel = button(widgetContent, "btnCancel", width - 240, bottom - 44);
    btnOK = button(widgetContent, "btnOK", width - 130, bottom - 44);
}

void QualityDialogForm::retranslateUi(const char* context, const char* nameCaptionKey)
{
    const auto text = [context](const char* key) { return QCoreApplication::translate(context, key); };
    textRecordProfile->setText(text(nameCaptionKey));
    textFormat->setText(text("LAB_PROFILE_FORMAT"));
    textResolution->setText(text("LAB_RESOLUTION"));
    textVideoBitrate->setText(text("LAB_VIDEO_BITRATE_SETTING"));
    textFps->setText(text("LAB_REFRESH_RATE"));
    textAudioBitrate->setText(text("LAB_AUDIO_BITRATE_SETTING"));
    textProfile->setText(text("LAB_H264_CONFIG"));
    textIFrame->setText(text("LAB_GOP"));
    btnCancel->setText(text("LAB_CANCEL"));
    btnOK->setText(text("LAB_SAVE"));
}
