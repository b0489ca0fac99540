/*
 * Builds two pop-up forms by hand, with fixed positions and no layouts. Each setupUi() prepares
 * the dialog, creates the widgets as its children, and calls retranslateUi() last, since that
 * writes into the labels just made. The dialog owns the widgets; the form objects merely point to
 * them.
 */
#include "ui/InfoDialogForms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>

namespace {

const char kLabelStyle[] = "font-size:12pt; color:#a1a1a1;";
const char kPanelStyle[] = "background-color:#2a2a2a;";

// With no layout to make room, text that outgrows the rectangle is cut off, so labels with longer
// texts also get word wrap.
QLabel* addLabel(QDialog* dialog, const char* name, QRect geometry)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    return label;
}

void preparePanel(QDialog* dialog, const char* name, QSize size)
{
    // A name the caller has already given stays; the form's own name is just the fallback.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(name));
    dialog->resize(size);
    // The sheet has no selector, so Qt applies it to the dialog and its descendants alike: the
    // labels get the same dark ground.
    dialog->setStyleSheet(QLatin1String(kPanelStyle));
}

} // namespace

void Ui_DialogCaptureModeInfo::setupUi(QDialog* dialog)
{
    preparePanel(dialog, "DialogCaptureModeInfo", QSize(480, 300));
    labelCaptureMode = addLabel(dialog, "labelCaptureMode", QRect(14, 7, 260, 18));
    widgetMultiImage = new QWidget(dialog);
    widgetMultiImage->setObjectName(QStringLiteral("widgetMultiImage"));
    widgetMultiImage->setGeometry(QRect(45, 32, 120, 80));
    widgetMultiImage->setStyleSheet(
        QStringLiteral("background-image: url(:/images/mainpage_pic_modeinfo_multi.png);\n"));
    widgetSingleImage = new QWidget(dialog);
    widgetSingleImage->setObjectName(QStringLiteral("widgetSingleImage"));
    widgetSingleImage->setGeometry(QRect(290, 32, 120, 80));
    widgetSingleImage->setStyleSheet(
        QStringLiteral("background-image: url(:/images/mainpage_pic_modeinfo_single.png);"));
    labelMultiModeInfo = addLabel(dialog, "labelMultiModeInfo", QRect(15, 119, 180, 100));
    labelMultiModeInfo->setWordWrap(true);
    QFont font = labelMultiModeInfo->font();
    font.setPointSize(12);
    // The label's own sheet also says 12pt, and a sheet's font size wins over setFont(): to change
    // the size, change kLabelStyle.
    labelMultiModeInfo->setFont(font);
    labelSingleModeInfo = addLabel(dialog, "labelSingleModeInfo", QRect(235, 119, 230, 110));
    labelSingleModeInfo->setWordWrap(true);
    labelSingleModeInfo->setScaledContents(false);
    // Ends at 235 + 230 = 465 across and 240 + 45 = 285 down, which leaves 15 px to the right and
    // lower edges of the 480 x 300 panel.
    labelRemarkInfo = addLabel(dialog, "labelRemarkInfo", QRect(235, 240, 230, 45));
    labelRemarkInfo->setWordWrap(true);
    retranslateUi(dialog);
}

void Ui_DialogCaptureModeInfo::retranslateUi(QDialog* dialog)
{
    // The context and the keys must match the translation files exactly; without a match,
    // translate() returns the key itself and the user sees it.
    const char* context = "DialogCaptureModeInfo";
    dialog->setWindowTitle(QCoreApplication::translate(context, "Dialog"));
    labelCaptureMode->setText(QCoreApplication::translate(context, "LAB_CAPMODE_DESCRIPTION"));
    labelMultiModeInfo->setText(QCoreApplication::translate(context, "LAB_CAPMODE_MULTI_DESCRIPTION"));
    labelSingleModeInfo->setText(QCoreApplication::translate(context, "LAB_CAPMODE_SINGLE_DESCRIPTION"));
    labelRemarkInfo->setText(QCoreApplication::translate(context, "LAB_MSG_SUPPORT_HWDEVICE_ONLY"));
}

void Ui_DialogVrrInfo::setupUi(QDialog* dialog)
{
    preparePanel(dialog, "DialogVrrInfo", QSize(380, 90));
    labelVrrInfo = new QLabel(dialog);
    labelVrrInfo->setObjectName(QStringLiteral("labelVrrInfo"));
    // 10 px stay free on each side: 10 + 360 + 10 = 380 and 10 + 70 + 10 = 90, the panel's size. A
    // change to one needs the other.
    labelVrrInfo->setGeometry(QRect(10, 10, 360, 70));
    labelVrrInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelVrrInfo->setWordWrap(true);
    retranslateUi(dialog);
}

// Overwrites the label, so a text set through DialogVrrInfo::setVrrInfo() must be set again after
// a call to this.
void Ui_DialogVrrInfo::retranslateUi(QDialog* dialog)
{
    const char* context = "DialogVrrInfo";
    dialog->setWindowTitle(QCoreApplication::translate(context, "Dialog"));
    labelVrrInfo->setText(QCoreApplication::translate(context, "LAB_VRR_FPS_INFO"));
}
