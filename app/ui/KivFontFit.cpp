#include "ui/KivFontFit.h"

#include <QRegularExpression>
#include <QWidget>

namespace KivFontFit {

QString pointsToPixels(const QString& styleOrHtml)
{
    static const QRegularExpression points(QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*pt\\b"));
    QString result = styleOrHtml;
    return result.replace(points, QStringLiteral("\\1px"));
}

namespace {

void fitOne(QWidget* widget)
{
    const QString style = widget->styleSheet();
    if (style.contains(QLatin1String("pt")))
        widget->setStyleSheet(pointsToPixels(style));
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().pointSize() <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(font.pointSize());
    widget->setFont(font);
}

} // namespace

void apply(QWidget* root)
{
    if (!root)
        return;
    fitOne(root);
    const QList<QWidget*> children = root->findChildren<QWidget*>();
    for (QWidget* child : children)
        fitOne(child);
}

} // namespace KivFontFit
