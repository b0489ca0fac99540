#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <array>

class QFontMetrics;
class QPainter;

// The five figures of the status bar, their texts and pens, and how they are laid out right to
// left; shared by the painted status bar and its OpenGL twin, which differ in translation context.
class StatusbarFields {
public:
    // Painting order, from the right edge leftwards.
    enum Field { FRAME_RATE = 0, RAM, CPU, REMAINING_TIME, UPLOAD, FIELD_COUNT };

    explicit StatusbarFields(const char* context);
    // The application font at 13 pixels.
    static QFont defaultFont();

    // A negative value empties its field.
    void set(float uploadKbps, QColor uploadColour, int remainingMinutes, QColor remainingColour, float cpuPercent,
             QColor cpuColour, float ramPercent, QColor ramColour, float framesPerSecond, QColor fpsColour);
    QString text(Field field) const { return m_texts[field]; }
    QColor colour(Field field) const { return m_colours[field]; }

    // The widest text the field can show, which fixes its slot.
    QString referenceText(Field field) const;
    // Draws the non-empty fields in a width x height area; false, with the field's critical line
    // after caller, when one does not fit (nothing more is drawn). left, when given, gets the left
    // edge of the leftmost field drawn.
    bool paint(QPainter& painter, int width, int height, const QFontMetrics& metrics, const char* caller,
               int* left = nullptr) const;

private:
    QString uploadText(float kbps) const;
    QString remainingText(int minutes) const;
    QString tr(const char* key) const;

    const char* m_context;
    std::array<QString, FIELD_COUNT> m_texts;
    std::array<QColor, FIELD_COUNT> m_colours;
};
