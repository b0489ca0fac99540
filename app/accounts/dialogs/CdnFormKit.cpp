/*
 * Builds the widgets of a form one by one, each with an object name and a fixed geometry, and no
 * layout. Every widget is created as a child of the parent passed in, which owns it; the returned
 * pointer is only borrowed. The plain label and button are the base for the picture, divider, link
 * and title caption, which add their own style. The colours come from one style sheet set on the
 * dialog, which its children inherit.
 */
#include "accounts/dialogs/CdnFormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// titleBar() derives the caption's height from this: 34 less 4 above and 4 below leaves 26.
constexpr int kTitleHeight = 34;
const char* const kDialogStyle = "QDialog { background-color: #292929; }"
                                 "QLabel { color: #a1a1a1; font-size: 12pt; }"
                                 "QLineEdit, QPlainTextEdit, QComboBox { background-color: #1c1c1c; color: #e0e0e0;"
                                 " border: 1px solid #3c3c3c; padding: 2px 6px; }"
                                 "QLineEdit:disabled { color: #6a6a6a; }"
                                 "QCheckBox { color: #a1a1a1; }"
                                 "QPushButton { background-color: #3c3c3c; color: #e0e0e0; border: 0px; }"
                                 "QPushButton:disabled { color: #6a6a6a; }"
                                 "QPushButton:hover { border: 1px solid #ff9900; }";

} // namespace

// Only the pointer is kept, so the context string must outlive the kit; a string literal does.
CdnFormKit::CdnFormKit(const char* context)
    : mContext(context)
{
}

// A key without a translation comes back unchanged and shows up as its own name in the form.
QString CdnFormKit::tr(const char* key) const
{
    return QCoreApplication::translate(mContext, key);
}

void CdnFormKit::dialog(QDialog* dialog, const char* name, int width, int height) const
{
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->resize(width, height);
    dialog->setStyleSheet(QLatin1String(kDialogStyle));
}

QWidget* CdnFormKit::widget(QWidget* parent, const char* name, const QRect& geometry, const QString& style) const
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    // Without a style of its own the widget follows the dialog's sheet.
    if (!style.isEmpty())
        widget->setStyleSheet(style);
    return widget;
}

QLabel* CdnFormKit::label(QWidget* parent, const char* name, const QRect& geometry, const char* key,
                          const QString& style) const
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    if (key)
        label->setText(tr(key));
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QLabel* CdnFormKit::picture(QWidget* parent, const char* name, const QRect& geometry, const QString& path) const
{
    // The local variable hides the method of the same name, hence this->.
    QLabel* label = this->label(parent, name, geometry);
    label->setPixmap(QPixmap(path));
    // The picture is stretched to the label's geometry without keeping its proportions, so the
    // geometry should have the picture's ratio.
    label->setScaledContents(true);
    return label;
}

QLabel* CdnFormKit::line(QWidget* parent, const char* name, const QRect& geometry) const
{
    return label(parent, name, geometry, nullptr, QStringLiteral("background-color: #3c3c3c;"));
}

QPushButton* CdnFormKit::button(QWidget* parent, const char* name, const QRect& geometry, const char* key) const
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // would then press one of them.
    button->setAutoDefault(false);
    button->setDefault(false);
    if (key)
        button->setText(tr(key));
    return button;
}

QPushButton* CdnFormKit::link(QWidget* parent, const char* name, const QRect& geometry, const QString& text) const
{
    // No key is passed because the text arrives ready for display and must not be translated a
    // second time.
    QPushButton* link = button(parent, name, geometry, nullptr);
    link->setText(text);
    link->setFlat(true);
    // A widget's own sheet wins over an inherited one whatever the selectors, so the dialog's
    // hover border does not appear on links.
    link->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 0px; color: #ff9900;"
                                       " font-size: 14pt; text-decoration: underline; text-align: right; }"));
    return link;
}

QLineEdit* CdnFormKit::edit(QWidget* parent, const char* name, const QRect& geometry, bool masked) const
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Masking changes only what is drawn; text() still returns the typed characters.
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QComboBox* CdnFormKit::combo(QWidget* parent, const char* name, const QRect& geometry) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(geometry);
    combo->setFocusPolicy(Qt::NoFocus);
    // A list view as pop-up, so that the combo's style rules for its items apply.
    combo->setView(new QListView(combo));
    return combo;
}

QCheckBox* CdnFormKit::check(QWidget* parent, const char* name, const QRect& geometry, const QString& text) const
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QWidget* CdnFormKit::titleBar(QWidget* parent, const char* name, const char* labelName, int width,
                              const char* key) const
{
    // The sheet has no selector, so it covers the caption inside the strip too. For a width of 526
    // the caption is 496 wide and starts at 15, leaving 15 on both sides.
    QWidget* bar = widget(parent, name, {0, 0, width, kTitleHeight}, QStringLiteral("background-color: #1c1c1c;"));
    label(bar, labelName, {15, 4, width - 30, kTitleHeight - 8}, key, QStringLiteral("color: #a1a1a1; font-size: 14pt;"));
    return bar;
}
