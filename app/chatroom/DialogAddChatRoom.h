#pragma once

#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QLabel>

class ChatRoomSourceTarget;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class WidgetRestreamThemeList;

// Adds a chat-room source to the canvas, or edits one: title, place, size and chat theme. In edit
// mode place and size reach the canvas at once and Cancel puts them back.
class DialogAddChatRoom : public KivDialog {
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 480;
    static constexpr int kPreviewHeight = 676;

    explicit DialogAddChatRoom(QWidget* parent = nullptr);

    // Add mode: OK hands a new record to agent.
    void setupSource(ChatRoomSourceTarget* agent);
    // Edit mode: every change of place and size is applied through agent at once.
    void editSource(ChatRoomSourceTarget* agent, const AVSource& source);

    const AVSource& workingSource() const { return mSource; }
    QLabel& themePreview() { return mPreview; }

private:
    struct Row {
        QSlider* slider;
        QLineEdit* field;
        int AVSource::*value;
        const char* name;
        const char* log;
    };

    void buildForm();
    void buildPositionPage(QWidget* page);
    void buildStylePage(QWidget* page);
    void connectHandlers();
    void initUI();
    void apply();
    void onOk();
    void onCancel();
    void onSliderMoved(const Row& row, int value);
    void onFieldReturned(const Row& row);
    void onThemeSelected(int index);
    void onTabChanged(int index);
    QPoint previewPlace() const;

    bool mEditing = false;
    ChatRoomSourceTarget* mAgent = nullptr;
    AVSource mBackup;
    AVSource mSource;
    QLabel mPreview;
    QList<Row> mRows;
    QLineEdit* mTitle = nullptr;
    QTabWidget* mTabs = nullptr;
    WidgetRestreamThemeList* mThemes = nullptr;
    QPushButton* mOk = nullptr;
    QPushButton* mCancel = nullptr;
};
