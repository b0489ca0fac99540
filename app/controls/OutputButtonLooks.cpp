/*
 * Turns a button and its running state, a tab image or a digit into a Qt style sheet. lookOf picks
 * a row of a fixed table, and the caller passes the row's stem to buttonStyle and its two texts to
 * the tooltip. Nothing is stored, so the calls can come in any order.
 */
#include "controls/OutputButtonLooks.h"

namespace OutputButtonLooks {

namespace {

struct Row {
    Button button;
    bool active;
    Look look;
};

const Row kLooks[] = {
    {Button::Record, true, {"rec_btn_fuction_stop", "LAB_TIP_STOP_RECORD", "Stop Recording"}},
    {Button::Record, false, {"rec_btn_fuction_rec", "LAB_TIP_RECORD", "Record"}},
    {Button::Stream, true, {"stream_btn_fuction_stop", "LAB_TIP_STOP_STREAM", "Stop Streaming"}},
    {Button::Stream, false, {"stream_btn_fuction_stream", "LAB_TIP_STREAM", "Stream"}},
};

const char* const kTooltipRule = "QToolTip {    color:#575757;    background-color:#ffffff;}";

} // namespace

Look lookOf(Button button, bool active)
{
    for (const Row& row : kLooks) {
        if (row.button == button && row.active == active)
            return row.look;
    }
    // A pair without a row gets the idle record look, so the order of the first two rows matters.
    return kLooks[1].look;
}

QString buttonStyle(const char* stem)
{
    const QString base = QStringLiteral(":/images/") + QLatin1String(stem);
    // The one argument replaces each %1. The later hover:!pressed rule wins over the plain hover
    // rule, so _m shows under the pointer and _c only while the button is pressed there.
    return QStringLiteral("QPushButton {background-image: url(%1_n.png);border:0px;}"
                          "QPushButton:hover{background-image: url(%1_c.png);}"
                          "QPushButton:hover:!pressed{background-image: url(%1_m.png);}"
                          "QPushButton:disabled{background-image: url(%1_d.png);}")
               .arg(base) +
           QLatin1String(kTooltipRule);
}

QString tabStyle(const char* image)
{
    return QStringLiteral("QPushButton {border:0px;background-image: url(:/images/%1);}").arg(QLatin1String(image)) +
           QLatin1String(kTooltipRule);
}

QString digitStyle(int digit)
{
    const int shown = digit >= 0 && digit <= 9 ? digit : 0;
    return QStringLiteral("background-image: url(:/images/rec_pic_remaining_%1.png);").arg(shown);
}

} // namespace OutputButtonLooks
