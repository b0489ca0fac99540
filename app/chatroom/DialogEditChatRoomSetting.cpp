/*
 * Builds the keyword editor in code, with one WidgetEditKeywords row per rule between a header and
 * a stretching spacer. Rows come in through addRow, either from the caller's list or empty from
 * the add button, and mRows holds them in the order the layout shows. A row leaves through its own
 * removeKeyword signal, whose handler keeps mRows, the layout and the add button in step. The edit
 * stays in the row widgets, so getKeywordList has to be called while the dialog still exists.
 */
#include "chatroom/DialogEditChatRoomSetting.h"

#include "chatroom/WidgetEditKeywords.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

DialogEditChatRoomSetting::DialogEditChatRoomSetting(const QList<KeywordEffectParam>* keywords, QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogEditChatRoomSetting"));
    resize(526, 764);
    setStyleSheet(QStringLiteral("#DialogEditChatRoomSetting { background: #151515; } #widgetTitlebar { background: "
                                 "#1c1c1c; } #widgetContent { background: #292929; } QLabel { color: #a1a1a1; }"));
    mTitleBar = new QWidget(this);
    mTitleBar->setObjectName(QStringLiteral("widgetTitlebar"));
    mTitleBar->setGeometry(3, 3, 520, 34);
    auto* title = new QLabel(tr("LAB_SOURCE_CHATROOM_CHATROOM_EDIT"), mTitleBar);
    title->setObjectName(QStringLiteral("textTitlebar"));
    title->setGeometry(10, 7, 491, 17);
    mContent = new QWidget(this);
    mContent->setObjectName(QStringLiteral("widgetContent"));
    mContent->setGeometry(3, 39, 520, 731);
    mContent->setFixedSize(520, 731);
    mLayout = new QVBoxLayout(mContent);
    mLayout->setObjectName(QStringLiteral("verticalLayout"));
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    auto* header = new QWidget(mContent);
    header->setObjectName(QStringLiteral("widgetAddKeyword"));
    header->setFixedSize(520, 51);
    auto* label = new QLabel(tr("LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD"), header);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(15, 16, 130, 18);
    mAdd = new QPushButton(header);
    mAdd->setObjectName(QStringLiteral("btnAddKeyword"));
    mAdd->setGeometry(140, 14, 22, 22);
    mAdd->setIcon(QIcon(QStringLiteral(":/images/component_btn_add_n.png")));
    mAdd->setIconSize(QSize(22, 22));
    mAdd->setToolTip(tr("LAB_TIP_ADD"));
    mAdd->setFocusPolicy(Qt::NoFocus);
    mLayout->addWidget(header);
    auto* space = new QWidget(mContent);
    space->setObjectName(QStringLiteral("widgetSpace"));
    // The stretch factor gives the spare height to this spacer, which keeps the rows packed under
    // the header. It has to stay the last layout item.
    mLayout->addWidget(space, 1);
    // Cancel and OK are siblings of mContent and lie inside its area. Made after it, they are
    // stacked above it and stay visible and clickable.
    mCancel = new QPushButton(tr("LAB_CANCEL"), this);
    mCancel->setObjectName(QStringLiteral("btnCancel"));
    mCancel->setGeometry(260, 719, 119, 25);
    mCancel->setFocusPolicy(Qt::NoFocus);
    mOk = new QPushButton(tr("LAB_OK"), this);
    mOk->setObjectName(QStringLiteral("btnOk"));
    mOk->setGeometry(389, 719, 119, 25);
    mOk->setFocusPolicy(Qt::NoFocus);
    // Uses mLayout, mAdd and mOk, so it can't run before they are built.
    loadUi(keywords);
    connect(mOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mAdd, &QPushButton::clicked, this, &DialogEditChatRoomSetting::on_btnAddKeyword);
}

// The time of day as hhmmsszzz: it only names a row inside this dialog.
int DialogEditChatRoomSetting::newRowId()
{
    // 14:05:09.123 gives 140509123. The largest value, 235959999, still fits an int.
    return QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toInt();
}

// Shared by loading and adding. The rule may be a temporary, as in on_btnAddKeyword, so its
// address is good only during this call.
void DialogEditChatRoomSetting::addRow(const KeywordEffectParam& rule)
{
    auto* row = new WidgetEditKeywords(newRowId(), &rule, mContent);
    connect(row->keywordField(), &QLineEdit::textChanged, this,
            &DialogEditChatRoomSetting::on_LineEditKeywordTextChanged);
    // The header is item 0, so with two rows present the new one goes in at 3 and pushes the
    // spacer to 4. The index counts the rows before the append below.
    mLayout->insertWidget(int(mRows.size()) + 1, row);
    mRows.append(row);
    // By the row, not by its id: two rows made within one millisecond share an id.
    connect(row, &WidgetEditKeywords::removeKeyword, this, [this, row](int id) {
        qDebug() << Q_FUNC_INFO << "remove row" << id << "at" << mRows.indexOf(row);
        mRows.removeOne(row);
        mLayout->removeWidget(row);
        row->hide();
        // The row is the sender of the signal being handled, so it must outlive this call. It is
        // hidden now and deleted once control is back in the event loop.
        row->deleteLater();
        mAdd->setEnabled(mRows.size() < kMaxRows);
    });
}

// Appends to the rows already there and does not clear them, so a second call would show both
// lists. A null list leaves the dialog without rows.
void DialogEditChatRoomSetting::loadUi(const QList<KeywordEffectParam>* keywords)
{
    if (!keywords)
        return;
    for (const KeywordEffectParam& rule : *keywords)
        addRow(rule);
    qDebug() << Q_FUNC_INFO << "rows:" << mRows.size();
    // A list longer than kMaxRows is still shown whole, and adding stays off until removals bring
    // it below five.
    mAdd->setEnabled(mRows.size() < kMaxRows);
    mOk->setEnabled(true);
}

void DialogEditChatRoomSetting::on_btnAddKeyword()
{
    addRow(KeywordEffectParam());
    qDebug() << Q_FUNC_INFO << "rows:" << mRows.size();
    mAdd->setEnabled(mRows.size() < kMaxRows);
    mRows.last()->keywordField()->setFocus();
    // The new row has no keyword yet. Typing one turns OK on again through
    // on_LineEditKeywordTextChanged.
    mOk->setEnabled(false);
}

void DialogEditChatRoomSetting::on_btnRemoveKeyword(int id)
{
    for (WidgetEditKeywords* row : std::as_const(mRows)) {
        if (row->getId() == id) {
            // Goes through the row's signal so that removal has a single path. The handler changes
            // mRows, so the loop must end right after it.
            Q_EMIT row->removeKeyword(id);
            return;
        }
    }
}

void DialogEditChatRoomSetting::on_LineEditKeywordTextChanged(const QString& text)
{
    mOk->setEnabled(!text.isEmpty());
}

// Rows without a keyword are left out and the rest keep their order. With none left the result is
// an empty list, not null.
QList<KeywordEffectParam>* DialogEditChatRoomSetting::getKeywordList() const
{
    auto* list = new QList<KeywordEffectParam>;
    for (const WidgetEditKeywords* row : mRows) {
        if (row->getKeyword().isEmpty())
            continue;
        list->append(KeywordEffectParam(row->getKeyword(), row->getVideoEffect(), row->getEffectPositionIndex()));
    }
    return list;
}
