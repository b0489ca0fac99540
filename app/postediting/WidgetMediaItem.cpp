#include "postediting/WidgetMediaItem.h"

#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using PostEditingStyle::place;

WidgetMediaItem::WidgetMediaItem(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetMediaItem"));
    setFixedSize(800, 90);
    // The labels lie on the row's face, whatever face the window gives every widget.
    setStyleSheet(QStringLiteral("QWidget { color: rgb(161,161,161); }"
                                 "QLabel { border: none; background-color: transparent; }"));
    for (auto [name, y] : {std::pair{"lineUpper", 0}, std::pair{"lineBottom", 90}}) {
        auto* line = place<QFrame>(this, name, 0, y, 800, 1);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setStyleSheet(QStringLiteral("border: none; background-color: #474747;"));
    }
    lblThumbnail = place<QLabel>(this, "lblThumbnail", 18, 11, 102, 68);
    widgetProgress = place<QWidget>(this, "widgetProgress", 18, 64, 102, 15);
    widgetProgress->setAttribute(Qt::WA_StyledBackground);
    widgetProgress->setStyleSheet(QStringLiteral("background-color: rgb(68,68,68);"));
    widgetProgress->installEventFilter(this);
    lblFileName = place<QLabel>(this, "lblFileName", 146, 39, 261, 16);
    lblFormat = place<QLabel>(this, "lblFormat", 411, 39, 114, 12);
    lblProgress = place<QLabel>(this, "lblProgress", 479, 39, 31, 16);
    lblMediaDuration = place<QLabel>(this, "lblMediaDuration", 554, 39, 64, 12);
    lblClipDuration = place<QLabel>(this, "lblClipDuration", 621, 55, 42, 18);
    lblEdited = place<QLabel>(this, "lblEdited", 626, 27, 22, 22);
    btnEdit = place<QPushButton>(this, "btnEdit", 662, 30, 89, 29);
    btnEdit->setText(PostEditingText::label("WidgetMediaItem", "LAB_TIP_EDIT", "Edit"));
    PostEditingStyle::setImageButton(btnEdit, QStringLiteral("0_cutting_btn"));
    lblFileSize = place<QLabel>(this, "lblFileSize", 670, 42, 81, 12);
    lblCompleted = place<QLabel>(this, "lblCompleted", 754, 30, 30, 30);
    lblCompleted->setEnabled(false);
    lblCompleted->setPixmap(QPixmap(PostEditingStyle::image(QStringLiteral("4_ok_d"))));
    btnDel = place<QPushButton>(this, "btnDel", 755, 30, 29, 29);
    PostEditingStyle::setImageButton(btnDel, QStringLiteral("4_delete"));
    lblFormat->setText(QStringLiteral("1920x1080 60fps"));
    lblFileName->clear();
    connect(btnEdit, &QPushButton::clicked, this, &WidgetMediaItem::onEditPressed);
    connect(btnDel, &QPushButton::clicked, this, &WidgetMediaItem::onRemovePressed);
    updateStatus();
    setItemMode(0);
}

void WidgetMediaItem::setItemMode(int mode)
{
    const bool working = mode != 0;
    if (working)
        setProgress(0);
    btnDel->setVisible(!working);
    btnEdit->setVisible(!working);
    lblFormat->setVisible(!working);
    lblFileSize->setVisible(working);
    lblProgress->setVisible(working);
    widgetProgress->setVisible(working);
    lblCompleted->hide();
    lblMediaDuration->show();
}

void WidgetMediaItem::setEdited(bool value)
{
    edited = value;
    updateStatus();
}

void WidgetMediaItem::setMediaFileName(const QString& name)
{
    lblFileName->setText(name);
}

void WidgetMediaItem::setResolution(const QSize& size)
{
    resolution = size;
    lblFormat->setText(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
}

void WidgetMediaItem::setMediaDuration(int ms)
{
    mediaDuration = ms;
    lblMediaDuration->setText(PostEditingText::durationText(ms));
}

void WidgetMediaItem::setClipDuration(int ms)
{
    clipDuration = ms;
    updateStatus();
}

void WidgetMediaItem::setThumbnail(const QImage& image)
{
    lblThumbnail->setPixmap(QPixmap::fromImage(image));
}

void WidgetMediaItem::setProgress(double percent)
{
    qInfo() << "Set progress: " << percent;
    progress = static_cast<int>(percent);
    lblProgress->setText(QStringLiteral("%1 %").arg(progress));
    widgetProgress->update();
}

void WidgetMediaItem::setVideoBitrate(int kbps)
{
    const qint64 bytes = static_cast<qint64>(kbps) * clipDuration / 8;
    qInfo() << "void WidgetMediaItem::setVideoBitrate(int)" << "total bytes: " << bytes;
    setMediaFileSize(bytes);
}

void WidgetMediaItem::setMediaFileSize(qint64 bytes)
{
    lblFileSize->setText(kivFileSizeString(bytes));
}

void WidgetMediaItem::onSaveCompleted()
{
    lblCompleted->show();
    lblMediaDuration->hide();
    setProgress(100);
}

void WidgetMediaItem::onEditPressed()
{
    Q_EMIT editPressed(itemKey);
}

void WidgetMediaItem::onRemovePressed()
{
    Q_EMIT removePressed(itemKey);
}

void WidgetMediaItem::updateStatus()
{
    if (clipDuration >= 1) {
        lblClipDuration->setText(PostEditingText::durationText(clipDuration));
        lblClipDuration->show();
    } else {
        lblClipDuration->hide();
    }
    lblEdited->setStyleSheet(QStringLiteral("background-image: url(%1);")
                                 .arg(PostEditingStyle::image(edited ? QStringLiteral("0_btn_edit_m")
                                                                     : QStringLiteral("0_btn_edit_n"))));
    lblFormat->setText(QStringLiteral("%1 x %2").arg(resolution.width()).arg(resolution.height()));
}

bool WidgetMediaItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widgetProgress && event->type() == QEvent::Paint) {
        PostEditingStyle::paintProgress(widgetProgress, progress);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
