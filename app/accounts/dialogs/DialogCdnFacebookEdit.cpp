/*
 * Edits the title, description and privacy of a Facebook live video and reports the result by
 * signals. The caller fills the form through the setters and listens to updateStreamingInfo and
 * logout. Of the three buttons connected here only Cancel closes the dialog; after OK or sign-out
 * it stays open until the listener closes it. Two counter labels follow the text fields through
 * their textChanged signals, which are connected in the constructor, before a setter can run.
 */
#include "accounts/dialogs/DialogCdnFacebookEdit.h"

#include "accounts/dialogs/CdnFormKit.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Ui {

class DialogCdnFacebookEdit {
public:
    QLabel* labelFacebookUserName = nullptr;
    QPushButton* btnFacebookLogout = nullptr;
    QLineEdit* edFacebookTitle = nullptr;
    QLabel* labelFacebookTitleLength = nullptr;
    QPlainTextEdit* edFacebookDescribe = nullptr;
    QLabel* labelFacebookDescLength = nullptr;
    QComboBox* cbFacebookPrivacy = nullptr;
    QPushButton* btnFacebookConfirm = nullptr;
    QPushButton* btnFacebookCancel = nullptr;

    void setupUi(QDialog* dialog)
    {
        const CdnFormKit kit("DialogCdnFacebookEdit");
        kit.dialog(dialog, "DialogCdnFacebookEdit", 526, 685);
        kit.titleBar(dialog, "widgetTitlebar", "label_12", 526, "LAB_EDIT_STREAM_PROFILE");
        kit.button(dialog, "btnFacebookTabGeneral", {16, 44, 120, 30}, "LAB_GENERAL");
        QWidget* page = kit.widget(dialog, "widgetFacebookGeneral", {0, 80, 526, 540});
        kit.label(page, "label", {30, 10, 300, 24}, "LAB_STREAM_PLATFORM");
        kit.picture(page, "label_2", {30, 40, 120, 60}, QStringLiteral(":/images/platform_btn_facebook_select_n.png"));
        kit.label(page, "label_3", {30, 116, 300, 24}, "LAB_STREAM_ACCOUNT");
        labelFacebookUserName = kit.label(page, "labelFacebookUserName", {30, 146, 340, 30});
        btnFacebookLogout = kit.button(page, "btnFacebookLogout", {386, 146, 110, 30}, "LAB_STREAM_LOGOUT");
        kit.label(page, "label_4", {30, 192, 300, 24}, "LAB_TITLE");
        edFacebookTitle = kit.edit(page, "edFacebookTitle", {30, 220, 466, 32});
        // The starting text fits the empty field, for which no textChanged signal has been sent
        // yet. The description counter below starts the same way.
        labelFacebookTitleLength = kit.label(page, "labelFacebookTitleLength", {376, 254, 120, 20}, "(0/100)");
        labelFacebookTitleLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        kit.label(page, "label_6", {30, 280, 300, 24}, "LAB_DESCRIPTION");
        // Built directly instead of through the kit, so its object name and geometry have to be
        // set here.
        edFacebookDescribe = new QPlainTextEdit(page);
        edFacebookDescribe->setObjectName(QStringLiteral("edFacebookDescribe"));
        edFacebookDescribe->setGeometry(30, 308, 466, 120);
        labelFacebookDescLength = kit.label(page, "labelFacebookDescLength", {376, 430, 120, 20}, "(0/3000)");
        labelFacebookDescLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        kit.label(page, "label_8", {30, 456, 300, 24}, "LAB_PRICACY");
        cbFacebookPrivacy = kit.combo(page, "cbFacebookPrivacy", {30, 484, 466, 32});
        // The order of these entries is a contract: the position is the number that OK emits and
        // setPrivacy takes. Choosing the third entry emits 2, so moving or inserting an entry
        // changes what listeners receive.
        cbFacebookPrivacy->addItems({QCoreApplication::translate("DialogCdnFacebookEdit", "LAB_PUBLIC"),
                                     QCoreApplication::translate("DialogCdnFacebookEdit", "LAB_FRIENDS"),
                                     QCoreApplication::translate("DialogCdnFacebookEdit", "LAB_ONLY_ME")});
        QWidget* bar = kit.widget(dialog, "widgetConfirmCancel", {0, 625, 526, 60});
        btnFacebookCancel = kit.button(bar, "btnFacebookCancel", {290, 14, 100, 30}, "LAB_CANCEL");
        btnFacebookConfirm = kit.button(bar, "btnFacebookConfirm", {400, 14, 100, 30}, "LAB_OK");
    }
};

} // namespace Ui

DialogCdnFacebookEdit::DialogCdnFacebookEdit(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCdnFacebookEdit)
{
    ui->setupUi(this);
    // The values are read at the moment of the click and sent unchecked, empty texts included.
    connect(ui->btnFacebookConfirm, &QPushButton::clicked, this, [this] {
        Q_EMIT updateStreamingInfo(ui->edFacebookTitle->text(), ui->edFacebookDescribe->toPlainText(),
                                   ui->cbFacebookPrivacy->currentIndex());
    });
    connect(ui->btnFacebookCancel, &QPushButton::clicked, this, &QDialog::close);
    // Signal to signal: the click is passed on as logout, and this class does nothing else about
    // it.
    connect(ui->btnFacebookLogout, &QPushButton::clicked, this, &DialogCdnFacebookEdit::logout);
    connect(ui->edFacebookTitle, &QLineEdit::textChanged, this,
            [this](const QString& text) { updateTitleLength(int(text.size())); });
    // QPlainTextEdit's textChanged carries no text, unlike QLineEdit's, so the whole description
    // is fetched again at each change to count it.
    connect(ui->edFacebookDescribe, &QPlainTextEdit::textChanged, this,
            [this] { updateDescriptionLength(int(ui->edFacebookDescribe->toPlainText().size())); });
}

DialogCdnFacebookEdit::~DialogCdnFacebookEdit()
{
    delete ui;
}

void DialogCdnFacebookEdit::setUserName(const QString& name)
{
    ui->labelFacebookUserName->setText(name);
}

// setText emits textChanged only when the text really changes. The direct call sets the counter in
// the other case too, and repeats the same figure otherwise.
void DialogCdnFacebookEdit::setTitle(const QString& title)
{
    ui->edFacebookTitle->setText(title);
    updateTitleLength(int(title.size()));
}

// Needs no counter call of its own, because setPlainText emits textChanged and the connected
// lambda does the counting.
void DialogCdnFacebookEdit::setDescription(const QString& description)
{
    ui->edFacebookDescribe->setPlainText(description);
}

// An index outside the three entries leaves nothing selected. The combo box then reports -1, and
// OK would emit that number.
void DialogCdnFacebookEdit::setPrivacy(int index)
{
    ui->cbFacebookPrivacy->setCurrentIndex(index);
}

// Counts in UTF-16 units; the figures are what the user is shown, not limits.
void DialogCdnFacebookEdit::updateTitleLength(int count)
{
    // The title "Live" gives "(4/100)". A character outside the basic Unicode plane, such as most
    // emoji, adds two.
    ui->labelFacebookTitleLength->setText(QStringLiteral("(%1/100)").arg(count));
}

void DialogCdnFacebookEdit::updateDescriptionLength(int count)
{
    ui->labelFacebookDescLength->setText(QStringLiteral("(%1/3000)").arg(count));
}
