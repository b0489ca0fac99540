/*
 * Declares an editor row that holds a rule by value and gives its state out through getters.
 * Effect and position come from the held rule, while the keyword comes from the input field, so
 * the rule's own keyword keeps its initial text. The owner listens to removeKeyword() and uses the
 * id to find the row.
 */
#pragma once

#include "chatroom/KeywordEffectParam.h"

#include <QPointer>
#include <QWidget>

class DialogVideoEffects;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One row of the keyword editor: keyword, effect, preview, position and delete.
class WidgetEditKeywords : public QWidget {
    Q_OBJECT

public:
    WidgetEditKeywords(int id, const KeywordEffectParam* param, QWidget* parent = nullptr);

    int getId() const { return mId; }
    QString getKeyword() const;
    KeywordEffectParam::VideoEffect getVideoEffect() const { return mParam.videoEffect(); }
    int getEffectPositionIndex() const { return mParam.effectPositionIndex(); }
    void changeVideoEffectIcon(KeywordEffectParam::VideoEffect effect);

    static QStringList getTypeStaticPosition();
    static QStringList getTypeDynamicPosition();
    static QString convertVideoEffectTypeToPath(KeywordEffectParam::VideoEffect effect);

    QLineEdit* keywordField() const { return mKeyword; }
    // Takes the picker's button number as the row's effect.
    void on_videoEffectsSelected(int index);

Q_SIGNALS:
    void removeKeyword(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_btnChangeVideoEffectClicked();
    void on_effectPositionChanged(int index);
    void on_btnPreviewVideoEffectClicked();

    int mId;
    // The row's own copy; effect and position changes are written here at once.
    KeywordEffectParam mParam;
    QPushButton* mEffect;
    QLineEdit* mKeyword;
    QPushButton* mPreview;
    QPushButton* mRemove;
    QComboBox* mPositions;
    // Null except while the picker is open; QPointer also clears itself if the dialog is
    // destroyed.
    QPointer<DialogVideoEffects> mPicker;
};
