#pragma once

#include "chatroom/KeywordEffectParam.h"
#include "ui/KivDialog.h"

#include <QList>

class QPushButton;
class QVBoxLayout;
class WidgetEditKeywords;

// Edits the keyword rules, up to five rows added here; OK gives a new list of the rows that hold
// a keyword. The caller's list is only read.
class DialogEditChatRoomSetting : public KivDialog {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 5;

    DialogEditChatRoomSetting(const QList<KeywordEffectParam>* keywords, QWidget* parent = nullptr);

    void loadUi(const QList<KeywordEffectParam>* keywords);
    // A new list that the caller owns.
    QList<KeywordEffectParam>* getKeywordList() const;
    const QList<WidgetEditKeywords*>& rows() const { return mRows; }

    void on_btnAddKeyword();
    void on_btnRemoveKeyword(int id);

private:
    static int newRowId();
    void addRow(const KeywordEffectParam& rule);
    void on_LineEditKeywordTextChanged(const QString& text);

    QWidget* mContent = nullptr;
    QVBoxLayout* mLayout = nullptr;
    QPushButton* mAdd = nullptr;
    QPushButton* mOk = nullptr;
    QPushButton* mCancel = nullptr;
    QList<WidgetEditKeywords*> mRows;
};
