#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

class QFrame;
class QPushButton;

// Looks shared by the performance test's screens and panels.
namespace SystemTestLooks {

inline const QColor kGreen{43, 209, 0};
inline const QColor kOrange{229, 118, 9};
inline const QColor kRed{198, 33, 30};

// The grade colour of a total score: green from 70, orange from 45, red below.
QColor colourForTotal(int total);

QString darkButtonStyle();
QString startButtonStyle();
const QString& readyIcon();

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& style = {});
QPushButton* button(QWidget* parent, const char* name, const QRect& geometry, const QString& style);
QFrame* line(QWidget* parent, const char* name, const QRect& geometry);
// A label showing a resource picture as its background.
QLabel* imageLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& image);

} // namespace SystemTestLooks
