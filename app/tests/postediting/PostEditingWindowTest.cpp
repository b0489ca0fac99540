#include "PictureChecks.h"
#include "PostEditingEngineFixture.h"

#include "capture/page/MainPage.h"
#include "foundation/AppStartup.h"
#include "models/PlaybackListManager.h"
#include "postediting/DelegatePostEditing.h"
#include "postediting/KIVTimerLabel.h"
#include "postediting/PostEditingLauncher.h"
#include "postediting/PostEditingLibrary.h"
#include "postediting/PostEditingText.h"
#include "postediting/WidgetEditingList.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"
#include "support/FakeMediaGraph.h"
#include "support/KeepScreenshot.h"
#include "support/XdoTool.h"
#include "window/MainWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdlib>

using PostEditingTest::ModalAnswerer;

namespace {

// The recordings store's list, with each new file noted as the library page takes it.
class NotingLibrary : public PlaybackListLibrary {
public:
    QList<PostEditingVideoInfo> inserted;
    int ends = 0;

    void insertVideoInfo(const PostEditingVideoInfo& info) override { inserted.append(info); }
    void endInsertVideoInfo() override { ++ends; }
};

// The grey level in the middle of the frame at seconds into a file; -1 on failure.
int lumaAt(const QString& path, const QString& seconds)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-ss", seconds, "-i", path, "-frames:v", "1", "-vf", "scale=64:36", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    if (!process.waitForFinished(30000))
        return -1;
    const QByteArray frame = process.readAllStandardOutput();
    return frame.size() == 64 * 36 ? static_cast<unsigned char>(frame.at(18 * 64 + 32)) : -1;
}

QString decodeErrors(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-f", "null", "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardError()).trimmed();
}

void mouse(QWidget* bar, QEvent::Type type, int x)
{
    const QPointF point(x, 5);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, bar->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

// A widget of the post-editing window and the picture, or the part of it, that it shows.
struct ShownPicture {
    const char* widget;
    const char* picture;
    QRect part;
};

// The post-editing window as the user sees it: each widget shows its picture, and each of the plain
// ones (captions, values, time displays) lies on the face of the panel around it instead of a strip.
void expectLooks(QStackedWidget* window, const QString& shotName, std::initializer_list<ShownPicture> pictures,
                 const char* panel, std::initializer_list<const char*> onPanelFace)
{
    QApplication::processEvents();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    keepScreenshot(shot, shotName);
    QWidget* page = window->currentWidget();
    const auto area = [&](const char* name) {
        auto* widget = page->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget ? PictureChecks::placeIn(window, widget) : QRect();
    };
    for (const ShownPicture& row : pictures)
        EXPECT_TRUE(PictureChecks::holdsPicture(shot, area(row.widget), QLatin1String(row.picture), row.part))
            << shotName.toStdString() << ": " << row.widget << " does not show " << row.picture;
    const QColor face(PictureChecks::commonColour(shot, area(panel)));
    for (const char* name : onPanelFace)
        EXPECT_EQ(QColor(PictureChecks::commonColour(shot, area(name))).name(), face.name())
            << shotName.toStdString() << ": " << name << " is a strip on " << panel;
}

// Clicks the middle of a button with the X server's pointer, as the user does.
bool clickByPointer(QWidget* button)
{
    return XdoTool::clickAt(button->mapToGlobal(button->rect().center()));
}

// The top-level windows as the window manager stacks them, from the bottom up.
QList<WId> stackedWindows()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
    if (!xprop.waitForFinished(10000))
        return {};
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto match = id.globalMatch(text); match.hasNext();)
        windows.append(WId(match.next().captured(0).toULongLong(nullptr, 16)));
    return windows;
}

class PostEditingWindowTest : public PostEditingEngineFixture {};

} // namespace

TEST_F(PostEditingWindowTest, ClipOfARecordingIsRenderedIntoTheLibrary)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    NotingLibrary library;
    PostEditingLibrary::setInstance(&library);
    PlaybackListManager* list = PlaybackListManager::getInstance();
    ASSERT_TRUE(QDir().mkpath(list->getCurrentRecordPath()));
    const QString recording = list->getCurrentRecordPath() + QStringLiteral("20260101-120000.mp4");
    ASSERT_FALSE(list->insertNewVideoInfo(CdnStreamingQualityInfo(), recording).isEmpty());
    // Written in fragments, as the program records MP4.
    ASSERT_TRUE(PostEditingTest::makeSecondsFilm(recording, 10, PostEditingTest::FilmLayout::Fragments));
    bool listed = false;
    for (const PostEditingLibraryEntry& entry : library.getAllVideoInfo())
        listed = listed || entry.Path + entry.Name + "." + entry.Format == recording;
    EXPECT_TRUE(listed);

    MainWindow window;
    window.getMainPage().setGraphFactory(std::make_unique<FakeMediaGraphFactory>());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isStarting(); }, 10000));
    // Post-editing goes before the window and the library it reports to.
    struct Release {
        ~Release()
        {
            PostEditingLauncher::release();
            PostEditingLibrary::setInstance(nullptr);
        }
    } release;

    DelegatePostEditing* controller = PostEditingLauncher::open(&window, recording);
    QStackedWidget* postEditing = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(postEditing, 10000));
    ASSERT_EQ(postEditing->currentIndex(), 1);
    WidgetMediaEditor* editor = controller->editor();
    using PictureChecks::insideDisc;
    // A film without clips: the editor's working tick turns the clip selector off.
    auto* clipSelector = editor->findChild<QWidget*>("cbRegionSelect");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clipSelector->isEnabled(); }, 10000));
    expectLooks(postEditing, QStringLiteral("postEditing-editor"),
                {{"btnPlay", "3_playing_n", insideDisc({66, 66}, 31)}, {"btnOK", "2_ok_n", insideDisc({180, 182}, 52)},
                 {"btnCancel", "1_cancel_n", insideDisc({75, 75}, 33)}, {"btnSeekStart", "3_preview_to_the_left_n", {}},
                 {"cbRegionSelect", "0_btn_dropdown_d", {}}},
                "widgetMediaSetting", {"lblTotalLenTitle", "lblRegionStartTitle", "lblRegionEndTitle", "widgetTimeStart",
                                       "widgetTimeEnd"});
    QTest::mouseClick(editor->findChild<QPushButton*>("btnAddClip"), Qt::LeftButton);
    ASSERT_EQ(controller->editedMedia()->clips.size(), 1);
    const KIVClip* clip = controller->editedMedia()->clips.first();
    EXPECT_EQ(clip->start, 0);
    // Drag the clip's end from about 2 s to about 3 s on the clip bar.
    QWidget* bar = editor->findChild<QWidget*>("widgetPlayBuffer");
    const qint64 duration = controller->editedMedia()->duration;
    const int endX = static_cast<int>(clip->end * bar->width() / duration) - 1;
    mouse(bar, QEvent::MouseButtonPress, endX);
    ASSERT_EQ(editor->getDragTarget(), 1);
    mouse(bar, QEvent::MouseMove, endX + 30);
    mouse(bar, QEvent::MouseMove, endX + 71);
    mouse(bar, QEvent::MouseButtonRelease, endX + 71);
    const qint64 clipLength = clip->end - clip->start;
    EXPECT_NEAR(clipLength, 3000, 100);
    // The working tick shows the clip's end in its display before the screenshot is kept.
    auto* endDisplay = editor->findChild<QWidget*>("widgetTimeEnd")->findChild<KIVTimerLabel*>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return endDisplay->timerText() != "00:00.0"; }, 10000));
    keepScreenshot(postEditing->grab().toImage(), QStringLiteral("postEditing-editor-clip"));
    QTest::mouseClick(editor->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    ASSERT_EQ(postEditing->currentIndex(), 0);
    ASSERT_EQ(controller->medias().size(), 1);

    expectLooks(postEditing, QStringLiteral("postEditing-center"),
                {{"btnRun", "2_run_n", insideDisc({180, 182}, 52)}, {"btnExit", "1_exit_n", insideDisc({75, 75}, 33)},
                 {"cbMergeFiles", "0_checkbox_uncheck", {}}, {"cbVideoQuality", "0_btn_dropdown_n", {}},
                 {"btnEdit", "0_cutting_btn_n", {0, 0, 28, 29}}},
                "WidgetMediaItem", {"lblFileName", "lblFormat", "lblMediaDuration", "lblClipDuration"});
    // The film's row chosen first, then the quality: the figure follows the quality.
    controller->center()->editingList()->setCurrentRow(0);
    auto* quality = controller->center()->findChild<QComboBox*>("cbVideoQuality");
    quality->setCurrentIndex(2);
    Q_EMIT quality->activated(2);
    // The required space is the render's: the clip's length at the chosen quality's rate (8000 kbit/s).
    auto* required = controller->center()->findChild<QLabel*>("lblOutputCapacity");
    EXPECT_TRUE(QTest::qWaitFor([&] { return required->text() == kivFileSizeString(8000 / 8 * clipLength); }, 10000))
        << required->text().toStdString() << " for a clip of " << clipLength << " ms";
    const QString folder = env.root() + "/rendered";
    QDir().mkpath(folder);
    QStringList notices;
    QStringList progressAtNotice;
    int folderQuestions = 0;
    auto* totalProgress = controller->center()->findChild<QLabel*>("lblTotalProgress");
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            ++folderQuestions;
            files->setDirectory(folder);
            static_cast<QDialog*>(files)->accept();
            return true;
        }
        if (!qobject_cast<QDialog*>(modal))
            return false;
        if (modal->objectName() == "DlgExitApp") {
            notices.append("asked to leave");
            PostEditingTest::click(modal, "btnCancel");
            return true;
        }
        if (auto* text = modal->findChild<QLabel*>("lblText"))
            notices.append(text->text());
        progressAtNotice.append(totalProgress->text());
        PostEditingTest::click(modal, "btnOK");
        return true;
    });
    // The save path is chosen once; RUN then renders into the folder it shows without asking again.
    ASSERT_TRUE(clickByPointer(controller->center()->findChild<QPushButton*>("btnChangeOutputPath")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller->center()->outputPath() == folder; }, 30000));
    ASSERT_EQ(controller->center()->outputPath().toStdString(), folder.toStdString());
    ASSERT_EQ(folderQuestions, 1);
    ASSERT_TRUE(clickByPointer(controller->center()->findChild<QPushButton*>("btnRun")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, 120000)) << "no notice after RUN";
    EXPECT_EQ(folderQuestions, 1) << "RUN asked for a folder although the save path is shown";
    EXPECT_EQ(notices, QStringList{"Congratulations!! The video has been transferred."});
    EXPECT_EQ(progressAtNotice, QStringList{"Total Progress\t100 %"});
    // Everything is rendered: EXIT leaves without calling the post-edit unfinished.
    ASSERT_TRUE(clickByPointer(controller->center()->findChild<QPushButton*>("btnExit")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !postEditing->isVisible(); }, 30000));
    EXPECT_FALSE(notices.contains("asked to leave"));

    // The library lists files by name: the render takes a name of its own beside its source's.
    const QString output = folder + "/" + QFileInfo(recording).completeBaseName() + "_(01).mp4";
    const PostEditingTest::Probe probe = PostEditingTest::probe(output);
    EXPECT_EQ(probe.videoCodec, "h264");
    EXPECT_EQ(probe.width, 1366);
    EXPECT_EQ(probe.height, 768);
    EXPECT_EQ(probe.audioCodec, "aac");
    EXPECT_NEAR(probe.duration, clipLength / 1000.0, 0.1);
    // The first frame has the grey of the recording's first second, not of its second one.
    const int first = lumaAt(output, "0");
    EXPECT_NEAR(first, lumaAt(recording, "0.5"), 6);
    EXPECT_GT(std::abs(first - lumaAt(recording, "1.5")), 20);
    EXPECT_EQ(decodeErrors(output), "");
    ASSERT_EQ(library.inserted.size(), 1);
    EXPECT_EQ(library.inserted.first().path + library.inserted.first().name + ".mp4", output);
    EXPECT_NE(library.inserted.first().name, QFileInfo(recording).completeBaseName());
    EXPECT_EQ(library.ends, 1);
}

// The leave question stands over the media center, and the center stays over the main window
// beneath it until the question is answered.
TEST_F(PostEditingWindowTest, TheLeaveQuestionKeepsTheCenterAboveTheMainWindow)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    NotingLibrary library;
    PostEditingLibrary::setInstance(&library);
    MainWindow window;
    window.getMainPage().setGraphFactory(std::make_unique<FakeMediaGraphFactory>());
    // As the program shows it: its own frame hints, at its place and size on the screen.
    window.setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    window.setGeometry(AppStartup::defaultMainWindowGeometry(QGuiApplication::primaryScreen()->geometry().size()));
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isStarting(); }, 10000));
    struct Release {
        ~Release()
        {
            PostEditingLauncher::release();
            PostEditingLibrary::setInstance(nullptr);
        }
    } release;

    DelegatePostEditing* controller = PostEditingLauncher::open(&window, QString());
    QStackedWidget* center = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(center, 10000));
    QList<WId> whileAsked;
    bool asked = false;
    PostEditingTest::ModalAnswerer answerer([&](QWidget* modal) {
        if (modal->objectName() != "DlgExitApp")
            return false;
        // The question is answered once the window manager has stacked it over the others.
        const WId question = modal->winId();
        const bool onTop = QTest::qWaitFor([&] {
            const QList<WId> stacked = stackedWindows();
            return !stacked.isEmpty() && stacked.last() == question;
        }, 10000);
        EXPECT_TRUE(onTop) << "the question is not on top";
        // A click on the main window beside the center, as a user looking for the program's window
        // gives one, raises nothing above the center while the question waits.
        const QPoint beside = window.mapToGlobal(QPoint(window.width() - 40, window.height() / 2));
        EXPECT_TRUE(XdoTool::clickAt(beside));
        QTest::qWait(500);
        whileAsked = stackedWindows();
        keepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("postEditing-leave-question"));
        asked = true;
        PostEditingTest::click(modal, "btnCancel");
        return true;
    });
    ASSERT_TRUE(clickByPointer(controller->center()->findChild<QPushButton*>("btnExit")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 30000)) << "no leave question";
    EXPECT_TRUE(center->isVisible()) << "Cancel keeps the center open";
    const qsizetype main = whileAsked.indexOf(window.winId());
    const qsizetype shown = whileAsked.indexOf(center->winId());
    ASSERT_GE(main, 0);
    ASSERT_GE(shown, 0);
    EXPECT_GT(shown, main) << "the media center dropped behind the main window";
    center->hide();
}
