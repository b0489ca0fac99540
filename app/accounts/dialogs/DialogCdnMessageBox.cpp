/*
 * Holds two pages of equal size on top of each other and shows one of them. The show methods pick
 * the page and its texts, and the caller runs the dialog afterwards. Messages with a single OK
 * button all pass through showMessage, while the tip about another account uses the text set when
 * the form was built and needs a picker to call back. Each button closes the box before doing
 * anything further.
 */
#include "accounts/dialogs/DialogCdnMessageBox.h"

#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/signin/KIVCdnSettings.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace Ui {

class DialogCdnMessageBox {
public:
    QWidget* widget = nullptr;
    QWidget* widgetLoginMessage = nullptr;
    QLabel* textTitle = nullptr;
    QLabel* textWarningMessage = nullptr;
    QPushButton* btnMessageOk = nullptr;
    QWidget* widgetLoginOtherAccountTip = nullptr;
    QLabel* textTitle_2 = nullptr;
    QLabel* textWarningMessage_2 = nullptr;
    QPushButton* btnLoginOtherOk = nullptr;
    QPushButton* btnLoginOtherCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnMessageBox");
        kit.dialog(dialog, "DialogCdnMessageBox", kWidth, kHeight);
        // Both pages cover the whole dialog. The message page is created later and lies on top, so
        // it is what appears if no show method has been called.
        widgetLoginOtherAccountTip = page(kit, dialog, "widgetLoginOtherAccountTip", "_2", 3);
        textTitle_2 = kit.label(widgetLoginOtherAccountTip, "textTitle_2", {15, 4, 450, 26}, "LAB_STREAM_LOGIN");
        textWarningMessage_2 = message(kit, widgetLoginOtherAccountTip, "textWarningMessage_2",
                                       "LAB_MSG_AUTHENTICATE_FAIL_LOGOUT");
        btnLoginOtherCancel = kit.button(widgetLoginOtherAccountTip, "btnLoginOtherCancel", {254, 124, 100, 30}, "LAB_CANCEL");
        btnLoginOtherOk = kit.button(widgetLoginOtherAccountTip, "btnLoginOtherOk", {364, 124, 100, 30}, "LAB_OK");

        widgetLoginMessage = page(kit, dialog, "widgetLoginMessage", "", 1);
        textTitle = kit.label(widgetLoginMessage, "textTitle", {15, 4, 450, 26}, "LAB_AUTHENTICATE_FAIL");
        textWarningMessage = message(kit, widgetLoginMessage, "textWarningMessage", "LAB_MSG_AUTHENTICATE_FAIL_EXIST");
        btnMessageOk = kit.button(widgetLoginMessage, "btnMessageOk", {364, 124, 100, 30}, "LAB_OK");

        // Lies above the title strips of both pages, so one title bar serves whichever page is
        // visible.
        widget = kit.widget(dialog, "widget", {0, 0, kWidth, 34});
    }

private:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 165;

    // One page with its title strip, content background, dividers and warning icon.
    static QWidget* page(const CdnFormKit& kit, QDialog* dialog, const char* name, const char* suffix, int firstLine)
    {
        QWidget* page = kit.widget(dialog, name, {0, 0, kWidth, kHeight});
        const QByteArray tail(suffix);
        // The suffix keeps the object names of the two pages apart: "_2" gives labelTitlebar_2, an
        // empty one labelTitlebar. The temporary byte array lives until the end of the statement,
        // so the pointer is good for this call only.
        kit.label(page, QByteArray("labelTitlebar" + tail).constData(), {0, 0, kWidth, 34}, nullptr,
                  QStringLiteral("background-color: #1c1c1c;"));
        // Starts below the 34-pixel strip and its one-pixel divider, which leaves 165 - 35 = 130
        // pixels.
        kit.label(page, QByteArray("labelContent" + tail).constData(), {0, 35, kWidth, kHeight - 35}, nullptr,
                  QStringLiteral("background-color: #292929;"));
        // Dividers are numbered across the dialog: a first number of 3 names splitLine_3 and
        // splitLine_4, while the other page takes 1 and 2.
        kit.line(page, QByteArray("splitLine_" + QByteArray::number(firstLine)).constData(), {0, 34, kWidth, 1});
        kit.line(page, QByteArray("splitLine_" + QByteArray::number(firstLine + 1)).constData(), {0, 114, kWidth, 1});
        kit.picture(page, tail.isEmpty() ? "label" : "label_2", {18, 50, 48, 48},
                    QStringLiteral(":/images/component_pic_warning.png"));
        return page;
    }

    // The text area ends at 42 + 68 = 110, just above the divider at 114. Text wraps within it,
    // and what doesn't fit is cut off.
    static QLabel* message(const CdnFormKit& kit, QWidget* page, const char* name, const char* key)
    {
        QLabel* label = kit.label(page, name, {80, 42, 385, 68}, key);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
};

} // namespace Ui

DialogCdnMessageBox::DialogCdnMessageBox(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnMessageBox)
{
    ui->setupUi(this);
    mTitleBar = ui->widget;
    connect(ui->btnMessageOk, &QPushButton::clicked, this, &DialogCdnMessageBox::on_btnMessageOk_clicked);
    connect(ui->btnLoginOtherOk, &QPushButton::clicked, this, &DialogCdnMessageBox::on_btnLoginOtherOk_clicked);
    connect(ui->btnLoginOtherCancel, &QPushButton::clicked, this, &DialogCdnMessageBox::on_btnLoginOtherCancel_clicked);
}

DialogCdnMessageBox::~DialogCdnMessageBox()
{
    delete ui;
}

// Sets the visibility of both pages, so it also switches back from the tip page if that was shown
// before.
void DialogCdnMessageBox::showMessage(const QString& title, const QString& text)
{
    ui->widgetLoginOtherAccountTip->setVisible(false);
    ui->widgetLoginMessage->setVisible(true);
    ui->textTitle->setText(title);
    ui->textWarningMessage->setText(text);
}

void DialogCdnMessageBox::showCdnLoggedInMsg()
{
    showMessage(tr("LAB_AUTHENTICATE_FAIL"), tr("LAB_MSG_AUTHENTICATE_FAIL_EXIST"));
}

void DialogCdnMessageBox::showCdnLoginFailMsg()
{
    showMessage(tr("LAB_AUTHENTICATE_FAIL"), tr("LAB_MSG_AUTHENTICATE_FAIL"));
}

void DialogCdnMessageBox::showCdnVerifyError()
{
    showMessage(tr("LAB_AUTHENTICATE_FAIL"), tr("LAB_MSG_LOGIN_ERROR"));
}

// tr() returns its source text when there is no translation, so these sentences stay readable,
// whereas a LAB_ key would appear as the bare key.
void DialogCdnMessageBox::showCdnWillBeRemoved()
{
    showMessage(tr("Invalid Token"), tr("We will remove the invalid CDN from your CDN list automatically !!"));
}

void DialogCdnMessageBox::showCdnYoutubeNotEnabledStreaming()
{
    showMessage(tr("LAB_AUTHENTICATE_FAIL"), tr("LAB_UNABLE_LIVE_STREAMING"));
    // Remembered for the OK button, which has no other way to know which message is on show.
    mOpenFeaturesPage = true;
}

// The title's first word is not translated. The error "503" gives "Error 503", and the message is
// shown as passed in.
void DialogCdnMessageBox::showCdnServiceUnavailable(const QString& error, const QString& message)
{
    showMessage(QStringLiteral("Error ") + error, message);
}

// The texts come from setupUi. A null picker is accepted; OK then merely closes the box.
void DialogCdnMessageBox::showCdnLoginOtherAccountTipMsg(DialogCdn* picker)
{
    ui->widgetLoginMessage->setVisible(false);
    ui->widgetLoginOtherAccountTip->setVisible(true);
    mPicker = picker;
}

// For messages that didn't set the flag this is a plain close. Otherwise the box is hidden before
// the browser is asked to open the page.
void DialogCdnMessageBox::on_btnMessageOk_clicked()
{
    close();
    if (mOpenFeaturesPage)
        QDesktopServices::openUrl(QUrl(KIVCdnSettings::text(KIVCdnSettings::YoutubeSite) + QStringLiteral("/features")));
}

// The box is closed first so that it's out of the way of whatever the picker does next. Reading
// mPicker afterwards relies on close() not deleting this object.
void DialogCdnMessageBox::on_btnLoginOtherOk_clicked()
{
    close();
    if (mPicker)
        mPicker->onLoginOtherCallback();
}

void DialogCdnMessageBox::on_btnLoginOtherCancel_clicked()
{
    close();
}
