/*
 * Lays out a fixed 480 by 165 warning box with two wrapped messages and one OK button that closes
 * it. It needs no data from the caller: once constructed it is ready to be run.
 */
#include "accounts/dialogs/DialogCdnNiconicoErrorTip.h"

#include "accounts/dialogs/CdnFormKit.h"

#include <QLabel>
#include <QPushButton>

namespace Ui {

class DialogCdnNiconicoErrorTip {
public:
    QWidget* widget = nullptr;
    QPushButton* btnNiconicoTipConfirm = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnNiconicoErrorTip");
        kit.dialog(dialog, "DialogCdnNiconicoErrorTip", 480, 165);
        // The two background panels come first because Qt stacks later siblings above earlier
        // ones; created after the texts, they would cover them. The rows meet without a gap: the
        // title takes 0 to 34, the split line one pixel, and the content starts at 35 and ends at
        // 35 + 130 = 165, the dialog's height.
        kit.label(dialog, "labelTitlebar", {0, 0, 480, 34}, nullptr, QStringLiteral("background-color: #1c1c1c;"));
        kit.label(dialog, "labelContent", {0, 35, 480, 130}, nullptr, QStringLiteral("background-color: #292929;"));
        kit.line(dialog, "labelSplitLine_1", {0, 34, 480, 1});
        kit.line(dialog, "labelSplitLine_2", {0, 114, 480, 1});
        kit.label(dialog, "textTitle", {15, 4, 450, 26}, "LAB_LOGIN_ERROR", QStringLiteral("font-size: 14pt;"));
        kit.picture(dialog, "label", {18, 50, 48, 48}, QStringLiteral(":/images/component_pic_warning.png"));
        kit.label(dialog, "textWarningMessage_2", {80, 40, 385, 40}, "LAB_NICONICO_CREATE_CHANNEL")->setWordWrap(true);
        QLabel* path = kit.label(dialog, "textWarningMessage_3", {80, 80, 385, 32}, "LAB_NICONICO_CREATE_PATH");
        path->setWordWrap(true);
        path->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        btnNiconicoTipConfirm = kit.button(dialog, "btnNiconicoTipConfirm", {364, 124, 100, 30}, "LAB_OK");
        // Created last so that it lies above the title's panel and text and covers the same 34
        // pixel strip; the constructor hands it on as mTitleBar.
        widget = kit.widget(dialog, "widget", {0, 0, 480, 34});
    }
};

} // namespace Ui

DialogCdnNiconicoErrorTip::DialogCdnNiconicoErrorTip(QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::DialogCdnNiconicoErrorTip)
{
    ui->setupUi(this);
    mTitleBar = ui->widget;
    connect(ui->btnNiconicoTipConfirm, &QPushButton::clicked, this,
            &DialogCdnNiconicoErrorTip::on_btnNiconicoTipConfirm_clicked);
}

DialogCdnNiconicoErrorTip::~DialogCdnNiconicoErrorTip()
{
    delete ui;
}

void DialogCdnNiconicoErrorTip::on_btnNiconicoTipConfirm_clicked()
{
    close();
}
