/*
 * Contains two dialogs for a Mixer account. The first offers a streaming server and the FTL mode:
 * initialMixerData queries the Mixer client, puts an automatic choice in front of the servers, and
 * OK writes the selection to the shared store. Names and addresses are kept in two parallel lists
 * addressed by the combo box index, so they have to be built and changed together. The second
 * dialog displays a verification code and copies it to the clipboard; setVerifyCode has to supply
 * the code before it is shown.
 */
#include "accounts/dialogs/DialogCdnMixerEdit.h"

#include "accounts/dialogs/CdnFormKit.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "foundation/KivTestAnswers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace Ui {

class DialogCdnMixerEdit {
public:
    QWidget* widget = nullptr;
    QLabel* labelMixerUserName = nullptr;
    QPushButton* btnMixerLogout = nullptr;
    QComboBox* cbMixerServer = nullptr;
    QCheckBox* cbMixerFtlMode = nullptr;
    QPushButton* btnMixerConfirm = nullptr;
    QPushButton* btntMixerCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnMixerEdit");
        kit.dialog(dialog, "DialogCdnMixerEdit", 526, 685);
        widget = kit.titleBar(dialog, "widget", "label_13", 526, "LAB_EDIT_STREAM_PROFILE");
        kit.button(dialog, "btnMixerTabGeneral", {16, 44, 120, 30}, "LAB_GENERAL");
        QWidget* page = kit.widget(dialog, "widgetYoutubeGeneral", {0, 80, 526, 520});
        kit.label(page, "label_5", {30, 10, 300, 24}, "LAB_STREAM_PLATFORM");
        kit.picture(page, "label_6", {30, 40, 120, 60}, QStringLiteral(":/images/platform_btn_mixer_select_n.png"));
        kit.line(page, "line_3", {30, 116, 466, 1});
        kit.label(page, "label_7", {30, 130, 300, 24}, "LAB_STREAM_ACCOUNT");
        labelMixerUserName = kit.label(page, "labelMixerUserName", {30, 160, 340, 30});
        btnMixerLogout = kit.button(page, "btnMixerLogout", {386, 160, 110, 30}, "LAB_STREAM_LOGOUT");
        kit.label(page, "label_8", {30, 210, 300, 24}, "LAB_STREAM_SERVER");
        cbMixerServer = kit.combo(page, "cbMixerServer", {30, 240, 466, 32});
        // The protocol's name, the same in every language.
        cbMixerFtlMode = kit.check(page, "cbMixerFtlMode", {30, 290, 300, 24}, QStringLiteral("FTL Mode"));
        kit.line(dialog, "line_4", {0, 624, 526, 1});
        QWidget* bar = kit.widget(dialog, "widgetConfirmCancel", {0, 625, 526, 60});
        btntMixerCancel = kit.button(bar, "btntMixerCancel", {290, 14, 100, 30}, "LAB_CANCEL");
        btnMixerConfirm = kit.button(bar, "btnMixerConfirm", {400, 14, 100, 30}, "LAB_OK");
    }
};

} // namespace Ui

DialogCdnMixerEdit::DialogCdnMixerEdit(QWidget* parent)
    : KivDialog(parent)
    , mStore(CdnStreamingManager::getInstance())
    , ui(new Ui::DialogCdnMixerEdit)
{
    ui->setupUi(this);
    mTitleBar = ui->widget;
    connect(ui->btnMixerConfirm, &QPushButton::clicked, this, &DialogCdnMixerEdit::on_btnMixerConfirm_clicked);
    connect(ui->btntMixerCancel, &QPushButton::clicked, this, &DialogCdnMixerEdit::on_btntMixerCancel_clicked);
    connect(ui->btnMixerLogout, &QPushButton::clicked, this, &DialogCdnMixerEdit::on_btnMixerLogout_clicked);
}

DialogCdnMixerEdit::~DialogCdnMixerEdit()
{
    delete ui;
}

// Meant for one call per dialog, before it is shown. The two lists are started afresh but addItems
// appends to the combo box, so a second call would put the index out of step with them.
void DialogCdnMixerEdit::initialMixerData(CdnAccountPage* page)
{
    mMainPage = page;
    ui->labelMixerUserName->setText(mStore->getMixerUserName());
    QList<KivMixerServerInfo> servers;
    KivMixerServerInfo best;
    // qobject_cast gives null for a null pointer and for an object of another class. The dialog
    // still works then, offering only the automatic entry, whose address is empty.
    if (auto* mixer = qobject_cast<KIVCdnMixer*>(KIVCdnController::getInstance()->queryCdnInterface(3))) {
        // The requests come before the two getters, which are read at once without waiting for a
        // signal, so the order matters.
        mixer->requestUserInfoAndStreamKey();
        mixer->requestServerList();
        mixer->requestBestServer();
        mixer->getServerList(servers);
        best = mixer->getBestServer();
    }
    // Entry 0 is the automatic choice and carries the best server's address. With servers A and B
    // the names are automatic, A, B and the addresses best, a, b, so index 2 means B in both
    // lists.
    mServerNames = QStringList{tr("LAB_SELECT_AUTOMATICALLY")};
    mServerUrls = QStringList{best.serverUrl};
    for (const KivMixerServerInfo& server : servers) {
        mServerNames << server.serverName;
        mServerUrls << server.serverUrl;
    }
    // The search gets the list with the automatic entry already in it, so the index it returns
    // fits the combo box without an offset.
    const int selected = mStore->getMixerServerNameIndex(mServerNames);
    ui->cbMixerServer->addItems(mServerNames);
    ui->cbMixerServer->setCurrentIndex(selected);
    ui->cbMixerFtlMode->setChecked(mStore->getMixerFtlMode());
}

// An automatic entry without address (the best-server request failed) keeps the stored server.
void DialogCdnMixerEdit::on_btnMixerConfirm_clicked()
{
    const int index = ui->cbMixerServer->currentIndex();
    // value() returns an empty string for an index out of range, such as the -1 of an empty combo
    // box, where operator[] would be invalid. The name is stored even if no address follows.
    mStore->updateMixerServerName(mServerNames.value(index));
    const QString address = mServerUrls.value(index);
    if (address.isEmpty())
        qWarning() << Q_FUNC_INFO << "Mixer named no server; the stored one stays";
    else
        mStore->updateCurrentCdnServerUrl(address);
    // Saved whether or not an address was found, since the mode doesn't depend on the server
    // choice.
    mStore->updateMixerFtlMode(ui->cbMixerFtlMode->isChecked());
    close();
}

void DialogCdnMixerEdit::on_btntMixerCancel_clicked()
{
    close();
}

// If the user agrees, the nested dialog closes this one and then calls the page set by
// initialMixerData. With a null page both dialogs would close and no account would be removed.
void DialogCdnMixerEdit::on_btnMixerLogout_clicked()
{
    DialogCdnLogout logout(nullptr);
    logout.setParentByEditMode(mMainPage, this);
    KivTestAnswers::exec(logout, "cdn-logout");
}

// A nested class defined here, so code that includes the header sees no widgets. It must be
// complete before the constructor creates it and the destructor deletes it.
class DialogCdnMixerVerifyCode::Form {
public:
    QWidget* widget = nullptr;
    QLabel* labelVerifyCode = nullptr;
    QPushButton* btnMixerCopyVerifyCode = nullptr;
    QPushButton* btnMixerConfirm = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnMixerVerifyCode");
        kit.dialog(dialog, "DialogCdnMixerVerifyCode", 480, 164);
        // The backgrounds are created before the other widgets, which would otherwise be hidden
        // behind them.
        kit.label(dialog, "labelContent", {0, 35, 480, 129}, nullptr, QStringLiteral("background-color: #292929;"));
        kit.label(dialog, "labelTitlebar", {0, 0, 480, 34}, nullptr, QStringLiteral("background-color: #1c1c1c;"));
        kit.label(dialog, "textTitle", {15, 4, 450, 26}, "LAB_MIXER_VERIFY_CODE", QStringLiteral("font-size: 14pt;"));
        kit.line(dialog, "labelSplitLine_1", {0, 34, 480, 1});
        kit.picture(dialog, "label", {18, 46, 48, 48}, QStringLiteral(":/images/component_pic_warning.png"));
        kit.label(dialog, "textWarningMessage", {80, 40, 385, 32}, "LAB_MIXER_INPUT_VERIFY_CODE")->setWordWrap(true);
        // Created without text; the code appears when setVerifyCode is called.
        labelVerifyCode = kit.label(dialog, "labelVerifyCode", {80, 72, 385, 38}, nullptr,
                                    QStringLiteral("font-size: 22pt; color: #e0e0e0;"));
        labelVerifyCode->setAlignment(Qt::AlignCenter);
        kit.line(dialog, "labelSplitLine_2", {0, 114, 480, 1});
        btnMixerCopyVerifyCode = kit.button(dialog, "btnMixerCopyVerifyCode", {254, 124, 100, 30}, "LAB_COPY");
        btnMixerConfirm = kit.button(dialog, "btnMixerConfirm", {364, 124, 100, 30}, "LAB_OK");
        // Placed last, over the strip and the title text, so that the mouse reaches this widget
        // when it is used as the title bar.
        widget = kit.widget(dialog, "widget", {0, 0, 480, 34});
    }
};

DialogCdnMixerVerifyCode::DialogCdnMixerVerifyCode(QWidget* parent)
    : KivDialog(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    mTitleBar = ui->widget;
    connect(ui->btnMixerCopyVerifyCode, &QPushButton::clicked, this,
            &DialogCdnMixerVerifyCode::on_btnMixerCopyVerifyCode_clicked);
    connect(ui->btnMixerConfirm, &QPushButton::clicked, this, &DialogCdnMixerVerifyCode::on_btnMixerConfirm_clicked);
}

DialogCdnMixerVerifyCode::~DialogCdnMixerVerifyCode()
{
    delete ui;
}

// Keeps the code in a member as well as in the label, so that Copy doesn't have to read it back
// from the display. Both must be set together, or the user would paste something other than what
// is shown.
void DialogCdnMixerVerifyCode::setVerifyCode(QString code)
{
    mCode = code;
    ui->labelVerifyCode->setText(code);
}

// Leaves the dialog open, so the code can still be read or copied again. Before setVerifyCode has
// run, this would put an empty text on the clipboard.
void DialogCdnMixerVerifyCode::on_btnMixerCopyVerifyCode_clicked()
{
    QGuiApplication::clipboard()->setText(mCode, QClipboard::Clipboard);
}

// Only closes the dialog. Nothing is checked or reported here, so whether the code was accepted
// has to be found out elsewhere.
void DialogCdnMixerVerifyCode::on_btnMixerConfirm_clicked()
{
    close();
}
