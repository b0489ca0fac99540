#pragma once

// The placement editor's table of cases on a 1920 x 1080 canvas, run on every dialog that places
// a source: the film, picture, screen-capture and capture-device dialogs.
#include <QDialog>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace placement {

inline QSlider* slider(QDialog* dialog, const char* name)
{
    return dialog->findChild<QSlider*>(QLatin1String(name));
}

inline QLineEdit* box(QDialog* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

inline void click(QDialog* dialog, const char* name)
{
    dialog->findChild<QPushButton*>(QLatin1String(name))->click();
}

// Types into a number box and presses Return, as a user does.
inline void typeAndReturn(QLineEdit* box, const QString& text)
{
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A start, a user's action on the dialog, and the placement that results.
struct Case {
    const char* name;
    QRect start;
    QMargins crop;
    // The source's picture size as the engine reports it; invalid when unknown.
    QSize frame;
    std::function<void(QDialog*)> act;
    QRect result;
    // Crop and rotation buttons are on the film, picture and capture-device forms only.
    bool imageTab = false;
};

inline const Case kCases[] = {
    {"x to the far edge shrinks the width", {100, 100, 640, 360}, {}, {},
     [](QDialog* d) { slider(d, "sliderX")->setValue(1820); }, {1820, 100, 100, 360}},
    {"a wider source moves left", {1000, 100, 640, 360}, {}, {},
     [](QDialog* d) { slider(d, "sliderWidth")->setValue(1000); }, {920, 100, 1000, 360}},
    {"typed values are bounded by the canvas", {100, 100, 640, 360}, {}, {},
     [](QDialog* d) {
         typeAndReturn(box(d, "edX"), QStringLiteral("5000"));
         typeAndReturn(box(d, "edWidth"), QStringLiteral("50"));
     },
     {1820, 100, 100, 360}},
    {"a full-canvas source turned shrinks to fit", {0, 0, 1920, 1080}, {}, {},
     [](QDialog* d) { click(d, "btnRotateLeft"); }, {0, 0, 608, 1080}, true},
    {"a turned source at the right edge moves left", {1500, 0, 800, 450}, {}, {},
     [](QDialog* d) { click(d, "btnRotateRight"); }, {1470, 0, 450, 800}, true},
    {"rotation reset gives the default size in place", {1500, 20, 450, 800}, {}, {},
     [](QDialog* d) { click(d, "btnRotateReset"); }, {1500, 20, 640, 360}, true},
    {"crop reset shows the cut part at the same scale", {300, 0, 910, 540}, {100, 0, 0, 0}, {1920, 1080},
     [](QDialog* d) { click(d, "btnCropReset"); }, {250, 0, 960, 540}, true},
    {"crop reset past the right edge fills the width", {200, 0, 1720, 1080}, {100, 0, 100, 0}, {1920, 1080},
     [](QDialog* d) { click(d, "btnCropReset"); }, {0, 0, 1920, 1080}, true},
    {"crop reset of a source of unknown size keeps it", {300, 0, 910, 540}, {100, 0, 0, 0}, {},
     [](QDialog* d) { click(d, "btnCropReset"); }, {300, 0, 910, 540}, true},
};

// What a row leaves in the dialog: the working record's place and the controls that show it.
inline void expectResult(const Case& row, QDialog* dialog, QRect working)
{
    EXPECT_EQ(working, row.result);
    EXPECT_EQ(slider(dialog, "sliderX")->value(), qMin(row.result.x(), 1820));
    EXPECT_EQ(box(dialog, "edWidth")->text(), QString::number(row.result.width()));
}

} // namespace placement
