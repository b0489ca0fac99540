#include "ui/KivMessageDialog.h"

#include "ui/KivFontFit.h"
#include "ui_KivMessageDialog.h"

#include <QPixmap>

KivMessageDialog::KivMessageDialog(KIV_MESSAGE_TYPE type, QString title, QString text,
                                   QString firstButtonText, QString secondButtonText, QWidget* parent)
    : KivDialog(parent)
    , ui(new Ui::KivMessageDialog)
{
    ui->setupUi(this);
    KivFontFit::apply(this);
    // The buttons take no focus, so Return reaches the dialog, which presses its default.
    ui->btnOk->setDefault(true);
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    ui->labelTitle->setText(title);
    ui->labelDescription->setText(text);
    ui->btnOk->setText(firstButtonText);
    ui->btnCancel->setText(secondButtonText);
    setIconType(type);
}

KivMessageDialog::~KivMessageDialog()
{
    delete ui;
}

void KivMessageDialog::setIconType(KIV_MESSAGE_TYPE type)
{
    switch (type) {
    case KIV_MESSAGE_INFO:
        ui->labelIcon->setPixmap(QPixmap(QStringLiteral(":/images/component_pic_info.png")));
        ui->btnCancel->hide();
        break;
    case KIV_MESSAGE_DONE:
        ui->labelIcon->setPixmap(QPixmap(QStringLiteral(":/images/component_pic_done.png")));
        ui->btnCancel->hide();
        break;
    case KIV_MESSAGE_WARNING:
    case KIV_MESSAGE_ERROR:
        ui->btnCancel->hide();
        break;
    case KIV_MESSAGE_QUESTION: {
        // The text takes the icon's place and keeps its own right edge.
        const QRect description = ui->labelDescription->geometry();
        const int iconX = ui->labelIcon->x();
        ui->labelIcon->hide();
        ui->labelDescription->setFixedWidth(description.right() - iconX + 1);
        ui->labelDescription->move(iconX, description.y());
        break;
    }
    }
}
