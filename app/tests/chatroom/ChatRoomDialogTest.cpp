#include "capture/CapturePageFixture.h"
#include "models/ChatRoomThemes.h"
#include "chatroom/DialogAddChatRoom.h"
#include "chatroom/WidgetRestreamThemeItem.h"
#include "chatroom/WidgetRestreamThemeList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

// A page that records what the chat-room dialog hands it.
class RecordingPage : public PageUnderTest {
    Q_OBJECT
public:
    QList<AVSource> added;
    QList<AVSource> edited;

    bool addAVSourceToMultipleMode(AVSource source) override
    {
        added.append(source);
        return true;
    }
    void editAVSource(AVSource& source) override { edited.append(source); }
};

namespace {

using ChatRoomDialog = CapturePageTestOf<RecordingPage>;

QRect place(const AVSource& source)
{
    return QRect(source.x, source.y, source.width, source.height);
}

AVSource chatRecord(QRect rect, int theme)
{
    AVSource source;
    source.type = AVSource::CHAT_ROOM;
    source.srcId = 3;
    source.title = QStringLiteral("my chat");
    source.x = rect.x();
    source.y = rect.y();
    source.width = rect.width();
    source.height = rect.height();
    source.chatRoomThemeIndex = theme;
    return source;
}

void typeAndReturn(DialogAddChatRoom& dialog, const char* field, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(ChatThemes, TheTableHoldsTwentySevenThemesWithTheirPictures)
{
    ASSERT_EQ(ChatRoom::ThemeNames.size(), 27);
    ASSERT_EQ(ChatRoom::ThemeDisplayNames.size(), 27);
    EXPECT_EQ(ChatRoom::ThemeNames.at(5), "comic");
    EXPECT_EQ(ChatRoom::ThemeDisplayNames.at(26), "Wow Compact");
    EXPECT_EQ(ChatRoom::themeThumbnail(0), ":/images/chatroom/mini/img_restream_mini_01.png");
    EXPECT_EQ(ChatRoom::themePreview(26), ":/images/chatroom/img_source_restream_27.png");
    for (int i = 0; i < 27; ++i) {
        EXPECT_FALSE(QPixmap(ChatRoom::themeThumbnail(i)).isNull()) << i;
        EXPECT_FALSE(QPixmap(ChatRoom::themePreview(i)).isNull()) << i;
    }
}

TEST(ChatThemeList, ANewListSelectsTheFirstTileAndClicksReportOtherTilesOnce)
{
    WidgetRestreamThemeList list;
    ASSERT_EQ(list.findChildren<WidgetRestreamThemeItem*>().size(), 27);
    auto* first = list.findChild<WidgetRestreamThemeItem*>("item_01");
    auto* last = list.findChild<WidgetRestreamThemeItem*>("item_27");
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(list.themeIndex(), 0);
    EXPECT_EQ(first->findChild<QLabel*>("name")->text(), "Basic");
    EXPECT_EQ(last->geometry(), QRect(304, 960, 140, 100));

    QSignalSpy reported(&list, &WidgetRestreamThemeList::themeDidSelected);
    first->button()->click();
    EXPECT_EQ(reported.size(), 0) << "clicking the selected tile emits nothing";
    auto* comic = list.findChild<WidgetRestreamThemeItem*>("item_06");
    comic->button()->click();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), 5);
    EXPECT_TRUE(comic->isSelected());
    EXPECT_FALSE(first->isSelected());
}

TEST(ChatThemeList, SetThemeIndexSelectsInRangeAndReportsEvenTheCurrentOne)
{
    WidgetRestreamThemeList list;
    QSignalSpy reported(&list, &WidgetRestreamThemeList::themeDidSelected);
    list.setThemeIndex(26);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), 26);
    EXPECT_TRUE(list.findChild<WidgetRestreamThemeItem*>("item_27")->isSelected());
    EXPECT_EQ(list.findChild<WidgetRestreamThemeItem*>("item_27")->backgroundPath(),
              ":/images/chatroom/btn/component_btn_chat_select_n.png");
    for (int outside : {27, -1})
        list.setThemeIndex(outside);
    EXPECT_EQ(reported.size(), 1) << "an index outside the table changes nothing";
    list.setThemeIndex(26);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_TRUE(list.findChild<WidgetRestreamThemeItem*>("item_27")->isSelected());
    int selected = 0;
    for (auto* item : list.findChildren<WidgetRestreamThemeItem*>())
        selected += item->isSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
}

TEST_F(ChatRoomDialog, AddModeOkHandsTheDefaultRecordToThePageAndAppliesNothingBefore)
{
    DialogAddChatRoom dialog;
    dialog.setupSource(&page);
    EXPECT_EQ(dialog.findChild<QLabel*>("textDialogTitle")->text(), "LAB_ADD_CHAT_ROOM");
    dialog.findChild<QPushButton*>("btnOk")->click();
    ASSERT_EQ(page.added.size(), 1);
    const AVSource& added = page.added.first();
    EXPECT_EQ(added.type, AVSource::CHAT_ROOM);
    EXPECT_EQ(added.title, "chatroom");
    EXPECT_EQ(place(added), QRect(0, 0, 480, 676));
    EXPECT_EQ(added.chatRoomThemeIndex, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ChatRoomDialog, EditModeAppliesPlaceAtOnceAndCancelRestoresTheSource)
{
    const AVSource source = chatRecord(QRect(0, 0, 480, 676), 4);
    DialogAddChatRoom dialog;
    dialog.editSource(&page, source);
    EXPECT_TRUE(page.edited.isEmpty()) << "opening a source at the dialog's own start applies nothing";

    dialog.findChild<QSlider*>("sliderX")->setValue(200);
    ASSERT_EQ(page.edited.size(), 1);
    EXPECT_EQ(page.edited.last().x, 200);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edX")->text(), "200");
    dialog.findChild<QLineEdit*>("edTitle")->setText("renamed");
    dialog.findChild<WidgetRestreamThemeList*>("themes")->setThemeIndex(9);
    EXPECT_EQ(page.edited.size(), 1) << "title and theme wait for OK";

    dialog.findChild<QPushButton*>("btnCancel")->click();
    ASSERT_EQ(page.edited.size(), 2);
    EXPECT_EQ(place(page.edited.last()), QRect(0, 0, 480, 676));
    EXPECT_EQ(page.edited.last().title, "my chat");
    EXPECT_EQ(page.edited.last().chatRoomThemeIndex, 4);
}

TEST_F(ChatRoomDialog, EditModeOkAppliesTitleAndTheme)
{
    DialogAddChatRoom dialog;
    dialog.editSource(&page, chatRecord(QRect(10, 20, 300, 400), 0));
    page.edited.clear();
    dialog.findChild<QLineEdit*>("edTitle")->setText("renamed");
    dialog.findChild<WidgetRestreamThemeList*>("themes")->setThemeIndex(26);
    dialog.findChild<QPushButton*>("btnOk")->click();
    ASSERT_EQ(page.edited.size(), 1);
    EXPECT_EQ(page.edited.last().title, "renamed");
    EXPECT_EQ(page.edited.last().chatRoomThemeIndex, 26);
    EXPECT_EQ(place(page.edited.last()), QRect(10, 20, 300, 400));
    EXPECT_TRUE(page.added.isEmpty());
}

TEST_F(ChatRoomDialog, ASourceNarrowerThanTheSliderIsWidenedAndCancelPutsItBack)
{
    DialogAddChatRoom dialog;
    dialog.editSource(&page, chatRecord(QRect(0, 0, 50, 676), 0));
    ASSERT_FALSE(page.edited.isEmpty());
    EXPECT_EQ(page.edited.last().width, 100);
    EXPECT_EQ(dialog.workingSource().width, 100);
    dialog.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(page.edited.last().width, 50);
}

// Typed geometry is held to the canvas; text that is no number is ignored.
TEST_F(ChatRoomDialog, TypedGeometryIsClampedOrIgnored)
{
    DialogAddChatRoom dialog;
    dialog.editSource(&page, chatRecord(QRect(0, 0, 480, 676), 0));
    struct Case {
        const char* field;
        QString typed;
        int shown;
        int working;
    };
    const Case cases[] = {
        {"edX", "5000", 1920, 1920}, {"edX", "-5", 0, 0},          {"edX", "abc", 0, 0},
        {"edWidth", "0", 100, 100},  {"edHeight", "99999999999", 676, 676}, {"edY", "300", 300, 300},
    };
    for (const Case& c : cases) {
        typeAndReturn(dialog, c.field, c.typed);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(c.field)->text(), QString::number(c.shown)) << c.field << c.typed.toStdString();
    }
    const AVSource& working = dialog.workingSource();
    EXPECT_EQ(working.x, 0);
    EXPECT_EQ(working.y, 300);
    EXPECT_EQ(working.width, 100);
    EXPECT_EQ(working.height, 676);
    for (const AVSource& applied : page.edited) {
        EXPECT_GE(applied.x, 0);
        EXPECT_LE(applied.x, 1920);
        EXPECT_GE(applied.width, 100);
        EXPECT_GE(applied.height, 100);
    }
}

TEST_F(ChatRoomDialog, TheStylePageShowsTheThemePreviewBesideTheDialog)
{
    DialogAddChatRoom dialog;
    dialog.setupSource(&page);
    dialog.findChild<WidgetRestreamThemeList*>("themes")->setThemeIndex(26);
    const QImage shown = dialog.themePreview().pixmap().toImage();
    EXPECT_EQ(shown, QPixmap(":/images/chatroom/img_source_restream_27.png").toImage());
    auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog.themePreview().isVisible());
    EXPECT_EQ(dialog.themePreview().x(), dialog.geometry().right() + 20);
    EXPECT_EQ(dialog.themePreview().size(), QSize(480, 676));
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(dialog.themePreview().isVisible());
}

#include "ChatRoomDialogTest.moc"
