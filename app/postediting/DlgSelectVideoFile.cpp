/*
 * Lets the user choose one library recording from a list whose rows are complete file paths. The
 * constructor builds the window, fills the list and then follows the current row, copying its text
 * into the stored path. OK and Cancel both simply close the window, so a caller learns the outcome
 * from selectedPath() and not from the dialog result.
 */
#include "postediting/DlgSelectVideoFile.h"

#include "postediting/PostEditingLibrary.h"
#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using PostEditingText::label;

DlgSelectVideoFile::DlgSelectVideoFile(QWidget* parent) : KivDialog(parent)
{
    setObjectName(QStringLiteral("dlgSelectVideoFile"));
    setFixedSize(526, 562);
    setStyleSheet(QStringLiteral("QDialog { background-color: #151515; } QLabel { color: #a1a1a1; }") +
                  PostEditingStyle::darkButton());
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("titlebar"));
    strip->setGeometry(3, 3, 520, 34);
    strip->setStyleSheet(QStringLiteral("background-color: #1c1c1c;"));
    auto* title = new QLabel(label("dlgSelectVideoFile", "LAB_ADD_VIDEO", "Add Video"), this);
    title->setObjectName(QStringLiteral("textTitleName"));
    title->setGeometry(20, 10, 300, 20);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("widgetContent"));
    content->setGeometry(3, 38, 520, 521);
    content->setStyleSheet(QStringLiteral("QWidget#widgetContent { background-color: #292929; }"));
    listWidget = new QListWidget(content);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setGeometry(20, 10, 481, 441);
    listWidget->setStyleSheet(QStringLiteral(
        "QListWidget { background-color: rgb(31,31,31); color: rgb(161,161,161); font-size: 14px; }"
        "QListWidget::item:selected { border: 2px solid #FF9900; color: #FF9900; }"));
    auto* cancel = new QPushButton(label("dlgSelectVideoFile", "LAB_17_CANCEL", "Cancel"), content);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(250, 465, 116, 42);
    auto* ok = new QPushButton(label("dlgSelectVideoFile", "LAB_17_OK", "OK"), content);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setGeometry(385, 465, 116, 42);
    mTitleBar = strip;
    // The list is filled before its signal is connected, so filling it cannot change the stored
    // path.
    fillList();
    // The row text is itself the path, so changing how rows are displayed would also change what
    // selectedPath() returns.
    connect(listWidget, &QListWidget::currentTextChanged, this, [this](const QString& text) { path = text; });
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(cancel, &QPushButton::clicked, this, [this] {
        // Moving through the list has already stored a path, so it has to be emptied for a cancel
        // to count as no choice.
        path.clear();
        close();
    });
}

void DlgSelectVideoFile::fillList()
{
    const QList<PostEditingLibraryEntry> entries = PostEditingLibrary::instance()->getAllVideoInfo();
    for (const PostEditingLibraryEntry& entry : entries)
        qInfo() << entry.Path << entry.Name << entry.Format;
    listWidget->clear();
    static const QStringList formats = {QStringLiteral("mp4"), QStringLiteral("mkv"), QStringLiteral("mov")};
    for (const PostEditingLibraryEntry& entry : entries) {
        // Codec and format are compared in lower case, so "MP4" passes and "H.265" is skipped.
        if (entry.VideoCodec.toLower() == QLatin1String("h.265") || !formats.contains(entry.Format.toLower()))
            continue;
        // No separator is added between folder and name, so Path has to end with one: "videos/",
        // "game" and "mp4" give "videos/game.mp4".
        listWidget->addItem(QStringLiteral("%1%2.%3").arg(entry.Path, entry.Name, entry.Format));
    }
}
