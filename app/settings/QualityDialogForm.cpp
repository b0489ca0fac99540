#include "settings/QualityDialogForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

constexpr int kFormListWidth = 180;
constexpr int kFormListHeight = 22;
constexpr int kFormLeftColumn = 30;
constexpr int kFormRightColumn = 280;

QLabel* formCaption(QWidget* parent, const char* name, int x, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, kFormListWidth, 18);
    label->setStyleSheet(QStringLiteral("color:#a1a1a1;"));
    return label;
}

QComboBox* formList(QWidget* parent, const char* name, int x, int y)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(x, y, kFormListWidth, kFormListHeight);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::NoFocus);
    return combo;
}

QLabel* formSplitLine(QWidget* parent, const char* name, int y, int width)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(0, y, width, 1);
    line->setStyleSheet(QStringLiteral("background-color:#3a3a3a;"));
    return line;
}

QPushButton* formButton(QWidget* parent, const char* name, int x, int y)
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
    dialog->setStyleSheet(QStringLiteral("QDialog{background-color:#151515;} QLineEdit{border:1px solid #3a3a3a; color:#ffffff; background-color:#1f1f1f;}"
                                         " QLineEdit:focus{border:1px solid #DD8F00;}"));
    titlebar = new QLabel(dialog);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setGeometry(0, 0, width - 6, 34);
    textTitleName = new QLabel(dialog);
    textTitleName->setObjectName(QStringLiteral("textTitleName"));
    textTitleName->setGeometry(16, 0, 400, 34);
    textTitleName->setStyleSheet(QStringLiteral("color:#ffffff;"));
    labelSplitLine_1 = formSplitLine(dialog, "labelSplitLine_1", 34, width);
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, width - 6, 34);
    widget->setStyleSheet(QStringLiteral("background:transparent;"));
    widgetContent = new QWidget(dialog);
    widgetContent->setObjectName(QStringLiteral("widgetContent"));
    widgetContent->setGeometry(0, 35, width, height - 35);
    widgetContent->setStyleSheet(QStringLiteral("QWidget#widgetContent{background-color:#292929;}"));
    textRecordProfile = formCaption(widgetContent, "textRecordProfile", kFormLeftColumn, 20);
    editProfileName = new QLineEdit(widgetContent);
    editProfileName->setObjectName(QStringLiteral("editProfileName"));
    editProfileName->setGeometry(kFormLeftColumn, 44, width - 2 * kFormLeftColumn, 28);
    QFont nameFont = editProfileName->font();
    nameFont.setPointSize(12);
    editProfileName->setFont(nameFont);
    labelSplitLine_2 = formSplitLine(widgetContent, "labelSplitLine_2", 92, width);
    const int top = 110;
    const int step = 60;
    textFormat = formCaption(widgetContent, "textFormat", kFormLeftColumn, top);
    cbFileFormat = formList(widgetContent, "cbFileFormat", kFormLeftColumn, top + 22);
    textResolution = formCaption(widgetContent, "textResolution", kFormLeftColumn, top + step);
    cbResolution = formList(widgetContent, "cbResolution", kFormLeftColumn, top + step + 22);
    textVideoBitrate = formCaption(widgetContent, "textVideoBitrate", kFormLeftColumn, top + 2 * step);
    cbVideoBitrate = formList(widgetContent, "cbVideoBitrate", kFormLeftColumn, top + 2 * step + 22);
    textFps = formCaption(widgetContent, "textFps", kFormLeftColumn, top + 3 * step);
    cbFps = formList(widgetContent, "cbFps", kFormLeftColumn, top + 3 * step + 22);
    textAudioBitrate = formCaption(widgetContent, "textAudioBitrate", kFormRightColumn, top);
    cbAudioBitrate = formList(widgetContent, "cbAudioBitrate", kFormRightColumn, top + 22);
    textProfile = formCaption(widgetContent, profileCaption, kFormRightColumn, top + step);
    cbH264Profile = formList(widgetContent, "cbH264Profile", kFormRightColumn, top + step + 22);
    textIFrame = formCaption(widgetContent, "textIFrame", kFormRightColumn, top + 2 * step);
    cbIFrame = formList(widgetContent, "cbIFrame", kFormRightColumn, top + 2 * step + 22);
    const int bottom = height - 35;
    labelSplitLine_3 = formSplitLine(widgetContent, "labelSplitLine_3", bottom - 56, width);
    btnCancel = formButton(widgetContent, "btnCancel", width - 240, bottom - 44);
    btnOK = formButton(widgetContent, "btnOK", width - 130, bottom - 44);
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
