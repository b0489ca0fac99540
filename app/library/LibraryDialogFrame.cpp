#include "library/LibraryDialogFrame.h"

#include "ui/KivDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LibraryDialogFrame LibraryDialogFrame::build(KivDialog* dialog, QWidget*& titleBar)
{
    LibraryDialogFrame frame;
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setModal(true);
    dialog->setStyleSheet(QStringLiteral("background-color:#292929;color:#A1A1A1;"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 10);
    titleBar = new QWidget(dialog);
    titleBar->setObjectName(QStringLiteral("widgetTitlebar"));
    titleBar->setStyleSheet(QStringLiteral("background-color:#1D1D1D;"));
    auto* titleRow = new QHBoxLayout(titleBar);
    frame.title = new QLabel(titleBar);
    frame.title->setObjectName(QStringLiteral("labelTitle"));
    titleRow->addWidget(frame.title, 1);
    auto* close = new QPushButton(QStringLiteral("x"), titleBar);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(close);
    column->addWidget(titleBar);
    frame.content = new QVBoxLayout();
    frame.content->setContentsMargins(20, 10, 20, 10);
    column->addLayout(frame.content);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QObject::tr("LAB_CANCEL"), dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    frame.ok = new QPushButton(QObject::tr("LAB_OK"), dialog);
    frame.ok->setObjectName(QStringLiteral("btnOk"));
    buttons->addWidget(cancel);
    buttons->addWidget(frame.ok);
    buttons->addSpacing(20);
    column->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::close);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    dialog->resize(480, 170);
    return frame;
}
