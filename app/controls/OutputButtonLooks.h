#pragma once

#include <QString>

// The looks of the record and stream buttons and of the two panel tabs: style sheets over the
// image sets of the resources, with the tooltip to show in each state.
namespace OutputButtonLooks {

enum class Button { Record, Stream };

struct Look {
    const char* stem;
    const char* tooltip;
    const char* english;
};

// The look of the button while its output runs (active) or not.
Look lookOf(Button button, bool active);
// The button's whole style sheet over the image set named stem (_n, _m, _c and _d images).
QString buttonStyle(const char* stem);
// A tab's style sheet with its one image (for example "mainpage_tab_rec_c.png").
QString tabStyle(const char* image);
// The stylesheet of a digit image of a run-time display; a value outside 0 to 9 shows 0.
QString digitStyle(int digit);

} // namespace OutputButtonLooks
