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

namespace {

bool breaksAnywhere(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

} // namespace

QString keepWordsWhole(const QString& caption)
{
    // U+2060 WORD JOINER: no line break beside it, and nothing drawn.
    const QChar joiner(0x2060);
    QString out;
    out.reserve(caption.size() * 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (i > 0 && !c.isSpace() && !caption.at(i - 1).isSpace() && (breaksAnywhere(c) || breaksAnywhere(caption.at(i - 1))))
            out.append(joiner);
        out.append(c);
    }
    return out;
}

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
