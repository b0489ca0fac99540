/*
 * Builds the report form at fixed pixel positions, without layouts. Three helpers create the
 * labels, input fields and buttons with shared columns and styles, and setupUi places them in a
 * title bar, a form area and a button bar. Each widget gets a parent, which deletes it; the class
 * keeps plain pointers to those that the dialog uses later. Signals are connected elsewhere, after
 * setupUi has returned.
 */
#include "telemetry/DialogSuggestFeedback.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The row order matters beyond the display: a kept draft stores the row number. The text itself is
// compared with device names and sent as the product.
const char* const kProducts[] = {"Grabix Prime Video", "Grabix Pocket", "Grabix Go",   "Grabix Go Plus",
                                 "Halvex Eye",         "Kivora WC07",   "Snaptor 4K", "Grabix Summit"};

const char* const kFeedbackLabelStyle = "color:#A1A1A1 ;";
const char* const kFeedbackEditStyle = "color:#DBDBDB; background-color:#1D1D1D; border:1px solid #A1A1A1; "
                               "border-radius:2px;";
const char* const kFeedbackButtonStyle =
    "QPushButton{color:#A1A1A1; background-color:#1D1D1D; border:1px solid #474747; border-radius:2px;}"
    "QPushButton:hover{background-color:#47391F; border:1px solid #ff9900;}"
    "QPushButton:disabled{background-color:#262626; border:1px solid #323232;}";

// The key is looked up in the dialog's translation context; a key without a translation shows as
// it stands. The label spans x 40 to 160 and so ends where the fields begin.
QLabel* formLabel(QWidget* parent, const char* key, int y)
{
    auto* text = new QLabel(QCoreApplication::translate("DialogSuggestFeedback", key), parent);
    text->setGeometry(40, y, 120, 18);
    text->setStyleSheet(QLatin1String(kFeedbackLabelStyle));
    return text;
}

// Works for any widget class that can be built from a parent alone. The fields span x 160 to 500,
// and the callers place them 2 pixels below the y of their label.
template <typename Widget>
Widget* formField(QWidget* parent, const char* name, int y, int height = 22)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(160, y, 340, height);
    widget->setStyleSheet(QLatin1String(kFeedbackEditStyle));
    return widget;
}

QPushButton* formButton(QWidget* parent, const char* name, const char* key, int x)
{
    auto* push = new QPushButton(QCoreApplication::translate("DialogSuggestFeedback", key), parent);
    push->setObjectName(QLatin1String(name));
    push->setGeometry(x, 15, 120, 22);
    // Without focus the buttons stay out of the Tab order, which leaves the typing fields in it.
    push->setFocusPolicy(Qt::NoFocus);
    push->setStyleSheet(QLatin1String(kFeedbackButtonStyle));
    return push;
}

} // namespace

// Must run once before any other use of the pointers, which are null until then. A widget created
// later lies above an earlier sibling where the two overlap.
void Ui_DialogSuggestFeedback::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogSuggestFeedback"));
    dialog->resize(550, 519);
    dialog->setStyleSheet(QStringLiteral("margin:0px; \npadding:0px; \nborder:0px;"));
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 550, 34);
    widget->setStyleSheet(QStringLiteral("background-color:#1D1D1D"));
    auto* title = new QLabel(QCoreApplication::translate("DialogSuggestFeedback", "LAB_TITLE_SUGGESTION"), widget);
    title->setObjectName(QStringLiteral("label_12"));
    title->setGeometry(13, 9, 511, 17);
    title->setStyleSheet(QStringLiteral("color:#A1A1A1"));
    auto* form = new QWidget(dialog);
    form->setObjectName(QStringLiteral("widgetSuggest"));
    form->setGeometry(0, 34, 550, 429);
    form->setStyleSheet(QStringLiteral("background-color:#2A2A2A;"));
    formLabel(form, "LAB_PROBLEM_TYPE", 25);
    // Row 0 is the problem report and row 1 the suggestion. reportFields and the category slot
    // test these numbers, so a new or moved entry has to be matched there.
    cbSuggestCategory = formField<QComboBox>(form, "cbSuggestCategory", 27);
    cbSuggestCategory->addItem(QCoreApplication::translate("DialogSuggestFeedback", "LAB_PROBLEM_REPORT"));
    cbSuggestCategory->addItem(QCoreApplication::translate("DialogSuggestFeedback", "LAB_FEATURE_SUGGESTION"));
    cbSuggestCategory->setFocusPolicy(Qt::NoFocus);
    // This label's pointer is kept, unlike those of the other captions, because it is hidden
    // together with the product box for a suggestion.
    labelProductName = formLabel(form, "LAB_PRODUCT_NAME", 65);
    labelProductName->setObjectName(QStringLiteral("labelProductName"));
    cbProductName = formField<QComboBox>(form, "cbProductName", 67);
    for (const char* product : kProducts)
        cbProductName->addItem(QString::fromLatin1(product));
    cbProductName->setFocusPolicy(Qt::NoFocus);
    formLabel(form, "LAB_PROBLEM_DESCRIPTION", 105);
    // The tall field ends at 107 + 191 = 298, just above the note at 304, which in turn ends at
    // 344, before the next caption at 350.
    edSuggestDescribe = formField<QPlainTextEdit>(form, "edSuggestDescribe", 107, 191);
    // Created for every user; the dialog's constructor hides it without consent, and the fixed
    // positions then leave its space blank.
    labelLogNote = new QLabel(QCoreApplication::translate("DialogSuggestFeedback", "LAB_REPORT_LOG_ATTACHED"), form);
    labelLogNote->setObjectName(QStringLiteral("labelLogNote"));
    labelLogNote->setGeometry(160, 304, 340, 40);
    labelLogNote->setWordWrap(true);
    labelLogNote->setStyleSheet(QStringLiteral("color:#A1A1A1; font-size:11px;"));
    formLabel(form, "LAB_REPORTER", 350);
    edReportName = formField<QLineEdit>(form, "edReportName", 352);
    formLabel(form, "LAB_EMAIL", 390);
    edReportEmail = formField<QLineEdit>(form, "edReportEmail", 392);
    auto* rule = new QLabel(form);
    rule->setObjectName(QStringLiteral("line"));
    rule->setGeometry(25, 427, 500, 2);
    rule->setStyleSheet(QStringLiteral("background-color:#474747"));
    auto* bar = new QWidget(dialog);
    bar->setObjectName(QStringLiteral("widgetConfirmCancel"));
    // The bar ends at 462 + 57 = 519, the height of the dialog; a taller bar needs a larger resize
    // above.
    bar->setGeometry(0, 462, 550, 57);
    bar->setStyleSheet(QStringLiteral("background-color:#2A2A2A;"));
    // Cancel covers x 265 to 385 and Send 405 to 525, which leaves 20 pixels between them and 25
    // at the right edge.
    btnSuggestCancel = formButton(bar, "btnSuggestCancel", "LAB_CANCEL", 265);
    btnSuggestConfirm = formButton(bar, "btnSuggestConfirm", "LAB_SEND", 405);
    labelSubmitHint = new QLabel(bar);
    labelSubmitHint->setObjectName(QStringLiteral("labelSubmitHint"));
    // The hint ends at x 255, 10 pixels before Cancel. It wraps within 49 pixels, so a long
    // translation has to fit there.
    labelSubmitHint->setGeometry(25, 4, 230, 49);
    labelSubmitHint->setWordWrap(true);
    labelSubmitHint->setStyleSheet(QStringLiteral("color:#A1A1A1; font-size:11px;"));
}
