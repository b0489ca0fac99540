#include "perftest/WidgetTestPhase3.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

WidgetTestPhase3::WidgetTestPhase3(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
{
    setObjectName(QStringLiteral("WidgetTestPhase3"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(480, 200);
    setStyleSheet(QStringLiteral("QWidget#WidgetTestPhase3 { background-color: #292929; }"
                                 "QLabel { color: #a1a1a1; }"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("LAB_19_P3_01"), this);
    title->setObjectName(QStringLiteral("labelTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16pt;"));
    auto* busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("progressBar"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    auto* text = new QLabel(tr("LAB_19_P3_02"), this);
    text->setObjectName(QStringLiteral("labelText"));
    text->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(busy);
    layout->addWidget(text);
}
