/*
 * Builds two fixed-size, read-only information tables out of plain labels at absolute positions.
 * Constant cell arrays hold texts and coordinates, and addInfoCell turns each entry into a child
 * label of the dialog, either a text or a thin coloured bar that serves as a table line. Each
 * setupUi first sizes and styles the dialog through prepareInfoDialog and then adds its cells; the
 * bitrate table also computes twelve value cells and lays a transparent widget on top. All of this
 * runs once in the constructors, and no device is asked for anything.
 */
#include "settings/DialogRD47InfoDialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// One label of an information table: its text (a translation key or a plain source text), place
// and alignment; an empty text is a table line.
struct InfoCell {
    // Must not be null, because addInfoCell reads the first character to tell a line from a text.
    // Plain texts such as "1280 X 720" go through the translation too and come back unchanged when
    // no entry matches.
    const char* text;
    int x, y, w, h;
    Qt::Alignment align;
};

// Alignment matters for text cells alone; table lines carry kInfoLeft just to fill the field.
constexpr Qt::Alignment kInfoCentre = Qt::AlignCenter;
constexpr Qt::Alignment kInfoLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Coordinates belong to a dialog of 607 by 323: the frame ends at 605 + 2 and 321 + 2. The row
// lines at 101, 153, 205 and 257 are 52 apart, and setupUi computes the value cells from the same
// pitch, so a change here has to be repeated there.
const InfoCell kRecordCells[] = {
    {"", 0, 0, 607, 2, kInfoLeft}, {"", 0, 321, 607, 2, kInfoLeft}, {"", 0, 0, 2, 323, kInfoLeft}, {"", 605, 0, 2, 323, kInfoLeft},
    {"", 10, 10, 587, 1, kInfoLeft}, {"", 10, 309, 587, 1, kInfoLeft}, {"", 10, 10, 1, 299, kInfoLeft}, {"", 597, 10, 1, 299, kInfoLeft},
    {"", 10, 41, 587, 1, kInfoLeft}, {"", 172, 70, 425, 1, kInfoLeft}, {"", 10, 101, 587, 1, kInfoLeft}, {"", 10, 153, 587, 1, kInfoLeft},
    {"", 10, 205, 587, 1, kInfoLeft}, {"", 10, 257, 587, 1, kInfoLeft}, {"", 172, 41, 1, 268, kInfoLeft}, {"", 312, 70, 1, 239, kInfoLeft},
    {"", 452, 70, 1, 239, kInfoLeft},
    {"LAB_BITRATE_MAPPING_DESCRIPTION", 25, 18, 557, 18, kInfoLeft},
    {"LAB_RESOLUTION", 10, 42, 162, 59, kInfoCentre}, {"LAB_TITLE_BITRATE_MAPPING", 172, 42, 425, 28, kInfoCentre},
    {"LAB_OPTIMAL", 172, 71, 140, 30, kInfoCentre}, {"LAB_GOOD", 312, 71, 140, 30, kInfoCentre}, {"LAB_NORMAL", 452, 71, 145, 30, kInfoCentre},
    {"1920 X 1080p", 10, 102, 162, 51, kInfoCentre}, {"1920 X 1080i", 10, 154, 162, 51, kInfoCentre},
    {"1280 X 720", 10, 206, 162, 51, kInfoCentre}, {"720 X 480", 10, 258, 162, 51, kInfoCentre},
};
// Bitrate over minutes per gigabyte, by row and level.
const char* const kRecordValues[4][3][2] = {
    {{"20 Mbps :", "LAB_6_8_MINUTE_GB"}, {"15 Mbps :", "LAB_9_1_MINUTE_GB"}, {"10 Mbps :", "LAB_13_7_MINUTE_GB"}},
    {{"15 Mbps :", "LAB_9_1_MINUTE_GB"}, {"12 Mbps :", "LAB_11_4_MINUTE_GB"}, {"8 Mbps :", "LAB_17_1_MINUTE_GB"}},
    {{"15 Mbps :", "LAB_9_1_MINUTE_GB"}, {"12 Mbps :", "LAB_11_4_MINUTE_GB"}, {"8 Mbps :", "LAB_17_1_MINUTE_GB"}},
    {{"8 Mbps :", "LAB_17_1_MINUTE_GB"}, {"6 Mbps :", "LAB_22_8_MINUTE_GB"}, {"4 Mbps :", "LAB_34_1_MINUTE_GB"}},
};

// Laid out for a dialog of 506 by 322. The grid ends at y = 243; the two note descriptions lie
// below it, the second ending at 285 + 32 = 317, just above the frame line at 320.
const InfoCell kHdcpCells[] = {
    {"", 0, 0, 506, 2, kInfoLeft}, {"", 0, 320, 506, 2, kInfoLeft}, {"", 0, 0, 2, 322, kInfoLeft}, {"", 504, 0, 2, 322, kInfoLeft},
    {"", 10, 10, 486, 1, kInfoLeft}, {"", 10, 243, 486, 1, kInfoLeft}, {"", 10, 10, 1, 233, kInfoLeft}, {"", 496, 10, 1, 233, kInfoLeft},
    {"", 170, 40, 326, 1, kInfoLeft}, {"", 10, 71, 486, 1, kInfoLeft}, {"", 10, 154, 486, 1, kInfoLeft}, {"", 170, 10, 1, 233, kInfoLeft},
    {"", 330, 40, 1, 203, kInfoLeft},
    {"LAB_SOFTWARE_SETTING", 170, 11, 326, 29, kInfoCentre}, {"LAB_SOURCE_CONTENT", 10, 11, 160, 60, kInfoCentre},
    {"LAB_HDCP_ON", 170, 41, 160, 30, kInfoCentre}, {"LAB_HDCP_OFF", 330, 41, 166, 30, kInfoCentre},
    {"LAB_PROTECTED", 15, 72, 150, 82, kInfoLeft}, {"LAB_UNPROTECTED", 15, 155, 150, 88, kInfoLeft},
    {"LAB_PREVIEW_X", 180, 80, 145, 18, kInfoLeft}, {"LAB_PASSTHROUGHT_O", 180, 100, 145, 18, kInfoLeft},
    {"LAB_PREVIEW_X", 340, 80, 150, 18, kInfoLeft}, {"LAB_PASSTHROUGHT_X", 340, 100, 150, 18, kInfoLeft},
    {"LAB_NOTE_1", 340, 118, 150, 16, kInfoLeft}, {"LAB_NOTE_2", 340, 134, 150, 16, kInfoLeft},
    {"LAB_PREVIEW_O", 180, 170, 145, 18, kInfoLeft}, {"LAB_PASSTHROUGHT_O", 180, 190, 145, 18, kInfoLeft},
    {"LAB_PREVIEW_O", 340, 170, 150, 18, kInfoLeft}, {"LAB_PASSTHROUGHT_O", 340, 190, 150, 18, kInfoLeft},
    {"LAB_NOTE_DESCRIPTION_1", 10, 248, 484, 32, kInfoLeft}, {"LAB_NOTE_DESCRIPTION_2", 10, 285, 484, 32, kInfoLeft},
};

// The dialog is the label's parent and deletes it. The label is returned so that a caller can
// replace its text.
QLabel* addInfoCell(QDialog* dialog, const InfoCell& cell, const char* context)
{
    auto* label = new QLabel(dialog);
    label->setGeometry(cell.x, cell.y, cell.w, cell.h);
    // A line needs its fill colour and nothing else, so it leaves before the text properties are
    // set.
    if (!*cell.text) {
        label->setStyleSheet(QStringLiteral("background-color:#474747"));
        return label;
    }
    label->setStyleSheet(QStringLiteral("color:rgb(161,161,161);"));
    label->setAlignment(cell.align);
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate(context, cell.text));
    return label;
}

// The name does double duty as object name and translation context, so it has to match the context
// used in the translation files.
void prepareInfoDialog(QDialog* dialog, const char* name, int width, int height)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(name));
    // The cells have absolute coordinates and would not follow a resize, hence the fixed size.
    dialog->setFixedSize(width, height);
    // A style sheet without a selector also reaches the child widgets: text labels take this
    // background, while line labels override it with their own.
    dialog->setStyleSheet(QStringLiteral("background-color:#1D1D1D"));
    dialog->setWindowTitle(QCoreApplication::translate(name, "Dialog"));
}

} // namespace

class Ui_DialogRD47RecordInfo {
public:
    void setupUi(QDialog* dialog)
    {
        const char* context = "DialogRD47RecordInfo";
        prepareInfoDialog(dialog, context, 607, 323);
        for (const InfoCell& cell : kRecordCells)
            addInfoCell(dialog, cell, context);
        // Left edge and width of each level's column. The last is 145 wide, so that it ends at 452
        // + 145 = 597, the inner right line.
        const int columns[3][2] = {{172, 140}, {312, 140}, {452, 145}};
        for (int row = 0; row < 4; ++row) {
            for (int level = 0; level < 3; ++level) {
                // The bitrate is shown as it stands and just the second line is translated. Row 0,
                // level 0 gives "20 Mbps :" above the text for LAB_6_8_MINUTE_GB.
                const QString text = QString::fromLatin1(kRecordValues[row][level][0]) + QLatin1Char('\n')
                                     + QCoreApplication::translate(context, kRecordValues[row][level][1]);
                // The "-" is a placeholder: an empty text would make addInfoCell draw a bar
                // instead. Row 2 lands at 102 + 52 * 2 = 206, level with the "1280 X 720" cell.
                auto* label = addInfoCell(dialog, {"-", columns[level][0], 102 + 52 * row, columns[level][1], 51, kInfoCentre}, context);
                label->setText(text);
            }
        }
        // Covers the whole dialog, above every label.
        cover = new QWidget(dialog);
        cover->setObjectName(QStringLiteral("widget"));
        cover->setGeometry(0, 0, 607, 323);
        // Without this the cover would inherit the dialog's dark background and hide the table.
        cover->setStyleSheet(QStringLiteral("background:transparent;"));
        cover->raise();
    }
    QWidget* cover = nullptr;
};

class Ui_DialogRD47HdcpInfo {
public:
    void setupUi(QDialog* dialog)
    {
        const char* context = "DialogRD47HdcpInfo";
        prepareInfoDialog(dialog, context, 506, 322);
        for (const InfoCell& cell : kHdcpCells)
            addInfoCell(dialog, cell, context);
    }
};

DialogRD47RecordInfo::DialogRD47RecordInfo(QWidget* parent)
    : DialogInfoMessage(parent)
    , ui(std::make_unique<Ui_DialogRD47RecordInfo>())
{
    ui->setupUi(this);
}

// Defined here, where the Ui class is complete; the header merely forward-declares it, and
// unique_ptr needs the full type to delete it.
DialogRD47RecordInfo::~DialogRD47RecordInfo() = default;

DialogRD47HdcpInfo::DialogRD47HdcpInfo(QWidget* parent)
    : DialogInfoMessage(parent)
    , ui(std::make_unique<Ui_DialogRD47HdcpInfo>())
{
    ui->setupUi(this);
}

DialogRD47HdcpInfo::~DialogRD47HdcpInfo() = default;
