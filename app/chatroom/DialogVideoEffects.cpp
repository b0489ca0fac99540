/*
 * Holds the effect picker and the preview player, two independent dialogs. The picker draws its
 * buttons from the KeywordEffectParam table and reports a button number, which effectOfPickerIndex
 * turns into an effect. The player needs startPreview after construction; from then on the movie's
 * frame signal drives it, through the last frame and the hold to closing.
 */
#include "chatroom/DialogVideoEffects.h"

#include "chatroom/KeywordEffectParam.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

#include <utility>

DialogVideoEffects::DialogVideoEffects(QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogVideoEffects"));
    resize(505, 260);
    setStyleSheet(QStringLiteral("#DialogVideoEffects { background: #151515; } #widgetTitlebar { background: #1c1c1c; }"
                                 "QLabel { color: #a1a1a1; }"));
    mTitleBar = new QWidget(this);
    mTitleBar->setObjectName(QStringLiteral("widgetTitlebar"));
    mTitleBar->setGeometry(3, 3, 505, 34);
    auto* title = new QLabel(tr("LAB_CHATROOM_EFFECTS_LIB"), mTitleBar);
    title->setObjectName(QStringLiteral("textTitlebar"));
    title->setGeometry(10, 7, 490, 17);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("widgetContent"));
    content->setGeometry(3, 39, 505, 221);
    for (int number = 0; number < kButtons; ++number) {
        auto* button = new QPushButton(content);
        button->setObjectName(QStringLiteral("btnVideoEffect%1").arg(number, 2, 10, QLatin1Char('0')));
        // Five buttons to a row: number 7 is column 2 of the second row, at x = 30 + 88 * 2 = 206
        // and y = 25 + 75 = 100.
        button->setGeometry(30 + 88 * (number % 5), 25 + 75 * (number / 5), 80, 60);
        // The number is a place in the picker, not an effect value, so it is converted first:
        // button 8 shows the image of EffectFireworks, whose value is 1.
        const QString image = KeywordEffectParam::buttonImage(KeywordEffectParam::effectOfPickerIndex(number));
        button->setStyleSheet(QStringLiteral("QPushButton { background: #292929 url(%1) no-repeat; "
                                             "background-origin: content; border: 1px solid #474747; }"
                                             "QPushButton:hover { border-color: #ff9900; }")
                                  .arg(image));
        connect(button, &QPushButton::clicked, this, [this, number] {
            Q_EMIT videoEffectsSelected(number);
            close();
        });
    }
}

DialogPreviewVideoEffect::DialogPreviewVideoEffect(QString filePath, QWidget* parent)
    : KivDialog(parent)
    , mLabel(new QLabel(this))
    , mFilePath(std::move(filePath))
{
    setObjectName(QStringLiteral("DialogPreviewVideoEffect"));
    resize(256, 256);
    mLabel->setObjectName(QStringLiteral("labelPreviewVideoEffect"));
    mLabel->setGeometry(0, 0, 256, 256);
}

DialogPreviewVideoEffect::~DialogPreviewVideoEffect() = default;

// Can be called again to play from the start: the previous movie is stopped and deleted before a
// new one is made. An empty path leaves the dialog as it is.
void DialogPreviewVideoEffect::startPreview()
{
    if (mFilePath.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "file path is null!";
        return;
    }
    if (mMovie) {
        mMovie->stop();
        delete mMovie;
    }
    mMovie = new QMovie(mFilePath, QByteArray(), this);
    // Connected before start so that the first frame is reported too.
    connect(mMovie, &QMovie::frameChanged, this, &DialogPreviewVideoEffect::on_previewVideoEffectFrameChanged);
    mLabel->setMovie(mMovie);
    mMovie->setScaledSize(mLabel->size());
    qDebug() << Q_FUNC_INFO << "valid:" << mMovie->isValid() << "loops:" << mMovie->loopCount();
    mMovie->start();
}

void DialogPreviewVideoEffect::on_previewVideoEffectFrameChanged(int frameNumber)
{
    // Frames count from 0, so a movie of 20 frames ends at number 19.
    if (!mMovie || frameNumber != mMovie->frameCount() - 1) {
        qDebug() << Q_FUNC_INFO << "frame" << frameNumber;
        return;
    }
    // Without the stop, a looping movie would go back to its first frame during the hold.
    mMovie->stop();
    // The last frame stays for the hold, timed on a monotonic clock so that midnight or a change
    // of the wall clock neither cuts nor stretches it; events go on meanwhile.
    QEventLoop hold;
    QTimer::singleShot(kHoldMs, Qt::PreciseTimer, &hold, &QEventLoop::quit);
    hold.exec();
    // This runs inside the movie's own frameChanged signal, so deleting it directly would destroy
    // the sender in mid-call.
    mMovie->deleteLater();
    // Cleared so that a later startPreview doesn't delete the same movie again.
    mMovie = nullptr;
    close();
}
