#pragma once

#include <QDialog>

namespace Ui {
class DialogCdnFacebookEdit;
}

// The live-video title, description and privacy of a Facebook account. It stores nothing: OK
// hands the values to the listener, which stores them, asks for a stream key and closes it.
class DialogCdnFacebookEdit : public QDialog {
    Q_OBJECT

public:
    explicit DialogCdnFacebookEdit(QWidget* parent = nullptr);
    ~DialogCdnFacebookEdit() override;

    void setUserName(const QString& name);
    void setTitle(const QString& title);
    void setDescription(const QString& description);
    // 0 public, 1 friends, 2 only me.
    void setPrivacy(int index);
    void updateTitleLength(int count);
    void updateDescriptionLength(int count);

Q_SIGNALS:
    void updateStreamingInfo(QString title, QString description, int privacy);
    void logout();

private:
    Ui::DialogCdnFacebookEdit* ui;
};
