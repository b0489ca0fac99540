/*
 * Builds a clip editor at fixed coordinates, turns its clicks into tasks and polls the edited
 * media from a timer. A handler emits task, often after locking its button, and taskDidDone
 * unlocks it when the answer arrives. Clip bounds, rotation and flips are written straight into
 * mediaToEdit, and workingQueue reads them back on each tick to refresh labels, buttons and the
 * two strips. setTargetMedia starts that timer, while onOK and onCancel stop it through
 * resetWidget. The clip list is shared under clipsLock.
 */
#include "postediting/WidgetMediaEditor.h"

#include "postediting/KIVTimerLabel.h"
#include "postediting/WidgetMediaEditorForm.h"
#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QTime>

using PostEditingStyle::discButton;
using PostEditingStyle::kBigDiscRadius;
using PostEditingStyle::kPlayRadius;
using PostEditingStyle::kSmallDiscRadius;
using PostEditingStyle::setImageButton;
using PostEditingStyle::imageButton;
using PostEditingStyle::place;
using PostEditingText::label;


namespace {

// Serves as object name and as context for the text lookups. The style sheet in buildForm spells
// the same name in its selector, so the two must change together or the window loses its
// background rule.
constexpr const char* kEditorForm = "widgetMediaEditor";
// %1 is the border width and %2 the corner radius. Chained arg calls fill the lowest number first,
// so arg(2).arg(6) gives a 2px border and a 6px radius.
constexpr const char* kTextButton =
    "QPushButton { background-color: rgb(31,31,31); color: #a1a1a1; border: %1px solid black; border-radius: %2px; }"
    "QPushButton:checked { background-color: rgb(41,41,41); }"
    "QPushButton:hover:!pressed { background-color: rgba(246,146,29,40); border: 1px solid #F6921D; }";

// Only y varies between captions. The left edge 15 and the width 192 line up with the Add Section
// button.
QLabel* sectionCaption(QWidget* parent, const char* name, int y, const QString& text)
{
    // Tall enough for the descenders of a bold line; the display below starts 18 px lower.
    auto* l = place<QLabel>(parent, name, 15, y, 192, 16);
    l->setText(text);
    l->setStyleSheet(QStringLiteral("color: #a1a1a1; font-weight: bold;"));
    return l;
}

} // namespace

// buildForm has to run first, because everything after it dereferences the widgets it stores in ui
// or reads their sizes.
WidgetMediaEditor::WidgetMediaEditor(QWidget* parent) : QWidget(parent), ui(new Form)
{
    buildForm();
    ui->btnPreview->setChecked(false);
    ui->btnPlay->show();
    ui->btnPause->hide();
    struct LabelRow {
        KIVTimerLabel** label;
        QWidget* holder;
        QSize cell;
    };
    // Each row holds the address of a member pointer, so one loop can create and assign all three
    // labels. The cell heights 19 and 14 equal the holder heights, and the 121 px holders fit
    // exactly 11 cells of 11 px.
    for (const LabelRow& row : {LabelRow{&totalTimeLabel, ui->widgetTimeTotal, {14, 19}},
                                LabelRow{&startTimeLabel, ui->widgetTimeStart, {11, 14}},
                                LabelRow{&endTimeLabel, ui->widgetTimeEnd, {11, 14}}}) {
        *row.label = new KIVTimerLabel(row.holder);
        (*row.label)->setTimerText(timeToTimeString(0));
        (*row.label)->setUnitSize(row.cell);
        (*row.label)->setFixedSize(row.holder->size());
        (*row.label)->setAttribute(Qt::WA_DeleteOnClose);
    }
    connectForm();
    // Events of both strips pass through this object's eventFilter before the strips see them.
    ui->widgetPlayBuffer->installEventFilter(this);
    ui->widgetPlayback->installEventFilter(this);
    // The rectangle is in the strip's own coordinates, so it starts at 0,0. A viewport equal to
    // the window means the strip is not zoomed.
    windowRect = QRect(0, 0, ui->widgetPlayBuffer->width(), ui->widgetPlayBuffer->height());
    viewportRect = windowRect;
    // Maps a zoom level to its factor. The levels 0 to 5 match the limits in onZoomIn and
    // onZoomOut, so adding a level means moving the upper limit there too.
    zoomFactors = {{0, 1.0}, {1, 2.0}, {2, 3.0}, {3, 5.0}, {4, 8.0}, {5, 10.0}};
    // 33 ms gives about 30 ticks a second. The timer stays idle until setTargetMedia starts it.
    workingTimer.setInterval(33);
}

// Frees the Form that the constructor allocated in its initializer list.
WidgetMediaEditor::~WidgetMediaEditor()
{
    delete ui;
}

// The areas tile the 1024 x 744 window without a layout: 220 + 804 = 1024 across for panel and
// video, 546 + 198 = 744 down to the end of the control bar. Resizing one area means moving its
// neighbours by hand.
void WidgetMediaEditor::buildForm()
{
    setObjectName(QLatin1String(kEditorForm));
    resize(1024, 744);
    setWindowTitle(QStringLiteral("Form"));
    // Captions and time displays lie on their panel's face, whatever face the window gives every widget.
    setStyleSheet(QStringLiteral("QWidget#widgetMediaEditor { background-color: #303030; border: none; }"
                                 "QLabel, KIVTimerLabel, QWidget#widgetTimeStart, QWidget#widgetTimeEnd"
                                 " { background-color: transparent; }"
                                 "QWidget#widgetTimeTotal { background-color: #1f1f1f; }"));
    QWidget* left = ui->widgetMediaSetting = place<QWidget>(this, "widgetMediaSetting", 0, 0, 220, 546);
    left->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the colour on this panel; a rule without a selector would cascade into
    // the child widgets.
    left->setStyleSheet(QStringLiteral("QWidget#widgetMediaSetting { background-color: #303030; }"));
    ui->btnTiltL = imageButton(left, "btnTiltL", {15, 30, 42, 34}, QStringLiteral("0_btn_rotate_left"));
    ui->btnTiltR = imageButton(left, "btnTiltR", {65, 30, 42, 34}, QStringLiteral("0_btn_rotate_right"));
    ui->btnFlipH = imageButton(left, "btnFlipH", {115, 30, 42, 34}, QStringLiteral("0_btn_rotate_vertical"));
    ui->btnFlipV = imageButton(left, "btnFlipV", {165, 30, 42, 34}, QStringLiteral("0_btn_rotate_horizontal"));
    ui->btnFlipH->setCheckable(true);
    ui->btnFlipV->setCheckable(true);
    ui->btnAddClip = place<QPushButton>(left, "btnAddClip", 15, 84, 192, 36);
    ui->btnAddClip->setText(label(kEditorForm, "LAB_17_ADD_SECTION", "Add Section"));
    ui->btnAddClip->setIcon(QIcon(QStringLiteral(":/images/4_cutting.png")));
    ui->btnAddClip->setIconSize(QSize(20, 18));
    ui->btnAddClip->setStyleSheet(QString::fromLatin1(kTextButton).arg(1).arg(1));
    sectionCaption(left, "lblTotalLenTitle", 172, label(kEditorForm, "LAB_17_TOTAL_LENGTH", "Total Length"));
    ui->widgetTimeTotal = place<QWidget>(left, "widgetTimeTotal", 15, 193, 162, 19);
    ui->cbRegionSelect = place<QComboBox>(left, "cbRegionSelect", 15, 254, 162, 22);
    ui->cbRegionSelect->setStyleSheet(QStringLiteral("QComboBox { color: #a1a1a1; background-color: #1F1F1F; }"
                                                     "QComboBox:disabled { color: #5E5E5E; }") +
                                      PostEditingStyle::comboBoxArrow());
    ui->btnDeleteClip = imageButton(left, "btnDeleteClip", {185, 254, 22, 22}, QStringLiteral("0_btn_delete"));
    sectionCaption(left, "lblRegionStartTitle", 296, label(kEditorForm, "LAB_17_BEGINNING", "Beginning"));
    ui->widgetTimeStart = place<QWidget>(left, "widgetTimeStart", 15, 314, 121, 14);
    ui->btnStartFrameDec = imageButton(left, "btnStartFrameDec", {155, 310, 22, 22}, QStringLiteral("0_btn_forward"));
    ui->btnStartFrameInc = imageButton(left, "btnStartFrameInc", {185, 310, 22, 22}, QStringLiteral("0_btn_later"));
    sectionCaption(left, "lblRegionEndTitle", 360, label(kEditorForm, "LAB_17_END", "End"));
    ui->widgetTimeEnd = place<QWidget>(left, "widgetTimeEnd", 15, 378, 121, 14);
    ui->btnEndFrameDec = imageButton(left, "btnEndFrameDec", {155, 374, 22, 22}, QStringLiteral("0_btn_forward"));
    ui->btnEndFrameInc = imageButton(left, "btnEndFrameInc", {185, 374, 22, 22}, QStringLiteral("0_btn_later"));
    // Holding one of these down repeats its click, and each click moves the clip bound by another
    // 33 ms.
    for (QPushButton* step : {ui->btnStartFrameDec, ui->btnStartFrameInc, ui->btnEndFrameDec, ui->btnEndFrameInc})
        step->setAutoRepeat(true);
    ui->btnPreview = place<QPushButton>(left, "btnPreview", 24, 460, 81, 36);
    ui->btnPreview->setText(label(kEditorForm, "LAB_17_PREVIEW", "Preview"));
    ui->btnPreview->setCheckable(true);
    ui->btnDefault = place<QPushButton>(left, "btnDefault", 115, 460, 81, 36);
    ui->btnDefault->setText(label(kEditorForm, "LAB_17_RESET", "Reset"));
    for (QPushButton* text : {ui->btnPreview, ui->btnDefault})
        text->setStyleSheet(QString::fromLatin1(kTextButton).arg(2).arg(6));
    // Heights of the separators, top to bottom. The loop below runs to a literal 5, which must
    // follow the number of entries. Each frame is 3 px high, just enough for the 1px top and 2px
    // bottom borders.
    const int lines[] = {150, 232, 343, 407, 544};
    for (int i = 0; i < 5; ++i) {
        // The temporary byte array behind constData lives until the end of this statement, which
        // covers the call to place.
        auto* line = place<QFrame>(left, QStringLiteral("line%1").arg(i + 1).toLatin1().constData(), 0, lines[i], 220, 3);
        line->setStyleSheet(QStringLiteral("border-top: 1px solid black; border-bottom: 2px solid rgb(66,66,66);"));
    }
    ui->widgetVideoRender = place<QWidget>(this, "widgetVideoRender", 220, 0, 804, 546);
    // The video area takes keyboard focus from a mouse click but is skipped by the Tab key.
    ui->widgetVideoRender->setFocusPolicy(Qt::ClickFocus);
    QWidget* bar = ui->widgetControlBar = place<QWidget>(this, "widgetControlBar", 0, 546, 1024, 198);
    // The two strips are stacked, since 49 + 14 = 63, and the upper one reaches one pixel further
    // on both sides: 48 to 759 against 49 to 758.
    ui->widgetPlayback = place<QWidget>(bar, "widgetPlayback", 48, 49, 711, 14);
    ui->widgetPlayBuffer = place<QWidget>(bar, "widgetPlayBuffer", 49, 63, 709, 14);
    ui->lblDuration = place<QLabel>(bar, "lblDuration", 630, 98, 131, 16);
    // Placeholder text, which workingQueue overwrites once a media is set.
    ui->lblDuration->setText(QStringLiteral("00:00:30 / 00:01:00"));
    ui->lblDuration->setStyleSheet(QStringLiteral("color: #a1a1a1;"));
    ui->btnZoomIn = imageButton(bar, "btnZoomIn", {42, 128, 33, 26}, QStringLiteral("3_enlarge"));
    ui->btnZoomOut = imageButton(bar, "btnZoomOut", {104, 128, 33, 26}, QStringLiteral("3_zoom out"));
    ui->btnZoomAll = imageButton(bar, "btnZoomAll", {166, 128, 33, 26}, QStringLiteral("3_overview"));
    ui->btnSnapshot = imageButton(bar, "btnSnapshot", {228, 128, 33, 26}, QStringLiteral("3_screenshot"));
    ui->btnSeekStart = imageButton(bar, "btnSeekStart", {300, 128, 33, 26}, QStringLiteral("3_preview_to_the_left"));
    ui->btnSeekPrev = imageButton(bar, "btnSeekPrev", {385, 128, 33, 26}, QStringLiteral("3_preview_to_previous_frame"));
    // Play and pause occupy the same rectangle, so one of them has to be hidden at any time.
    // setPlayingStatus does the swapping.
    ui->btnPlay = discButton(bar, "btnPlay", {468, 110, 66, 66}, QStringLiteral("3_playing"), kPlayRadius);
    ui->btnPause = discButton(bar, "btnPause", {468, 110, 66, 66}, QStringLiteral("3_stop"), kPlayRadius);
    ui->btnSeekNext = imageButton(bar, "btnSeekNext", {576, 128, 33, 26}, QStringLiteral("3_preview to next"));
    ui->btnSeekEnd = imageButton(bar, "btnSeekEnd", {661, 128, 33, 26}, QStringLiteral("3_preview_to_the_right"));
    for (QPushButton* seek : {ui->btnSeekPrev, ui->btnSeekNext}) {
        seek->setAutoRepeat(true);
        seek->setAutoRepeatInterval(50);
    }
    ui->btnOK = discButton(bar, "btnOK", {770, 3, 180, 182}, QStringLiteral("2_ok"), kBigDiscRadius);
    // The rectangles of OK and Cancel overlap by 20 px, as 770 + 180 = 950 lies beyond 930.
    // Creating Cancel second puts it on top there.
    ui->btnCancel = discButton(bar, "btnCancel", {930, 78, 75, 75}, QStringLiteral("1_cancel"), kSmallDiscRadius);
    for (QWidget* w : {ui->widgetPlayback, ui->widgetPlayBuffer, static_cast<QWidget*>(bar)})
        w->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("QWidget#widgetControlBar { background-color: #303030; }"));
}

// Needs the finished form. Calling it twice would double each connection, and one click would then
// emit its task twice.
void WidgetMediaEditor::connectForm()
{
    connect(ui->btnTiltL, &QPushButton::clicked, this, &WidgetMediaEditor::onTiltLeft);
    connect(ui->btnTiltR, &QPushButton::clicked, this, &WidgetMediaEditor::onTiltRight);
    connect(ui->btnFlipV, &QPushButton::clicked, this, &WidgetMediaEditor::onFlipVertical);
    connect(ui->btnFlipH, &QPushButton::clicked, this, &WidgetMediaEditor::onFlipHorizontal);
    connect(ui->btnZoomIn, &QPushButton::clicked, this, &WidgetMediaEditor::onZoomIn);
    connect(ui->btnZoomOut, &QPushButton::clicked, this, &WidgetMediaEditor::onZoomOut);
    connect(ui->btnZoomAll, &QPushButton::clicked, this, &WidgetMediaEditor::onZoomAll);
    connect(ui->btnPlay, &QPushButton::clicked, this, &WidgetMediaEditor::onPlay);
    connect(ui->btnPause, &QPushButton::clicked, this, &WidgetMediaEditor::onPause);
    connect(ui->btnSnapshot, &QPushButton::clicked, this, &WidgetMediaEditor::onTaskSnapshot);
    connect(ui->btnSeekPrev, &QPushButton::clicked, this, &WidgetMediaEditor::onSeekBackward);
    connect(ui->btnSeekNext, &QPushButton::clicked, this, &WidgetMediaEditor::onSeekForward);
    connect(ui->btnSeekStart, &QPushButton::clicked, this, &WidgetMediaEditor::onSeekToStart);
    connect(ui->btnSeekEnd, &QPushButton::clicked, this, &WidgetMediaEditor::onSeekToEnd);
    connect(ui->btnAddClip, &QPushButton::clicked, this, &WidgetMediaEditor::onCreateClip);
    connect(ui->btnDeleteClip, &QPushButton::clicked, this, &WidgetMediaEditor::onDeleteActiveClip);
    connect(ui->btnStartFrameInc, &QPushButton::clicked, this, &WidgetMediaEditor::onIncStart);
    connect(ui->btnStartFrameDec, &QPushButton::clicked, this, &WidgetMediaEditor::onDecStart);
    connect(ui->btnEndFrameInc, &QPushButton::clicked, this, &WidgetMediaEditor::onIncEnd);
    connect(ui->btnEndFrameDec, &QPushButton::clicked, this, &WidgetMediaEditor::onDecEnd);
    // clicked fires for user clicks but not for setChecked, so correcting the button's state from
    // code requests no further switch.
    connect(ui->btnPreview, &QPushButton::clicked, this, &WidgetMediaEditor::onPreview);
    connect(ui->btnDefault, &QPushButton::clicked, this, &WidgetMediaEditor::onResetClips);
    connect(ui->btnOK, &QPushButton::clicked, this, &WidgetMediaEditor::onOK);
    connect(ui->btnCancel, &QPushButton::clicked, this, &WidgetMediaEditor::onCancel);
    // activated reports only choices made by the user. When workingQueue calls setCurrentIndex,
    // the index therefore does not come back here.
    connect(ui->cbRegionSelect, &QComboBox::activated, this, &WidgetMediaEditor::onActiveClipIndexChanged);
    connect(&workingTimer, &QTimer::timeout, this, &WidgetMediaEditor::workingQueue);
}

// Stores the pointer, and the timer ticks dereference it, so the media must stay alive until the
// timer stops or another target is set. Null is accepted: the selector is emptied and the ticks
// return early. Media without clips leaves activeClipIndex as it was, which is -1 after
// resetWidget.
void WidgetMediaEditor::setTargetMedia(KIVMedia* media)
{
    qInfo() << "Set target media to Media Editing Widget.";
    mediaToEdit = media;
    if (media && !media->clips.isEmpty()) {
        activeClipIndex = 0;
        clipControlsEnabled = true;
    }
    rebuildClipSelector();
    playtime = 0;
    qInfo() << "Start working timer";
    workingTimer.start(33);
}

QWidget* WidgetMediaEditor::getVideoRender() const
{
    return ui->widgetVideoRender;
}

// Appends the tenths of a second, cut off rather than rounded: 12,345 ms gives 12,345 % 1000 =
// 345, then 345 / 100 = 3.
QString WidgetMediaEditor::timeToTimeString(qint64 ms) const
{
    qDebug() << "Playtime" << ms;
    return QStringLiteral("%1.%2").arg(PostEditingText::durationText(ms)).arg(ms % 1000 / 100);
}

// Receives the answers to emitted tasks. The seek and effect answers carry the position reached,
// which replaces playtime; Play, Pause and SwitchPreview carry a status value. Codes without a
// case are ignored.
void WidgetMediaEditor::taskDidDone(int code, const QVariant& result)
{
    const int value = result.toInt();
    switch (code) {
    // The visible button follows the status in the answer, not the task that was sent. A value
    // other than Stopped or Playing leaves the pair unchanged.
    case Play:
    case Pause:
        if (value == PostEditing::Stopped || value == PostEditing::Playing)
            setPlayingStatus(static_cast<PostEditing::PlayingStatus>(value));
        (code == Play ? ui->btnPlay : ui->btnPause)->setEnabled(true);
        break;
    case SeekPrevious: playtime = result.toLongLong(); ui->btnSeekPrev->setEnabled(true); break;
    case SeekNext: playtime = result.toLongLong(); ui->btnSeekNext->setEnabled(true); break;
    case Seek: playtime = result.toLongLong(); break;
    case SeekStart: playtime = result.toLongLong(); ui->btnSeekStart->setEnabled(true); break;
    case SeekEnd: playtime = result.toLongLong(); ui->btnSeekEnd->setEnabled(true); break;
    case SwitchPreview: answerPreviewSwitch(value); break;
    // Only the flag is cleared. updateControls derives the effect buttons from it on the next tick
    // and would overwrite a state set directly; snapshotEnabled works the same way.
    case UpdateEffects: effectPending = false; playtime = result.toLongLong(); break;
    case Snapshot: snapshotEnabled = true; break;
    case EditDone: ui->btnOK->setEnabled(true); break;
    case EditCancel: ui->btnCancel->setEnabled(true); break;
    default: break;
    }
}

// The order matters. onZoomAll first leaves any zoom state, which may enable the zoom buttons
// again, and setPreviewStatus comes later so that it can disable them for the preview. Afterwards
// playback is sent back to the start, because positions in the preview count along the joined
// clips and not along the whole media.
void WidgetMediaEditor::answerPreviewSwitch(int status)
{
    onZoomAll();
    ui->btnPreview->setEnabled(true);
    previewStatus = static_cast<PostEditing::PreviewStatus>(status);
    if (status == PostEditing::Normal) {
        stateChanging(Normal);
    } else if (status == PostEditing::Preview) {
        // Without a media the mapping is skipped, but the mode still changes.
        if (mediaToEdit)
            mediaToEdit->createPreviewMapping(previewClips);
        stateChanging(Preview);
    }
    setPreviewStatus(static_cast<PostEditing::PreviewStatus>(status));
    playtime = 0;
    // Locked here just as in onSeekToStart, because the same SeekStart answer unlocks it.
    ui->btnSeekStart->setEnabled(false);
    Q_EMIT task(SeekStart, 0);
}

// Logs only real changes, so repeated reports of one position do not fill the log.
void WidgetMediaEditor::setPlaytime(int value)
{
    if (value != playtime)
        qInfo() << "Delegate updated playtime:" << value;
    playtime = value;
}

// The guard matters because any other value would hide both buttons.
void WidgetMediaEditor::setPlayingStatus(PostEditing::PlayingStatus status)
{
    if (status != PostEditing::Stopped && status != PostEditing::Playing)
        return;
    ui->btnPlay->setVisible(status == PostEditing::Stopped);
    ui->btnPause->setVisible(status == PostEditing::Playing);
}

// The status is stored even when it is neither Preview nor Normal. updateControls then treats it
// like the preview, while the buttons handled below stay as they are.
void WidgetMediaEditor::setPreviewStatus(PostEditing::PreviewStatus status)
{
    previewStatus = status;
    if (status != PostEditing::Preview && status != PostEditing::Normal)
        return;
    ui->btnPlay->show();
    ui->btnPause->hide();
    ui->btnPreview->setChecked(status == PostEditing::Preview);
    for (QPushButton* zoom : {ui->btnZoomIn, ui->btnZoomOut, ui->btnZoomAll})
        zoom->setEnabled(status == PostEditing::Normal);
}

void WidgetMediaEditor::onPlayCompleted()
{
    qInfo() << "void WidgetMediaEditor::onPlayCompleted()" << "Play Completed";
}

// Runs on each timer tick. Handlers elsewhere only change data or flags and rely on this pass to
// show the result, at most about 33 ms later.
void WidgetMediaEditor::workingQueue()
{
    if (!mediaToEdit)
        return;
    // Starting from zero gives an empty clip list a total of 0 instead of the previous value.
    clipTotalDuration = 0;
    if (!mediaToEdit->clips.isEmpty()) {
        // The block ends the lock before it is taken again for the labels below.
        QMutexLocker lock(&clipsLock);
        clipTotalDuration = mediaToEdit->getClipTotalDuration();
    }
    // Whole seconds only: 65,500 ms becomes 65 s and shows as 00:01:05. QTime holds a time of day,
    // so the range is below 24 hours.
    const auto clock = [](qint64 ms) { return QTime(0, 0).addSecs(static_cast<int>(ms / 1000)).toString("hh:mm:ss"); };
    // The total is the full media length in Normal and the sum of the clips in Preview. In the
    // zoom modes the last text stays.
    if (editingMode == Normal)
        ui->lblDuration->setText(QStringLiteral("%1 / %2").arg(clock(playtime), clock(mediaToEdit->duration)));
    else if (editingMode == Preview)
        ui->lblDuration->setText(QStringLiteral("%1 / %2").arg(clock(playtime), clock(clipTotalDuration)));
    if (hasActiveClip()) {
        // A one-shot flag: the selector is set once after a change of clip or list, not on every
        // tick.
        if (syncClipSelector) {
            ui->cbRegionSelect->setCurrentIndex(activeClipIndex);
            syncClipSelector = false;
        }
        // Held to the end of the block, so onDeleteActiveClip, which takes the same lock, cannot
        // free the clip while its times are read.
        QMutexLocker lock(&clipsLock);
        const KIVClip* clip = mediaToEdit->clips.at(activeClipIndex);
        totalTimeLabel->setTimerText(PostEditingText::hundredthsText(clipTotalDuration));
        startTimeLabel->setTimerText(PostEditingText::hundredthsText(clip->start));
        endTimeLabel->setTimerText(PostEditingText::hundredthsText(clip->end));
    }
    updateControls();
    ui->widgetPlayBuffer->update();
    ui->widgetPlayback->update();
}

// Recomputes the enabled states from flags and the clip list. It dereferences mediaToEdit
// unchecked, so callers must rule out null first, as workingQueue does.
void WidgetMediaEditor::updateControls()
{
    const QList<QWidget*> clipControls = {ui->cbRegionSelect, ui->btnDeleteClip, ui->btnStartFrameDec,
                                          ui->btnStartFrameInc, ui->btnEndFrameDec, ui->btnEndFrameInc,
                                          ui->widgetTimeTotal, ui->widgetTimeStart, ui->widgetTimeEnd,
                                          ui->btnDefault, ui->btnPreview};
    const QList<QWidget*> effects = {ui->btnTiltL, ui->btnTiltR, ui->btnFlipH, ui->btnFlipV};
    if (previewStatus == PostEditing::Normal) {
        // An existing clip is not enough; one must also be selected. After onResetClips the index
        // is -1, so the clip controls go grey and the three times fall back to zero.
        clipControlsEnabled = !mediaToEdit->clips.isEmpty() && activeClipIndex >= 0;
        if (!clipControlsEnabled) {
            for (KIVTimerLabel* l : {totalTimeLabel, startTimeLabel, endTimeLabel})
                l->setTimerText(timeToTimeString(0));
        }
        for (QWidget* w : clipControls)
            w->setEnabled(clipControlsEnabled);
        for (QWidget* w : effects)
            w->setEnabled(!effectPending);
        ui->btnSnapshot->setEnabled(snapshotEnabled);
        // The zoom buttons are not touched on this path, because stateChanging locks and unlocks
        // them in the normal view.
        return;
    }
    for (QWidget* w : effects)
        w->setEnabled(false);
    // The casts give the list a single element type, without which the loop would not compile.
    // btnPreview is left out on purpose of this branch: disabling it would remove the way back
    // from the preview.
    for (QWidget* w : {static_cast<QWidget*>(ui->btnDeleteClip), static_cast<QWidget*>(ui->btnStartFrameDec),
                       static_cast<QWidget*>(ui->btnStartFrameInc), static_cast<QWidget*>(ui->btnEndFrameDec),
                       static_cast<QWidget*>(ui->btnEndFrameInc), ui->widgetTimeStart, ui->widgetTimeEnd,
                       static_cast<QWidget*>(ui->btnDefault), static_cast<QWidget*>(ui->btnZoomIn),
                       static_cast<QWidget*>(ui->btnZoomOut), static_cast<QWidget*>(ui->btnZoomAll)})
        w->setEnabled(false);
    ui->cbRegionSelect->setEnabled(true);
    ui->widgetTimeTotal->setEnabled(true);
}

// Covers no media, the index -1 for no selection, and an index past the end. Code that indexes
// clips with activeClipIndex relies on it, since QList::at needs a valid index.
bool WidgetMediaEditor::hasActiveClip() const
{
    return mediaToEdit && activeClipIndex >= 0 && activeClipIndex < mediaToEdit->clips.size();
}

// Entries count from 1, so clip index 0 is shown with the number 1. Null media leaves the list
// empty.
void WidgetMediaEditor::rebuildClipSelector()
{
    QSignalBlocker block(ui->cbRegionSelect);
    ui->cbRegionSelect->clear();
    const int count = mediaToEdit ? static_cast<int>(mediaToEdit->clips.size()) : 0;
    for (int i = 0; i < count; ++i)
        ui->cbRegionSelect->addItem(QStringLiteral("%1 %2").arg(label("WidgetMediaEditor", "LAB_TIP_CLIP", "Crop")).arg(i + 1));
    // Refilling makes the first entry current, so the active clip has to be selected again on the
    // next tick.
    syncClipSelector = true;
}

// Only records the choice; the time labels follow on the next tick.
void WidgetMediaEditor::onActiveClipIndexChanged(int index)
{
    qInfo() << "The active clip index is " << index;
    activeClipIndex = index;
    syncClipSelector = true;
}

// Asks for a clip at the current position with a fifth of the media length: 60,000 ms gives 12,000
// ms. The returned index becomes the active one, and the selector is rebuilt to include the new
// entry.
void WidgetMediaEditor::onCreateClip()
{
    if (!mediaToEdit)
        return;
    activeClipIndex = static_cast<int>(mediaToEdit->createNewClip(playtime, static_cast<qint64>(mediaToEdit->duration * 0.2)));
    rebuildClipSelector();
}

void WidgetMediaEditor::onDeleteActiveClip()
{
    if (!hasActiveClip())
        return;
    {
        QMutexLocker lock(&clipsLock);
        // takeAt removes the pointer before delete frees the clip, so the list never holds a
        // dangling entry.
        delete mediaToEdit->clips.takeAt(activeClipIndex);
        // size() is already the reduced count. Deleting index 2 of 3 leaves size 2 and selects 1;
        // deleting index 0 of 3 keeps 0, now the following clip; deleting the only clip ends at
        // -1.
        if (activeClipIndex == mediaToEdit->clips.size())
            --activeClipIndex;
    }
    rebuildClipSelector();
}

// Leaves the preview first, even if there are no clips to remove. The index drops to -1 before the
// list is emptied, so it never points into an empty list.
void WidgetMediaEditor::onResetClips()
{
    if (previewStatus == PostEditing::Preview)
        Q_EMIT task(SwitchPreview, 0);
    if (!mediaToEdit || mediaToEdit->clips.isEmpty())
        return;
    activeClipIndex = -1;
    ui->cbRegionSelect->clear();
    clipControlsEnabled = false;
    syncClipSelector = true;
    QMutexLocker lock(&clipsLock);
    mediaToEdit->clearClips();
}

// The lock is taken here because editActiveClipStart and editActiveClipEnd do not lock themselves.
// Any new caller has to hold clipsLock too.
void WidgetMediaEditor::onIncStart()
{
    QMutexLocker lock(&clipsLock);
    if (hasActiveClip())
        editActiveClipStart(mediaToEdit->clips.at(activeClipIndex)->start + 33);
}

// May ask for a time below the limit: a first clip starting at 20 gives 20 - 33 = -13, which is
// clamped to 0.
void WidgetMediaEditor::onDecStart()
{
    QMutexLocker lock(&clipsLock);
    if (hasActiveClip())
        editActiveClipStart(mediaToEdit->clips.at(activeClipIndex)->start - 33);
}

// With a media of 60,000 ms, a last clip ending at 59,980 asks for 60,013 and gets 60,000.
void WidgetMediaEditor::onIncEnd()
{
    QMutexLocker lock(&clipsLock);
    if (hasActiveClip())
        editActiveClipEnd(mediaToEdit->clips.at(activeClipIndex)->end + 33);
}

void WidgetMediaEditor::onDecEnd()
{
    QMutexLocker lock(&clipsLock);
    if (hasActiveClip())
        editActiveClipEnd(mediaToEdit->clips.at(activeClipIndex)->end - 33);
}

// Keeps the start below the end and after the previous clip, which relies on clips being listed in
// time order. If the previous clip ends at 5,000 the lower limit is 5,001, so 4,990 becomes 5,001.
// With an end of 8,000, a request of 8,010 becomes 7,999.
void WidgetMediaEditor::editActiveClipStart(qint64 t)
{
    if (!hasActiveClip())
        return;
    KIVClip* clip = mediaToEdit->clips.at(activeClipIndex);
    const qint64 lower = activeClipIndex > 0 ? mediaToEdit->clips.at(activeClipIndex - 1)->end + 1 : 0;
    clip->start = t < lower ? lower : t < clip->end ? t : clip->end - 1;
}

// Mirrors the start: the limit is one below the next clip's start, or the media length for the
// last clip. With a next start of 9,000, a request of 9,010 becomes 8,999. A request at or before
// a start of 6,000 becomes 6,001, so the clip keeps at least 1 ms.
void WidgetMediaEditor::editActiveClipEnd(qint64 t)
{
    if (!hasActiveClip())
        return;
    KIVClip* clip = mediaToEdit->clips.at(activeClipIndex);
    const bool last = activeClipIndex == mediaToEdit->clips.size() - 1;
    const qint64 upper = last ? mediaToEdit->duration : mediaToEdit->clips.at(activeClipIndex + 1)->start - 1;
    clip->end = t > clip->start ? qMin(t, upper) : clip->start + 1;
}

// Adding 3 modulo 4 is a quarter turn back without going negative: 0 becomes 3, that is 270
// degrees, and 1 becomes 0. effectPending greys out the effect buttons from the next tick until
// UpdateEffects is answered.
void WidgetMediaEditor::onTiltLeft()
{
    if (!mediaToEdit)
        return;
    effectPending = true;
    static const char* const logs[] = {"0 to 270", "90 to 0", "180 to 90", "270 to 180"};
    // Also protects the lookup in logs, which has four entries; a stored 7 would be handled as 3.
    const int from = qBound(0, mediaToEdit->rotateEffect, 3);
    qInfo() << logs[from];
    mediaToEdit->rotateEffect = (from + 3) % 4;
    Q_EMIT task(UpdateEffects, playtime);
}

// The opposite quarter turn: 3 becomes (3 + 1) % 4 = 0, back to upright.
void WidgetMediaEditor::onTiltRight()
{
    if (!mediaToEdit)
        return;
    effectPending = true;
    static const char* const logs[] = {"0 to 90", "90 to 180", "180 to 270", "270 to 0"};
    const int from = qBound(0, mediaToEdit->rotateEffect, 3);
    qInfo() << logs[from];
    mediaToEdit->rotateEffect = (from + 1) % 4;
    Q_EMIT task(UpdateEffects, playtime);
}

// Toggles the flag in the media before the task goes out, so a receiver that runs at once already
// reads the new value.
void WidgetMediaEditor::onFlipHorizontal()
{
    if (!mediaToEdit)
        return;
    effectPending = true;
    mediaToEdit->flipHEnabled = !mediaToEdit->flipHEnabled;
    Q_EMIT task(UpdateEffects, playtime);
}

void WidgetMediaEditor::onFlipVertical()
{
    if (!mediaToEdit)
        return;
    effectPending = true;
    mediaToEdit->flipVEnabled = !mediaToEdit->flipVEnabled;
    Q_EMIT task(UpdateEffects, playtime);
}

// The click has already toggled the checkable button. The state that lasts is set by
// setPreviewStatus when the answer comes.
void WidgetMediaEditor::onPreview() { Q_EMIT task(SwitchPreview, 0); }
// Neither handler swaps the two buttons; that waits for the status in the answer.
void WidgetMediaEditor::onPlay() { Q_EMIT task(Play, true); }
void WidgetMediaEditor::onPause() { Q_EMIT task(Pause, true); }

void WidgetMediaEditor::onTaskSnapshot()
{
    snapshotEnabled = false;
    Q_EMIT task(Snapshot, 0);
}

// Locking the button until the answer keeps a second request of this kind from being sent
// meanwhile. The other three seek handlers follow the same pattern.
void WidgetMediaEditor::onSeekBackward()
{
    ui->btnSeekPrev->setEnabled(false);
    Q_EMIT task(SeekPrevious, 0);
}

void WidgetMediaEditor::onSeekForward()
{
    ui->btnSeekNext->setEnabled(false);
    Q_EMIT task(SeekNext, 0);
}

void WidgetMediaEditor::onSeekToStart()
{
    ui->btnSeekStart->setEnabled(false);
    Q_EMIT task(SeekStart, 0);
}

void WidgetMediaEditor::onSeekToEnd()
{
    ui->btnSeekEnd->setEnabled(false);
    Q_EMIT task(SeekEnd, 0);
}

// The reset comes first, so a request to leave the preview is emitted before EditDone. The button
// stays locked until EditDone is answered.
void WidgetMediaEditor::onOK()
{
    resetWidget();
    ui->btnOK->setEnabled(false);
    Q_EMIT task(EditDone, true);
}

// Clip and effect edits were written into the media as they were made, and this method does not
// undo them. It only resets the page and reports EditCancel.
void WidgetMediaEditor::onCancel()
{
    resetWidget();
    ui->btnCancel->setEnabled(false);
    Q_EMIT task(EditCancel, true);
}

// The timer stops first, so no tick refreshes the page from half-reset values. previewStatus
// itself is not changed here but by the answer to SwitchPreview. The index -1 matters for the next
// target, because setTargetMedia selects a clip only if there is one.
void WidgetMediaEditor::resetWidget()
{
    workingTimer.stop();
    if (previewStatus == PostEditing::Preview) {
        ui->btnPreview->setChecked(false);
        Q_EMIT task(SwitchPreview, 0);
    }
    onZoomAll();
    playtime = 0;
    activeClipIndex = -1;
    previewClips.clear();
    ui->btnPreview->setChecked(false);
    ui->btnPlay->show();
    ui->btnPause->hide();
}

void WidgetMediaEditor::onZoomIn()
{
    qInfo() << "Zoom In";
    // Level 5 is the last in zoomFactors. From 5 the increment gives 6, which is put back to 5,
    // and the method returns without entering PrepareToZoom.
    if (++targetZoomLevel == 6) {
        targetZoomLevel = 5;
        return;
    }
    stateChanging(PrepareToZoom);
}

// At level 0 the level stays 0, but PrepareToZoom is still entered.
void WidgetMediaEditor::onZoomOut()
{
    qInfo() << "Zoom Out";
    targetZoomLevel = qMax(0, targetZoomLevel - 1);
    stateChanging(PrepareToZoom);
}

// Skips PrepareToZoom and goes straight to Normal, where stateChanging resets the viewport.
void WidgetMediaEditor::onZoomAll()
{
    qInfo() << "Zoom All";
    targetZoomLevel = 0;
    stateChanging(Normal);
}

// Asking for the current mode does nothing, so entry steps are not repeated. The old mode is kept
// in left because the steps for leaving PrepareToZoom run after editingMode has been overwritten.
void WidgetMediaEditor::stateChanging(EditingMode mode)
{
    if (mode == editingMode)
        return;
    const EditingMode left = editingMode;
    editingMode = mode;
    if (left == PrepareToZoom) {
        for (QPushButton* zoom : {ui->btnZoomIn, ui->btnZoomOut, ui->btnZoomAll})
            zoom->setEnabled(true);
        removeEventFilter(this);
    }
    switch (mode) {
    // The zoom buttons stay locked and this object filters its own events until the mode is left;
    // the block above reverses both.
    case PrepareToZoom:
        qInfo() << "State change to PrepareToZoom";
        for (QPushButton* zoom : {ui->btnZoomIn, ui->btnZoomOut, ui->btnZoomAll})
            zoom->setEnabled(false);
        installEventFilter(this);
        break;
    case Zooming: qInfo() << "State change to Zooming"; break;
    case Normal:
        qInfo() << "State change to Normal";
        // With zoomLevel already at 0 the viewport is left alone and no repaint is requested.
        // Otherwise it goes back to the whole strip.
        if (zoomLevel != 0) {
            zoomLevel = 0;
            targetZoomLevel = 0;
            viewportRect = windowRect;
            ui->widgetPlayBuffer->update();
        }
        break;
    case Preview: qInfo() << "State change to Preview"; break;
    }
}
