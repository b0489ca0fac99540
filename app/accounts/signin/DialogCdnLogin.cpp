/*
 * Draws a small fixed-size waiting box by hand and funnels the ways a user can end it through
 * reject(). That override counts the cancel, emits canceled() and then lets the base class close
 * the dialog. The count is shared by all instances, so it outlives each box.
 */
#include "accounts/signin/DialogCdnLogin.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kLoginWidth = 526;
constexpr int kLoginHeight = 171;
constexpr int kLoginTitleHeight = 34;
constexpr int kLoginButtonRowTop = 122;

} // namespace

DialogCdnLogin::DialogCdnLogin(QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogCdnLogin"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(kLoginWidth, kLoginHeight);
    // The selector matches by object name, so it depends on the name set above and leaves child
    // widgets unstyled.
    setStyleSheet(QStringLiteral("QDialog#DialogCdnLogin { background-color: black; }"));

    // Creation order is stacking order: the panels precede the text and lines drawn over them.
    // This one starts at 35 and is 171 - 34 - 1 = 136 high, reaching the bottom edge.
    label("labelContent", {0, kLoginTitleHeight + 1, kLoginWidth, kLoginHeight - kLoginTitleHeight - 1}, "background-color: #1e1e1e;");
    label("labelSplitLine_2", {0, kLoginButtonRowTop, kLoginWidth, 1}, "background-color: #3c3c3c;");
    label("lblTitle", {0, 0, kLoginWidth, kLoginTitleHeight}, "background-color: #2a2a2a;");
    QLabel* title = label("textTitle", {16, 0, kLoginWidth - 32, kLoginTitleHeight}, "color: #a0a0a0; font-size: 14pt;");
    title->setText(tr("LAB_STREAM_LOGIN"));
    label("labelSplitLine_1", {0, kLoginTitleHeight, kLoginWidth, 1}, "background-color: #3c3c3c;");

    auto* cancel = new QPushButton(tr("LAB_CANCEL"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->setGeometry(kLoginWidth - 116, kLoginButtonRowTop + 12, 100, 30);

    auto* busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("progressBar"));
    // Equal minimum and maximum make Qt show a moving busy bar instead of a percentage.
    busy->setRange(0, 0);
    busy->setValue(0);
    busy->setTextVisible(false);
    busy->setGeometry(40, 66, kLoginWidth - 80, 14);
    busy->setStyleSheet(QStringLiteral("QProgressBar { background: #2a2a2a; border: 1px solid #3c3c3c; }"
                                       "QProgressBar::chunk { background-color: #f08c00; }"));

    auto* handle = new QWidget(this);
    handle->setObjectName(QStringLiteral("widget"));
    handle->setGeometry(0, 0, kLoginWidth, kLoginTitleHeight);
    handle->setAttribute(Qt::WA_TranslucentBackground);
    mTitleBar = handle;

    connect(cancel, &QPushButton::clicked, this, &DialogCdnLogin::reject);
}

// Cancel, Escape and the window's close all end the sign-in: the client's cancel handler runs
// before the dialog closes.
namespace {
// Never reset, so compare two readings: 3 before a sign-in and 4 after it means the user
// cancelled, while 3 both times means it ended otherwise.
int gCancels = 0;
} // namespace

int DialogCdnLogin::cancelCount()
{
    return gCancels;
}

void DialogCdnLogin::reject()
{
    // Counted before the signal, so a connected handler already reads the new value. A reject()
    // called from code counts as a cancel too.
    ++gCancels;
    Q_EMIT canceled();
    KivDialog::reject();
}

QLabel* DialogCdnLogin::label(const char* name, const QRect& geometry, const QString& style)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(style);
    return label;
}
