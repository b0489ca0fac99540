/*
 * Assembles the fixed-size modal shell of the library's dialogs in two steps. build creates the
 * panel, border widget and buttons as children of the dialog, which owns them, and returns plain
 * pointers to them. The caller adds its own widgets and then calls finish, which settles the
 * stacking order. OK has no handler here, so the dialog using the frame connects it.
 */
#include "library/LibraryDialogFrame.h"

#include "ui/KivDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* libraryButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* out = new QPushButton(parent);
    out->setObjectName(QLatin1String(name));
    out->setGeometry(geometry);
    out->setFocusPolicy(Qt::NoFocus);
    return out;
}

} // namespace

QLabel* LibraryDialogFrame::label(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* out = new QLabel(text, parent);
    out->setObjectName(QLatin1String(name));
    out->setGeometry(geometry);
    return out;
}

// formName is both the dialog's object name and the translation context of the Cancel and OK
// texts, so it has to match the context in the translation files.
LibraryDialogFrame LibraryDialogFrame::build(KivDialog* dialog, const char* formName, QSize size)
{
    LibraryDialogFrame frame;
    dialog->setObjectName(QLatin1String(formName));
    dialog->setFixedSize(size);
    dialog->setModal(true);
    dialog->setStyleSheet(QStringLiteral("QLabel{color:#a1a1a1;} QLineEdit{color:#ffffff; background-color:#1f1f1f; border:1px solid #3a3a3a;}"));
    frame.labelContent = label(dialog, "labelContent", QRect(QPoint(0, 0), size));
    frame.labelContent->setStyleSheet(QStringLiteral("background-color:#292929;"));
    frame.widget = new QWidget(dialog);
    frame.widget->setObjectName(QStringLiteral("widget"));
    frame.widget->setGeometry(QRect(QPoint(0, 0), size));
    frame.widget->setStyleSheet(QStringLiteral("QWidget#widget{border:3px solid #1c1c1c;}"));
    // Placed from the right and bottom edges: at 400 x 200, Cancel starts at x 170 and OK at x
    // 280, both at y 156.
    frame.btnCancel = libraryButton(dialog, "btnCancel", QRect(size.width() - 230, size.height() - 44, 100, 28));
    frame.btnCancel->setText(QCoreApplication::translate(formName, "LAB_CANCEL"));
    frame.btnOk = libraryButton(dialog, "btnOk", QRect(size.width() - 120, size.height() - 44, 100, 28));
    frame.btnOk->setText(QCoreApplication::translate(formName, "LAB_OK"));
    frame.btnCloseDialog = libraryButton(dialog, "btnCloseDialog", QRect(size.width() - 30, 8, 22, 22));
    const QString closeImage = QStringLiteral(":/images/component_btn_window_close_n.png");
    // Without its picture the button would be invisible: it then shows a cross.
    if (QFile::exists(closeImage))
        frame.btnCloseDialog->setStyleSheet(QStringLiteral("border:none; image:url(%1);").arg(closeImage));
    else
        frame.btnCloseDialog->setText(QStringLiteral("x"));
    QObject::connect(frame.btnCancel, &QPushButton::clicked, dialog, &QDialog::close);
    QObject::connect(frame.btnCloseDialog, &QPushButton::clicked, dialog, &QDialog::close);
    return frame;
}

void LibraryDialogFrame::finish(QWidget*& titleBar) const
{
    // Each lower() goes beneath all siblings, so the panel, lowered last, ends at the bottom with
    // the border widget just above it. Swapped, the panel would cover the border.
    widget->lower();
    labelContent->lower();
    titleBar = widget;
}
