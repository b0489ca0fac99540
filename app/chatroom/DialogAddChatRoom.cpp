/*
 * Edits one chat-room record, mSource, and hands it to a ChatRoomSourceTarget. The constructor
 * builds the form and then connects it; setupSource() or editSource() must follow to set the
 * target and fill the record, which initUI() copies into the widgets. Slider moves and typed
 * numbers write the record and pass it on at once through apply(), while title and theme changes
 * wait in mSource for the next apply() or for OK. Cancelling an edit hands the target the backup
 * taken at the start.
 */
#include "chatroom/DialogAddChatRoom.h"

#include "chatroom/ChatRoomSourceTarget.h"
#include "chatroom/WidgetRestreamThemeList.h"
#include "models/ChatRoomThemes.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>

namespace {

// One row of the Position page: its place on the page, its slider's range and its record field.
struct RowSpec {
    const char* label;
    // Marked for translation in the DialogAddChatRoom context here and translated by tr() when the
    // page is built.
    const char* text;
    const char* slider;
    const char* field;
    const char* unit;
    int y;
    int minimum;
    int maximum;
    // A pointer to member lets the same handlers read and write whichever int of the record the
    // row stands for.
    int AVSource::*value;
    const char* name;
    const char* log;
};

// In the order initUI fills them: X, Y, width, height.
const RowSpec kRows[] = {
    {"label_7", QT_TRANSLATE_NOOP("DialogAddChatRoom", "LAB_LEFT"), "sliderX", "edX", "label_11", 145, 0, 1920,
     &AVSource::x, "X", "Pos X: "},
    {"label_8", QT_TRANSLATE_NOOP("DialogAddChatRoom", "LAB_TOP"), "sliderY", "edY", "label_12", 187, 0, 1080,
     &AVSource::y, "Y", "Pos Y: "},
    {"label_5", QT_TRANSLATE_NOOP("DialogAddChatRoom", "LAB_WIDTH"), "sliderWidth", "edWidth", "label_9", 61, 100,
     1920, &AVSource::width, "Width", "Width: "},
    {"label_6", QT_TRANSLATE_NOOP("DialogAddChatRoom", "LAB_HEIGHT"), "sliderHeight", "edHeight", "label_10", 103,
     100, 1080, &AVSource::height, "Height", "Height: "},
};

// Matched to kRows by index, so both tables need the same length and order: 0 and 0 for the
// position, then the preview's width and height.
const int kStartValues[] = {0, 0, DialogAddChatRoom::kPreviewWidth, DialogAddChatRoom::kPreviewHeight};

QWidget* child(QWidget* parent, const char* name, QRect place)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace

DialogAddChatRoom::DialogAddChatRoom(QWidget* parent)
    : KivDialog(parent)
{
    // setupSource() leaves the type alone, so a new record keeps the one set here; editSource()
    // overwrites it with the edited record's.
    mSource.type = AVSource::CHAT_ROOM;
    mSource.chatRoomThemeIndex = 0;
    // Has to come before everything below: it creates the widgets and fills mRows, which
    // connectHandlers() loops over.
    buildForm();
    mTitle->setText(QStringLiteral("chatroom"));
    // The handlers are not connected yet, so these values change the widgets only and leave
    // mSource untouched.
    for (int i = 0; i < mRows.size(); ++i) {
        mRows[i].slider->setValue(kStartValues[i]);
        mRows[i].field->setText(QString::number(kStartValues[i]));
    }
    mPreview.setWindowFlags(Qt::FramelessWindowHint);
    mPreview.setFixedSize(kPreviewWidth, kPreviewHeight);
    mPreview.move(previewPlace());
    mPreview.hide();
    connectHandlers();
    mPreview.setPixmap(QPixmap(ChatRoom::themePreview(0)));
}

void DialogAddChatRoom::buildForm()
{
    setObjectName(QStringLiteral("DialogAddChatRoom"));
    resize(526, 669);
    // The rules with # select by object name, so renaming the dialog, the title bar or its label
    // would lose their style.
    setStyleSheet(QStringLiteral("#DialogAddChatRoom { background: #151515; } QLabel { color: #a0a0a0; }"
                                 "#widgetTitlebar { background: #1c1c1c; } #textDialogTitle { font-size: 14pt; }"
                                 "QTabBar::tab { min-width: 104px; min-height: 32px; }"
                                 "QScrollBar:vertical { width: 4px; }"));
    mTitleBar = child(this, "widgetTitlebar", QRect(3, 3, 520, 34));
    auto* title = new QLabel(tr("LAB_ADD_CHAT_ROOM"), mTitleBar);
    title->setObjectName(QStringLiteral("textDialogTitle"));
    title->setGeometry(4, 4, 511, 26);
    child(this, "widget_3", QRect(3, 35, 520, 2));
    QWidget* titleRow = child(this, "widget_2", QRect(3, 39, 520, 144));
    auto* titleLabel = new QLabel(tr("LAB_TITLE"), titleRow);
    titleLabel->setObjectName(QStringLiteral("label"));
    titleLabel->setGeometry(16, 18, 342, 18);
    mTitle = new QLineEdit(titleRow);
    mTitle->setObjectName(QStringLiteral("edTitle"));
    mTitle->setGeometry(16, 40, 342, 20);
    // The tabs start at y 120 although the title row reaches down to 183 (39 + 144). Created
    // later, they lie on top of it; the title field ends at 99, so it stays visible.
    mTabs = new QTabWidget(this);
    mTabs->setObjectName(QStringLiteral("tabWidget"));
    mTabs->setDocumentMode(true);
    mTabs->setGeometry(3, 120, 520, 484);
    // Both pages are made without a parent; addTab() gives them to the tab widget, which then owns
    // them.
    auto* position = new QWidget;
    position->setObjectName(QStringLiteral("tab"));
    auto* style = new QWidget;
    style->setObjectName(QStringLiteral("tabStyle"));
    // The order of the two addTab() calls matters: onTabChanged() takes index 0 for the position
    // page and hides the preview there.
    mTabs->addTab(position, tr("LAB_ADJUST_POSITION"));
    mTabs->addTab(style, tr("LAB_SOURCE_CHATROOM_STYLE"));
    buildPositionPage(position);
    buildStylePage(style);
    QWidget* buttons = child(this, "widget_4", QRect(3, 604, 520, 62));
    mCancel = new QPushButton(tr("LAB_CANCEL"), buttons);
    mCancel->setObjectName(QStringLiteral("btnCancel"));
    mCancel->setGeometry(260, 20, 120, 25);
    mCancel->setFocusPolicy(Qt::NoFocus);
    mOk = new QPushButton(tr("LAB_OK"), buttons);
    mOk->setObjectName(QStringLiteral("btnOk"));
    mOk->setGeometry(389, 20, 120, 25);
    mOk->setFocusPolicy(Qt::NoFocus);
    mTitle->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void DialogAddChatRoom::buildPositionPage(QWidget* page)
{
    // The y values place the rows, not the order of the table: width (61) and height (103) appear
    // above X (145) and Y (187).
    for (const RowSpec& spec : kRows) {
        auto* label = new QLabel(tr(spec.text), page);
        label->setObjectName(QLatin1String(spec.label));
        label->setGeometry(28, spec.y, 106, 22);
        auto* slider = new QSlider(Qt::Horizontal, page);
        slider->setObjectName(QLatin1String(spec.slider));
        slider->setGeometry(150, spec.y, 230, 25);
        slider->setRange(spec.minimum, spec.maximum);
        auto* field = new QLineEdit(page);
        field->setObjectName(QLatin1String(spec.field));
        field->setGeometry(398, spec.y, 50, 22);
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
        auto* unit = new QLabel(QStringLiteral("px"), page);
        unit->setObjectName(QLatin1String(spec.unit));
        unit->setGeometry(453, spec.y, 30, 22);
        mRows.append(Row{slider, field, spec.value, spec.name, spec.log});
    }
}

void DialogAddChatRoom::buildStylePage(QWidget* page)
{
    auto* label = new QLabel(tr("LAB_CHAT_ROOM_THEMES"), page);
    label->setObjectName(QStringLiteral("LAB_CHAT_ROOM_THEME"));
    label->setGeometry(20, 25, 140, 20);
    auto* area = new QScrollArea(page);
    area->setObjectName(QStringLiteral("themesArea"));
    area->setGeometry(42, 45, 461, 401);
    // Made without a parent because setWidget() below hands its ownership to the scroll area.
    mThemes = new WidgetRestreamThemeList;
    mThemes->setObjectName(QStringLiteral("themes"));
    // Not resizable: the list keeps its own size and scrolls.
    area->setWidgetResizable(false);
    area->setWidget(mThemes);
    auto* line = new QLabel(page);
    line->setObjectName(QStringLiteral("labelSplitLine_3"));
    line->setGeometry(15, 448, 490, 1);
}

void DialogAddChatRoom::connectHandlers()
{
    connect(mOk, &QPushButton::clicked, this, &DialogAddChatRoom::onOk);
    connect(mCancel, &QPushButton::clicked, this, &DialogAddChatRoom::onCancel);
    // textChanged also fires for setText(), so initUI() merely writes the same title back. The
    // title is not applied here, so the target doesn't see it while it is being typed.
    connect(mTitle, &QLineEdit::textChanged, this, [this](const QString& text) {
        qInfo() << "Title: " << text;
        mSource.title = text;
    });
    for (const Row& row : std::as_const(mRows)) {
        // The lambdas hold their own copy of the row, so they do not depend on where mRows keeps
        // its elements.
        connect(row.slider, &QSlider::valueChanged, this, [this, row](int value) { onSliderMoved(row, value); });
        connect(row.field, &QLineEdit::returnPressed, this, [this, row] { onFieldReturned(row); });
    }
    connect(mThemes, &WidgetRestreamThemeList::themeDidSelected, this, &DialogAddChatRoom::onThemeSelected);
    connect(mTabs, &QTabWidget::currentChanged, this, &DialogAddChatRoom::onTabChanged);
}

// Starts a new record at the top left corner in the preview's size. The target must not be null
// here.
void DialogAddChatRoom::setupSource(ChatRoomSourceTarget* agent)
{
    Q_ASSERT(agent);
    mEditing = false;
    mAgent = agent;
    mSource.title = tr("chatroom");
    mSource.x = 0;
    mSource.y = 0;
    mSource.width = kPreviewWidth;
    mSource.height = kPreviewHeight;
    mSource.chatRoomThemeIndex = 0;
    initUI();
}

void DialogAddChatRoom::editSource(ChatRoomSourceTarget* agent, const AVSource& source)
{
    mEditing = true;
    mAgent = agent;
    // Copied before initUI(), since a slider that moves there already applies the record;
    // onCancel() needs the values from before that.
    mBackup = source;
    mSource = source;
    mThemes->setThemeIndex(source.chatRoomThemeIndex);
    initUI();
}

// Expects mAgent and the whole of mSource to be set: setValue() on a connected slider runs
// onSliderMoved(), which passes the complete record to the target.
void DialogAddChatRoom::initUI()
{
    mTitle->setText(mSource.title);
    for (const Row& row : std::as_const(mRows)) {
        row.slider->setValue(mSource.*row.value);
        // Set here as well as in onSliderMoved(), because a slider that already stands at the
        // value sends no signal and would leave old text in the field.
        row.field->setText(QString::number(mSource.*row.value));
    }
    mThemes->setThemeIndex(mSource.chatRoomThemeIndex);
}

void DialogAddChatRoom::apply()
{
    if (mAgent)
        mAgent->editAVSource(mSource);
}

void DialogAddChatRoom::onOk()
{
    // Blocks a second click on OK while the target is at work, which could otherwise add the
    // record twice.
    setEnabled(false);
    if (!mEditing && mAgent)
        mAgent->addAVSourceToMultipleMode(mSource);
    else
        apply();
    accept();
}

// Slider and number changes have already reached the target during an edit, so closing alone would
// not undo them; the backup record is applied first.
void DialogAddChatRoom::onCancel()
{
    if (mEditing && mAgent)
        mAgent->editAVSource(mBackup);
    reject();
}

// Runs for moves by the user and for setValue() from initUI() or onFieldReturned(), but only when
// the value really changes.
void DialogAddChatRoom::onSliderMoved(const Row& row, int value)
{
    qInfo() << row.log << value;
    mSource.*row.value = value;
    row.field->setText(QString::number(value));
    apply();
}

// A typed number is held to the slider's range (the canvas), so no zero, negative or oversized
// place reaches the canvas; text that is no number is ignored and the field shows the value again.
void DialogAddChatRoom::onFieldReturned(const Row& row)
{
    qInfo() << "edit" << row.name << "returned";
    bool ok = false;
    const int typed = row.field->text().trimmed().toInt(&ok);
    if (!ok) {
        qWarning() << Q_FUNC_INFO << "not a number:" << row.field->text();
        row.field->setText(QString::number(mSource.*row.value));
        return;
    }
    // With the width's range of 100 to 1920, a typed 50 becomes 100 and 5000 becomes 1920.
    const int value = std::clamp(typed, row.slider->minimum(), row.slider->maximum());
    // If this moves the slider, onSliderMoved() stores and applies the value before the next line
    // runs.
    row.slider->setValue(value);
    // Still needed when the slider did not move: with the width at 100, a typed 50 gives 100
    // again, no signal comes, and the field would go on showing 50.
    row.field->setText(QString::number(value));
    // Equal here means that the slider's handler has done the work or that nothing changed, so the
    // record is not applied a second time.
    if (mSource.*row.value == value)
        return;
    mSource.*row.value = value;
    apply();
}

// Updates the record and the preview picture without calling apply(), so trying out themes leaves
// the canvas as it is until the record is next applied.
void DialogAddChatRoom::onThemeSelected(int index)
{
    qInfo() << Q_FUNC_INFO << "Theme " << index << " did selected";
    mSource.chatRoomThemeIndex = index;
    mPreview.setPixmap(QPixmap(ChatRoom::themePreview(index)));
}

// Worked out from the dialog's present geometry on each call, as the dialog can be moved. With its
// left edge at 100 and a width of 526, right() is 625 and the preview starts at x 645, 64 pixels
// below the dialog's top.
QPoint DialogAddChatRoom::previewPlace() const
{
    return QPoint(geometry().right() + 20, geometry().top() + 64);
}

void DialogAddChatRoom::onTabChanged(int index)
{
    if (index == 0) {
        mPreview.hide();
        return;
    }
    if (mPreview.x() != previewPlace().x())
        mPreview.setGeometry(QRect(previewPlace(), QSize(kPreviewWidth, kPreviewHeight)));
    mPreview.show();
}
