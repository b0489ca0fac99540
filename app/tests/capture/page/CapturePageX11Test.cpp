// The capture page as a user meets it on a plain X desktop: a private X server with a stacking
// window manager and no compositing manager, the pointer and keys given by xdotool.
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "capture/SavedSceneRecords.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "capture/parts/scene/SourceListActions.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"
#include "models/PlaybackListManager.h"
#include "perftest/SystemTestScreens.h"
#include "support/AppTestEnvironment.h"
#include "support/FileWrites.h"
#include "ui/DialogEndUserLicenseAgreement.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "support/KeepScreenshot.h"
#include "support/WhenShown.h"
#include "support/XdoTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kWaitMs = 20000;
const QSize kCanvas(1280, 720);

// Runs xdotool on the test's own X server.
bool xdo(const QStringList& arguments)
{
    return XdoTool::run(arguments);
}

bool key(const QString& name)
{
    const bool sent = xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), name});
    QTest::qWait(150);
    return sent;
}

// A press, moves in steps and a release, as a hand on a mouse gives them.
bool drag(QPoint from, QPoint to, int button = 1)
{
    const QString b = QString::number(button);
    if (!xdo({"mousemove", QString::number(from.x()), QString::number(from.y())}))
        return false;
    QTest::qWait(150);
    if (!xdo({"mousedown", b}))
        return false;
    QTest::qWait(150);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(120);
    }
    const bool released = xdo({"mouseup", b});
    QTest::qWait(400);
    return released;
}

bool clickAt(QPoint global, int button = 1)
{
    const bool sent = xdo({"mousemove", QString::number(global.x()), QString::number(global.y())}) &&
                      xdo({"click", QString::number(button)});
    QTest::qWait(300);
    return sent;
}

// Where a canvas point shows on the screen, in the preview's present size.
QPoint onScreen(WidgetVideo* video, QPoint canvas)
{
    return video->mapToGlobal(QPoint(canvas.x() * video->width() / kCanvas.width(),
                                     canvas.y() * video->height() / kCanvas.height()));
}

QImage screenImage()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Whether the screen shows the top-level window where Qt has put it: Qt takes a move at once,
// the window manager carries it out on the screen some time later.
bool shownWhereQtPlacesIt(QWidget* window)
{
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = screenImage()
                             .copy(window->geometry())
                             .convertToFormat(QImage::Format_RGB32);
    if (drawn.size() != shown.size())
        return false;
    int same = 0;
    int looked = 0;
    for (int y = 0; y < drawn.height(); y += 4) {
        for (int x = 0; x < drawn.width(); x += 4, ++looked)
            same += drawn.pixel(x, y) == shown.pixel(x, y);
    }
    // A blinking text cursor differs between the two.
    return looked > 0 && same * 10 >= looked * 9;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The bounding box of the white text pixels in a picture.
QRect whiteBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

AVSource storedText(MainPageTestAccess& access)
{
    for (const AVSource& source : access.storedSources()) {
        if (source.type == AVSource::TEXT)
            return source;
    }
    return AVSource();
}

// One frame a second into a file, as ffmpeg decodes it.
QImage frameOf(const QString& file, const QString& picture)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-ss", "1", "-i", file, "-frames:v", "1", picture});
    if (!ffmpeg.waitForFinished(30000))
        return QImage();
    return QImage(picture);
}

void whenModal(std::function<void(QWidget*)> act) { WhenShown::modal(std::move(act)); }

// The licence as the first start shows it, answered by Space, Tab and Return alone.
void acceptLicenceByKeyboard()
{
    DialogEndUserLicenseAgreement licence;
    licence.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&licence, 5000));
    key("space");
    key("Tab");
    key("space");
    EXPECT_TRUE(licence.isAcceptEndUserLicenseAgressment());
    EXPECT_TRUE(licence.isAcceptPrivacyPolicy());
    key("Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !licence.isVisible(); }, 5000));
    EXPECT_EQ(licence.result(), int(QDialog::Accepted));
}

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("-");
}

// Tab from where the focus is until it comes round again: the names of what it stopped on.
QStringList oneTabRound()
{
    if (!QApplication::focusWidget())
        key("Tab");
    QStringList reached{focusedName()};
    for (int i = 0; i < 120; ++i) {
        key("Tab");
        if (focusedName() == reached.first())
            break;
        reached << focusedName();
    }
    return reached;
}

QListWidgetItem* rowTitled(QListWidget* list, const QString& title)
{
    const QList<QListWidgetItem*> rows = list->findItems(title, Qt::MatchExactly);
    return rows.isEmpty() ? nullptr : rows.first();
}

// Acts on the next pop-up menu once it shows. Menus and dialogs run loops of their own, so what
// the test does there must be set up before the click that opens them.
void whenPopup(std::function<void(QMenu*)> act) { WhenShown::popup(std::move(act)); }

class CapturePageX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        env.useReturningUser();
        records = env.useRecordsFolder();
    }

    // The main window up in multiple mode, with a red picture over the whole canvas.
    void startCanvas()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
        page = &window->getMainPage();
        access = std::make_unique<MainPageTestAccess>(*page);
        if (page->getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page->changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, kWaitMs));
        addPicture("red", Qt::red, QRect(QPoint(0, 0), kCanvas));
        video = access->videoWidget();
        ASSERT_NE(video, nullptr);
    }

    // A picture of one colour, titled by its name, at a place on the canvas.
    void addPicture(const QString& name, QColor colour, QRect rect)
    {
        QImage picture(rect.size(), QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = env.root() + "/" + name + ".png";
        ASSERT_TRUE(picture.save(path));
        AVSource image;
        image.type = AVSource::IMAGE;
        image.filePath = path;
        image.title = name;
        image.x = rect.x();
        image.y = rect.y();
        image.width = rect.width();
        image.height = rect.height();
        ASSERT_TRUE(page->addAVSourceToMultipleMode(image));
    }

    void addText(QRect rect)
    {
        AVSource text;
        text.type = AVSource::TEXT;
        text.text = "WWWW";
        text.title = "text";
        text.fontSize = 72;
        text.x = rect.x();
        text.y = rect.y();
        text.width = rect.width();
        text.height = rect.height();
        ASSERT_TRUE(page->addAVSourceToMultipleMode(text));
        QTest::qWait(1000);
    }

    QString selectedTitle() const
    {
        const QList<QListWidgetItem*> rows = access->sourceList()->selectedItems();
        return rows.isEmpty() ? QString() : rows.first()->text();
    }

    // Selects the text by a click at its middle, then drags it by 200 screen pixels to the right.
    void clickAndDragText()
    {
        AVSource text = storedText(*access);
        const QPoint middle = onScreen(video, QPoint(text.x + text.width / 2, text.y + text.height / 2));
        ASSERT_TRUE(clickAt(middle));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !video->getBorderRect().isNull(); }, 5000))
            << "a click on the preview selected nothing";
        EXPECT_EQ(video->getBorderRect(), QRect(text.x, text.y, text.width, text.height));
        ASSERT_TRUE(drag(middle, middle + QPoint(200, 0)));
        const int expected = text.x + 200 * kCanvas.width() / video->width();
        ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(storedText(*access).x - expected) <= 8; }, 5000))
            << "stored x " << storedText(*access).x << ", expected about " << expected;
        EXPECT_NEAR(storedText(*access).y, text.y, 4);
    }

    std::unique_ptr<MainWindow> window;
    MainPage* page = nullptr;
    std::unique_ptr<MainPageTestAccess> access;
    WidgetVideo* video = nullptr;
    AppTestEnvironment env;
    QString records;
};

} // namespace

// The pointer over the running preview: select, move, resize, the source menu, the picture kept
// around the selection frame, the place recorded, then the same in full window and Escape.
TEST_F(CapturePageX11Test, ThePointerSelectsMovesAndResizesATextOverTheRunningPreview)
{
    startCanvas();
    addText(QRect(100, 100, 400, 200));
    clickAndDragText();
    EXPECT_EQ(selectedTitle(), QStringLiteral("text"));

    // Without a compositing manager the picture stays visible around and inside the frame: the
    // screen shows the same there with and without the selection.
    AVSource text = storedText(*access);
    const QPoint outside = onScreen(video, QPoint(text.x + text.width + 60, text.y + text.height + 60));
    const QPoint inside = onScreen(video, QPoint(text.x + text.width / 2, text.y + text.height - 20));
    video->hideBorder();
    QTest::qWait(500);
    const QImage unselected = screenImage();
    ASSERT_TRUE(clickAt(onScreen(video, QPoint(text.x + text.width / 2, text.y + text.height / 2))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !video->getBorderRect().isNull(); }, 5000));
    QTest::qWait(500);
    const QImage selected = screenImage();
    EXPECT_TRUE(isRed(selected.pixel(outside))) << QColor(selected.pixel(outside)).name().toStdString();
    for (const QPoint& at : {outside, inside}) {
        const QColor was(unselected.pixel(at));
        const QColor is(selected.pixel(at));
        EXPECT_LE(qAbs(was.red() - is.red()) + qAbs(was.green() - is.green()) + qAbs(was.blue() - is.blue()), 60)
            << was.name().toStdString() << " became " << is.name().toStdString();
    }

    // The bottom-right corner square resizes it.
    const QPoint corner = onScreen(video, QPoint(text.x + text.width, text.y + text.height)) - QPoint(4, 4);
    ASSERT_TRUE(drag(corner, corner + QPoint(120, 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedText(*access).width > text.width + 60; }, 5000))
        << "stored width " << storedText(*access).width;
    EXPECT_EQ(storedText(*access).x, text.x);

    // The right button opens the source menu.
    text = storedText(*access);
    bool sourceMenu = false;
    whenPopup([&](QMenu*) {
        sourceMenu = true;
        key("Escape");
    });
    ASSERT_TRUE(clickAt(onScreen(video, QPoint(text.x + text.width / 2, text.y + text.height / 2)), 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sourceMenu && !QApplication::activePopupWidget(); }, 15000));

    // Two seconds recorded show the text at its new place.
    int encoderId = -1;
    int sinkId = -1;
    const QString recordKey = page->addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
    ASSERT_FALSE(recordKey.isEmpty());
    QTest::qWait(2500);
    QSignalSpy deleted(access->graph(), &KivMediaGraph::deleteSinkStatus);
    ASSERT_TRUE(access->graph()->deleteSink(sinkId));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deleted.isEmpty(); }, kWaitMs));
    const QString recorded = PlaybackListManager::getInstance()->getFileNameByGroupKey(recordKey);
    const QImage frame = frameOf(recorded, env.root() + "/frame.png");
    ASSERT_FALSE(frame.isNull()) << recorded.toStdString();
    const QRect letters = whiteBox(frame.scaled(kCanvas));
    const QRect placed(text.x, text.y, text.width, text.height);
    EXPECT_TRUE(placed.adjusted(-6, -6, 6, 6).contains(letters))
        << "text drawn at " << letters.x() << "," << letters.y() << " " << letters.width() << "x" << letters.height();
    EXPECT_GT(letters.left(), 100 + 60);

    // Full window: the pointer reaches the page there too; the menu's Exit and Escape leave it,
    // and the window is as it was.
    const QRect before = window->geometry();
    auto* full = window->findChild<QPushButton*>(QStringLiteral("btnFullscreen"));
    for (const char* way : {"menu", "Escape"}) {
        ASSERT_TRUE(clickAt(full->mapToGlobal(full->rect().center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return access->fullWindow() && video->isFullScreen(); }, 5000)) << way;
        QTest::qWait(1000);
        if (QLatin1String(way) == QLatin1String("menu")) {
            // Up from no entry picks the last one, Exit.
            whenPopup([](QMenu*) {
                key("Up");
                key("Return");
            });
            ASSERT_TRUE(clickAt(video->mapToGlobal(video->rect().center()), 3));
        } else {
            key("Escape");
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !access->fullWindow() && window->isVisible(); }, 5000)) << way;
        QTest::qWait(1000);
        EXPECT_FALSE(video->isWindow()) << way;
        EXPECT_EQ(video->parentWidget()->objectName(), QStringLiteral("widgetCanvas"));
        // The window manager puts the frame back in its own time.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }, 5000))
            << way << ": " << window->geometry().x() << "," << window->geometry().y() << " "
            << window->geometry().width() << "x" << window->geometry().height();
    }
    page->stopPreview();
}

// Each gesture on the preview, a move and a resize, is written to the scene file once, at the
// release, and the file holds the new place.
TEST_F(CapturePageX11Test, EachDragInThePreviewWritesTheSceneFileOnce)
{
    startCanvas();
    addText(QRect(100, 100, 400, 200));
    const AVSource text = storedText(*access);
    const QPoint middle = onScreen(video, QPoint(text.x + text.width / 2, text.y + text.height / 2));
    ASSERT_TRUE(clickAt(middle));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !video->getBorderRect().isNull(); }, 5000))
        << "a click on the preview selected nothing";
    FileWrites writes(MainWindow::getCommonSettingsFilePath());
    ASSERT_TRUE(writes.watching());

    struct Gesture {
        const char* name;
        QPoint from;
        QPoint by;
        std::function<bool(const AVSource&)> done;
    };
    const QPoint corner = onScreen(video, QPoint(text.x + text.width, text.y + text.height)) - QPoint(4, 4);
    const Gesture gestures[] = {
        {"move", middle, QPoint(200, 0), [&](const AVSource& now) { return now.x > text.x + 100; }},
        {"resize", corner + QPoint(200, 0), QPoint(120, 60),
         [&](const AVSource& now) { return now.width > text.width + 60; }},
    };
    int expected = 0;
    for (const Gesture& gesture : gestures) {
        ASSERT_TRUE(drag(gesture.from, gesture.from + gesture.by)) << gesture.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return gesture.done(storedText(*access)); }, 5000))
            << gesture.name << ": the scene file does not hold the new place";
        // Whatever else the release sets off has run once the events are handled.
        QTest::qWait(1000);
        EXPECT_EQ(writes.count(), ++expected) << gesture.name;
        expected = writes.count();
    }
    page->stopPreview();
}

// Without a mouse: the licence by Tab, Space and Return; on the page Tab reaches the text button
// and the source list with a visible frame, Return adds a text through its dialog, Delete removes
// it; the text dialog in editing mode shows typed changes on the preview at once, and the
// selection frame stays under the dialog.
TEST_F(CapturePageX11Test, TheKeyboardAloneAcceptsTheLicenceAddsAndRemovesAText)
{
    acceptLicenceByKeyboard();

    startCanvas();
    auto* addText = window->findChild<QPushButton*>(QStringLiteral("btnAddText"));
    QStringList reached;
    for (int i = 0; i < 80 && QApplication::focusWidget() != addText; ++i) {
        key("Tab");
        reached << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("-"));
    }
    ASSERT_EQ(QApplication::focusWidget(), addText) << reached.join(' ').toStdString();
    QWidget* frame = window->findChild<QWidget*>(QStringLiteral("keyboardFocusFrame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->geometry().contains(QRect(addText->mapTo(window.get(), QPoint(0, 0)), addText->size())));

    const int rows = access->sourceList()->count();
    bool typed = false;
    whenModal([&](QWidget* dialog) {
        typed = qobject_cast<DialogAddText*>(dialog) != nullptr;
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 5000))
            qWarning() << "the text dialog did not become active";
        xdo({"type", "--delay", "80", "Hello"});
        QTest::qWait(300);
        key("Return");
    });
    key("Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return access->sourceList()->count() == rows + 1; }, kWaitMs));
    EXPECT_TRUE(typed);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kWaitMs));
    EXPECT_EQ(storedText(*access).text, QStringLiteral("Hello"));

    // Editing: what is typed shows on the preview while the dialog is open. The dialog is moved
    // beside the preview and only the text's own place is measured: the dialog's white fields
    // over the preview would otherwise be taken for letters.
    const QList<QListWidgetItem*> hello = access->sourceList()->findItems(QStringLiteral("Hello"), Qt::MatchContains);
    ASSERT_EQ(hello.size(), 1);
    access->sourceList()->setCurrentItem(hello.first());
    hello.first()->setSelected(true);
    const AVSource added = storedText(*access);
    const QRect place(onScreen(video, QPoint(added.x, added.y)),
                      onScreen(video, QPoint(added.x + added.width, added.y + added.height)) - QPoint(1, 1));
    const QRect preview(video->mapToGlobal(QPoint(0, 0)), video->size());
    auto lettersNow = [&] { return whiteBox(screenImage().copy(place)); };
    // What the place shows once two reads agree and `wanted` holds: a window that was just moved
    // away can leave its pixels there until the preview draws again. Null when that never comes.
    auto settledLetters = [&](const std::function<bool(const QRect&)>& wanted) {
        QRect settled;
        QRect last = lettersNow();
        const bool seen = QTest::qWaitFor([&] {
            QTest::qWait(200);
            const QRect now = lettersNow();
            if (now == last && wanted(now))
                settled = now;
            last = now;
            return !settled.isNull();
        }, kWaitMs);
        return seen ? settled : QRect();
    };
    QRect lettersBefore;
    QRect lettersAfter;
    bool besideThePreview = false;
    int frameRowsUnderDialog = 0;
    int redOverDialog = 0;
    whenModal([&](QWidget* dialog) {
        const QPoint shownAt = dialog->pos();
        dialog->move(qMax(0, preview.left() - dialog->frameGeometry().width() - 8), dialog->y());
        besideThePreview = QTest::qWaitFor(
            [&] { return !dialog->frameGeometry().intersects(preview) && shownWhereQtPlacesIt(dialog); }, kWaitMs);
        // The preview shows "Hello" again where the dialog stood, one line of letters.
        lettersBefore = settledLetters([](const QRect& box) { return box.width() > 20 && box.height() < 60; });
        if (lettersBefore.isNull())
            qWarning() << "no letters in the text's place beside the dialog";
        auto* content = dialog->findChild<QLineEdit*>(QStringLiteral("edOverlayText"));
        content->setFocus();
        QTest::keyClicks(content, QStringLiteral("WWWWWW"));
        lettersAfter = settledLetters([&](const QRect& box) {
            return box.width() > lettersBefore.width() + 20 && qAbs(box.top() - lettersBefore.top()) <= 3 &&
                   qAbs(box.height() - lettersBefore.height()) <= 3;
        });
        if (lettersAfter.isNull())
            qWarning() << "the typed text did not show on the preview";
        // Back over the text's place, the dialog covers the selection frame: every live edit
        // outlined the text again, and the frame stays under the window that is in front.
        dialog->move(shownAt);
        if (!QTest::qWaitFor([&] { return shownWhereQtPlacesIt(dialog); }, kWaitMs))
            qWarning() << "the text dialog did not come back over the preview";
        QTest::qWait(300);
        const QImage shown = screenImage();
        const QRect covered = dialog->frameGeometry().adjusted(2, 2, -2, -2);
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.right() - 3; x <= place.right() + 3; ++x) {
                if (!covered.contains(x, y))
                    continue;
                frameRowsUnderDialog += x == place.right();
                redOverDialog += isRed(shown.pixel(x, y));
            }
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page->sourceList().editCurrent();
    ASSERT_TRUE(besideThePreview);
    EXPECT_GT(lettersBefore.width(), 20) << "no letters of \"Hello\" in the text's place";
    EXPECT_GT(lettersAfter.width(), lettersBefore.width() + 20)
        << "letters " << lettersBefore.width() << " px wide before, " << lettersAfter.width() << " px after";
    EXPECT_NEAR(lettersAfter.left(), lettersBefore.left(), 3);
    EXPECT_GT(frameRowsUnderDialog, 50) << "the dialog no longer covers the text's right edge";
    EXPECT_EQ(redOverDialog, 0) << "the selection frame shows over the text dialog";
    EXPECT_FALSE(video->getBorderRect().isNull());
    EXPECT_EQ(storedText(*access).text, QStringLiteral("HelloWWWWWW"));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
    for (int i = 0; i < 80 && QApplication::focusWidget() != access->sourceList(); ++i)
        key("Tab");
    ASSERT_EQ(QApplication::focusWidget(), access->sourceList());
    ASSERT_FALSE(access->sourceList()->selectedItems().isEmpty());
    key("Delete");
    ASSERT_TRUE(QTest::qWaitFor([&] { return access->sourceList()->count() == rows; }, kWaitMs));
    EXPECT_TRUE(storedText(*access).text.isEmpty());
    page->stopPreview();
}

// A canvas holds two pictures: with the second one on it the user finds the picture button greyed
// with the reason in its tip; once a picture is deleted from the list the button opens the dialog again.
TEST_F(CapturePageX11Test, TheSecondPictureGreysItsAddButtonUntilOneIsDeleted)
{
    startCanvas();
    addPicture("blue", Qt::blue, QRect(100, 100, 320, 180));
    QListWidget* list = access->sourceList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitled(list, "blue") != nullptr; }, kWaitMs));

    auto* addImage = window->findChild<QPushButton*>(QStringLiteral("btnIAddmage"));
    ASSERT_NE(addImage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !addImage->isEnabled(); }, kWaitMs));
    EXPECT_EQ(addImage->toolTip(), QStringLiteral("The canvas holds at most 2 sources of this kind."));
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("btnAddText"))->isEnabled());
    const QPoint blueMiddle = onScreen(video, QPoint(260, 190));
    const bool blueShown = QTest::qWaitFor(
        [&] {
            const QRgb p = screenImage().pixel(blueMiddle);
            return qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 90;
        },
        kWaitMs);
    keepScreenshot(screenImage(), QStringLiteral("second-picture-greys-its-button"));
    EXPECT_TRUE(blueShown) << "the second picture is not on the preview";

    QListWidgetItem* row = rowTitled(list, "blue");
    ASSERT_TRUE(clickAt(list->viewport()->mapToGlobal(list->visualItemRect(row).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selectedTitle() == "blue"; }, kWaitMs)) << selectedTitle().toStdString();
    key("Delete");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitled(list, "blue") == nullptr; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return addImage->isEnabled(); }, kWaitMs));

    bool pictureDialog = false;
    whenModal([&](QWidget* dialog) {
        pictureDialog = qobject_cast<DialogAddImage*>(dialog) != nullptr;
        qobject_cast<QDialog*>(dialog)->reject();
    });
    ASSERT_TRUE(clickAt(addImage->mapToGlobal(addImage->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureDialog; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kWaitMs));
    EXPECT_EQ(list->count(), 1);
    page->stopPreview();
}

namespace {

// The first start's question whether to measure now, one window per case.
struct PromptCase {
    const char* keys;
    int answer;
};

const PromptCase kPromptCases[] = {
    {"Return", 1}, {"space", 1}, {"Tab Return", 0}, {"Tab space", 0}, {"Tab Tab Return", 1}, {"Escape", 0},
};

} // namespace

// The focus starts on running the test, Tab moves between the two answers, Return and Space press
// the focused one and Escape leaves.
TEST_F(CapturePageX11Test, ThePerformancePromptAnswersToTabReturnSpaceAndEscape)
{
    for (const PromptCase& c : kPromptCases) {
        SCOPED_TRACE(c.keys);
        WidgetSystemTestStart prompt;
        QList<int> answers;
        QObject::connect(&prompt, &SystemTestWindow::sceneDidFinish, [&](TestScene, int answer) { answers << answer; });
        prompt.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&prompt, 5000));
        EXPECT_EQ(focusedName().toStdString(), "btnRunTest");
        for (const QString& name : QString::fromLatin1(c.keys).split(' '))
            key(name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
        EXPECT_EQ(answers, QList<int>{c.answer});
    }
}

// A first start by keyboard alone: the licence, the performance prompt left by Tab and Return, then
// on the page Tab passes the page dial, the record panel's codec, quality and category, the
// streaming tab and the volume sliders in the layout's order, and a source chosen in the list by
// the arrow keys is the one Delete removes.
TEST_F(CapturePageX11Test, TheKeyboardAloneGoesFromTheLicenceThroughThePerformancePromptToDeletingASource)
{
    QImage red(kCanvas, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(env.root() + "/red.png"));
    AVSource picture = placedSource(AVSource::IMAGE, "red", 1, QRect(QPoint(0, 0), kCanvas));
    picture.filePath = env.root() + "/red.png";
    AVSource first = placedSource(AVSource::TEXT, "first", 2, QRect(100, 100, 400, 120));
    first.text = "First";
    AVSource second = placedSource(AVSource::TEXT, "second", 3, QRect(100, 400, 400, 120));
    second.text = "Second";
    ASSERT_TRUE(AVSourceController(env.settingsFile("common_setting"))
                    .saveAVSourcesByName("multiple_default", {picture, first, second}));
    {
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("is_first_run", true);
        common.setValue("display_mode", 1);
    }
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "systemtest=manual");
    acceptLicenceByKeyboard();

    QStringList promptFocus;
    WhenShown::widget(
        [] {
            QWidget* shown = QApplication::activeModalWidget();
            return shown && shown->objectName() == QLatin1String("WidgetSystemTestStart") ? shown : nullptr;
        },
        [&](QWidget* prompt) {
            // Once answered the prompt is deleted.
            QPointer<QWidget> shown(prompt);
            if (!QTest::qWaitFor([prompt] { return QApplication::activeWindow() == prompt; }, 5000))
                qWarning() << "the performance prompt did not become active";
            promptFocus << focusedName();
            key("Tab");
            promptFocus << focusedName();
            key("Return");
            // A prompt deaf to the keys would hold the start for ever: it is left by its button then.
            if (QTest::qWaitFor([shown] { return !shown || !shown->isVisible(); }, 5000))
                return;
            ADD_FAILURE() << "the performance prompt stays after Tab and Return";
            shown->findChild<QPushButton*>(QStringLiteral("btnLeave"))->click();
        },
        60000);
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 90000)) << "the prompt was not left";
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
    EXPECT_EQ(promptFocus.join(' ').toStdString(), "btnRunTest btnLeave");
    page = &window->getMainPage();
    access = std::make_unique<MainPageTestAccess>(*page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, kWaitMs));
    QListWidget* list = access->sourceList();
    ASSERT_EQ(list->count(), 3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));

    QStringList round = oneTabRound();
    const qsizetype dial = round.indexOf(QStringLiteral("graphicsView"));
    ASSERT_GE(dial, 0) << "Tab never reaches the page dial: " << round.join(' ').toStdString();
    round = round.mid(dial) + round.mid(0, dial);
    qsizetype previous = -1;
    for (const char* name : {"graphicsView", "btn_multi", "btnIAddmage", "listAVSource", "tab_record", "tab_streaming",
                             "cbVideoEncoder", "cbRecordQuality", "cbVideoCategory", "btnRecord"}) {
        const qsizetype at = round.indexOf(QLatin1String(name));
        EXPECT_GT(at, previous) << name << " in " << round.join(' ').toStdString();
        previous = std::max(previous, at);
    }
    // Without a sound input the volume strip is disabled, and Tab passes it by; its place in the
    // keyboard's chain is where Tab stops once it is enabled.
    QStringList chain;
    QWidget* dialView = window->findChild<QWidget*>(QStringLiteral("graphicsView"));
    for (QWidget* next = dialView->nextInFocusChain(); next && next != dialView; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !next->objectName().isEmpty())
            chain << next->objectName();
    }
    previous = -1;
    for (const char* name : {"cbVideoCategory", "btnMainMute", "sliderVolume", "btnExternalMute", "sliderMic", "btnRecord"}) {
        const qsizetype at = chain.indexOf(QLatin1String(name));
        EXPECT_GT(at, previous) << name << " in " << chain.join(' ').toStdString();
        previous = std::max(previous, at);
    }

    for (int i = 0; i < 120 && QApplication::focusWidget() != list; ++i)
        key("Tab");
    ASSERT_EQ(QApplication::focusWidget(), list);
    // The top row is the last source; one step down chooses the one under it.
    key("Home");
    key("Down");
    ASSERT_EQ(list->selectedItems().size(), 1);
    ASSERT_EQ(list->selectedItems().first()->text().toStdString(), "first");
    key("Delete");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 2; }, kWaitMs)) << "Delete removed nothing";
    EXPECT_EQ(rowTitled(list, "first"), nullptr);
    EXPECT_NE(rowTitled(list, "second"), nullptr);
    QStringList stored;
    for (const AVSource& source : access->storedSources())
        stored << source.title;
    EXPECT_EQ(stored.join(' ').toStdString(), "red second");

    // The dial turns by the arrow keys, to the library after the capture page.
    for (int i = 0; i < 120 && focusedName() != QLatin1String("graphicsView"); ++i)
        key("Tab");
    ASSERT_EQ(focusedName().toStdString(), "graphicsView");
    key("Right");
    auto* title = window->findChild<QLabel*>(QStringLiteral("textButtonStatus"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return title->text() == QCoreApplication::translate("mainWindow", "LAB_TITLE_MGMT_PAGE"); }, kWaitMs))
        << title->text().toStdString();
    page->stopPreview();
}

namespace {

// A saved scene's files as they may be found at the next start: cut short or written over.
struct Damage {
    const char* title;
    AVSource::SourceType type;
    const char* file;
    bool garble;
};

const Damage kDamages[] = {
    {"cut picture", AVSource::IMAGE, "cut.png", false},
    {"garbled picture", AVSource::IMAGE, "garbled.png", true},
    {"cut film", AVSource::FILM, "cut.mp4", false},
};

bool damage(const QString& path, bool garble)
{
    QFile file(path);
    if (!garble)
        return file.resize(file.size() / 2);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The signature stays: only what follows it is lost.
    const QByteArray noise(int(file.size()) - 8, char(0x5A));
    return file.seek(8) && file.write(noise) == noise.size();
}

} // namespace

// Damaged files of the saved scene, as the user meets them at the next start: the other sources
// run, the damaged ones keep their rows with the warning icon and say why in the tool tip, they
// take no place from the picture and video limits, and the user removes one with a click and
// Delete and points another at a good file through its edit dialog.
TEST_F(CapturePageX11Test, DamagedMediaOfTheSavedSceneAreWarnedAtTheStartAndCanBeRemovedOrRepointed)
{
    QImage blue(320, 180, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QList<AVSource> scene;
    int zOrder = 0;
    for (const Damage& d : kDamages) {
        const QString path = env.root() + "/" + d.file;
        if (d.type == AVSource::IMAGE) {
            ASSERT_TRUE(blue.save(path));
        } else {
            ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30",
                                                   "-t", "3", "-c:v", "libx264", "-pix_fmt", "yuv420p", path}),
                      0);
        }
        ASSERT_TRUE(damage(path, d.garble)) << d.file;
        ++zOrder;
        AVSource source = placedSource(d.type, d.title, zOrder, QRect(zOrder * 330, 0, 320, 180));
        source.filePath = path;
        scene << source;
    }
    AVSource text = placedSource(AVSource::TEXT, "text", ++zOrder, QRect(0, 400, 400, 120));
    text.text = "Still here";
    scene << text;
    ASSERT_TRUE(AVSourceController(env.settingsFile("common_setting")).saveAVSourcesByName("multiple_default", scene));
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("display_mode", 1);

    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 60000));
    page = &window->getMainPage();
    access = std::make_unique<MainPageTestAccess>(*page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
    QListWidget* list = access->sourceList();
    ASSERT_EQ(list->count(), 4) << "every source keeps its row";

    const QString unreadable = QCoreApplication::translate("MainPage", "LAB_FAIL_SOURCE_FILE");
    for (const Damage& d : kDamages) {
        QListWidgetItem* row = rowTitled(list, d.title);
        ASSERT_NE(row, nullptr) << d.title;
        EXPECT_FALSE(row->icon().isNull()) << d.title << " shows no warning icon";
        EXPECT_EQ(row->toolTip().toStdString(), unreadable.toStdString()) << d.title;
    }
    keepScreenshot(screenImage(), QStringLiteral("damaged-media-warned"));
    ASSERT_NE(rowTitled(list, "text"), nullptr);
    EXPECT_TRUE(rowTitled(list, "text")->icon().isNull());
    EXPECT_TRUE(rowTitled(list, "text")->toolTip().isEmpty());
    for (const char* add : {"btnIAddmage", "btnAddFilm"}) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(add));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << add << ": the damaged sources still count toward the limit";
    }

    auto clickRow = [&](const char* title) {
        QListWidgetItem* row = rowTitled(list, title);
        if (!row)
            return false;
        list->scrollToItem(row);
        return clickAt(list->viewport()->mapToGlobal(list->visualItemRect(row).center())) &&
               QTest::qWaitFor([&] { return list->selectedItems() == QList<QListWidgetItem*>{rowTitled(list, title)}; },
                               5000);
    };

    // Removed: a click on its row, then Delete.
    ASSERT_TRUE(clickRow("cut film"));
    key("Delete");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rowTitled(list, "cut film"); }, kWaitMs)) << "the film was not removed";

    // Pointed at another file: the edit button's dialog, its file chooser, the path typed there.
    QImage good(320, 180, QImage::Format_RGB32);
    good.fill(Qt::red);
    ASSERT_TRUE(good.save(env.root() + "/good.png"));
    ASSERT_TRUE(clickRow("garbled picture"));
    bool chosen = false;
    whenModal([&](QWidget* dialog) {
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 5000))
            qWarning() << "the picture dialog did not become active";
        WhenShown::modal<QFileDialog>([&](QFileDialog* chooser) {
            chosen = QTest::qWaitFor([chooser] { return QApplication::activeWindow() == chooser; }, 5000);
            xdo({"type", "--delay", "20", env.root() + "/good.png"});
            key("Return");
        });
        auto* open = dialog->findChild<QPushButton*>(QStringLiteral("btnOpenImage"));
        clickAt(open->mapToGlobal(open->rect().center()));
        if (!QTest::qWaitFor([] { return !qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, kWaitMs))
            qWarning() << "the file chooser did not close";
        QTest::qWait(500);
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
        clickAt(ok->mapToGlobal(ok->rect().center()));
    });
    auto* edit = window->findChild<QPushButton*>(QStringLiteral("btnEditPipSBar"));
    ASSERT_TRUE(edit->isEnabled());
    ASSERT_TRUE(clickAt(edit->mapToGlobal(edit->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kWaitMs));
    EXPECT_TRUE(chosen) << "the file chooser did not take the keyboard";
    auto repointed = [&] {
        for (const AVSource& source : page->getAVSources()) {
            if (source.title == QLatin1String("garbled picture"))
                return source;
        }
        return AVSource();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return repointed().srcId >= 0; }, kWaitMs)) << "the good file is not drawn";
    EXPECT_EQ(repointed().filePath.toStdString(), (env.root() + "/good.png").toStdString());
    ASSERT_NE(rowTitled(list, "garbled picture"), nullptr);
    EXPECT_TRUE(rowTitled(list, "garbled picture")->icon().isNull());
    EXPECT_TRUE(rowTitled(list, "garbled picture")->toolTip().isEmpty());
    EXPECT_EQ(rowTitled(list, "cut picture")->toolTip().toStdString(), unreadable.toStdString())
        << "the other damaged picture keeps its warning";
    page->stopPreview();
}
