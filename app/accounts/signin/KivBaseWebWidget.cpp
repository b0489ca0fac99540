#include "accounts/signin/KivBaseWebWidget.h"

#include "ui/KivWebContent.h"
#include "ui/KivWebModule.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QColor kWebStripColor(0x44, 0x44, 0x44);
const QColor kWebFilledColor(0xf6, 0x92, 0x1d);

QFrame* webLine(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setStyleSheet(QStringLiteral("background-color:#474747;"));
    return frame;
}

QLabel* webLabel(QWidget* parent, const char* name, const QString& text, const QString& style)
{
    auto* out = new QLabel(text, parent);
    out->setObjectName(QLatin1String(name));
    out->setStyleSheet(style);
    out->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return out;
}

} // namespace

KivBaseWebWidget::KivBaseWebWidget(QWidget* parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KivBaseWebWidget"));
    setWindowModality(Qt::ApplicationModal);
    resize(720, 800);
    setStyleSheet(QStringLiteral("color:#a1a1a1; font-size:14pt; background-color:#292929; margin:0; padding:0; border:0;"));
    m_widgetProgress = new QWidget(this);
    m_widgetProgress->setObjectName(QStringLiteral("widgetProgress"));
    m_widgetProgress->setFixedHeight(2);
    m_widgetProgress->installEventFilter(this);
    m_labelTitle = webLabel(this, "labelTitle", tr("LAB_WEB_TITLE"), QStringLiteral("font-size:18pt; margin:4px;"));
    m_lineTop = webLine(this, "lineTop");
    // Stands where the view goes until the first load makes it.
    m_viewPlace = new QWidget(this);
    m_viewPlace->setObjectName(QStringLiteral("webContentPlace"));
    m_labelStatusBar = webLabel(this, "labelStatusBar", tr("LAB_WEB_STATUS"), QStringLiteral("margin:8px;"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : {m_widgetProgress, static_cast<QWidget*>(m_labelTitle), static_cast<QWidget*>(m_lineTop),
                            m_viewPlace, static_cast<QWidget*>(webLine(this, "lineBottom")), static_cast<QWidget*>(m_labelStatusBar)})
        m_layout->addWidget(widget);
    m_layout->setStretchFactor(m_viewPlace, 1);
    auto* titlebar = new QWidget(this);
    titlebar->setObjectName(QStringLiteral("widgetTitlebar"));
    titlebar->setGeometry(0, 0, 720, 25);
    titlebar->setStyleSheet(QStringLiteral("background-color:#1c1c1c;"));
    titlebar->raise();
    m_labelTitle->hide();
    m_labelStatusBar->hide();
    setWindowTitle(QString());
    update();
}

KivBaseWebWidget::~KivBaseWebWidget() = default;

QWidget* KivBaseWebWidget::webContentView() const
{
    return m_view ? m_view->widget() : nullptr;
}

KivWebContent* KivBaseWebWidget::view()
{
    if (m_view)
        return m_view;
    m_view = KivWebModule::createContent(this);
    if (!m_view)
        return nullptr;
    QWidget* page = m_view->widget();
    page->setObjectName(QStringLiteral("webContentView"));
    m_view->onLoadProgress([this](int value) { setProgress(value); });
    m_view->onUrlChanged([this](const QUrl& url) { Q_EMIT urlChanged(url); });
    m_layout->replaceWidget(m_viewPlace, page);
    m_layout->setStretchFactor(page, 1);
    delete m_viewPlace;
    m_viewPlace = nullptr;
    return m_view;
}

void KivBaseWebWidget::loadUrl(const QUrl& url)
{
    // A sign-in address can carry a code in its query.
    qInfo() << "void KivBaseWebWidget::loadUrl(const QUrl &)" << "Prepare to load url: "
            << url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (KivWebContent* page = view())
        page->load(url);
}

// On a profile of this dialog's own: the default profile is shared with the application's other
// web views, whose cookies must stay.
void KivBaseWebWidget::setNoCookies()
{
    if (KivWebContent* page = view())
        page->usePrivateProfile();
}

void KivBaseWebWidget::setStatusBarText(const QString& text)
{
    m_labelStatusBar->setText(text);
}

void KivBaseWebWidget::setProgress(int value)
{
    m_progress = value;
    m_widgetProgress->update();
    update();
}

void KivBaseWebWidget::setTitleText(const QString& text)
{
    m_labelTitle->setText(text);
}

bool KivBaseWebWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widgetProgress && event->type() == QEvent::Paint) {
        paintProgress(m_widgetProgress);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void KivBaseWebWidget::paintProgress(QWidget* strip)
{
    QPainter painter(strip);
    const QRect whole = strip->rect();
    painter.fillRect(whole, kWebStripColor);
    const int filled = int(whole.width() * (m_progress / 100.0));
    if (filled > 0)
        painter.fillRect(QRect(whole.left(), whole.top(), filled, whole.height()), kWebFilledColor);
}
