#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnFacebook.h"
#include "accounts/clients/KIVCdnMixer.h"
#include "accounts/clients/KIVCdnNicoVideo.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "accounts/clients/KIVCdnTwitch.h"
#include "accounts/clients/KIVCdnYoutube.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(KIVCdnControllerTest, HoldsOneClientPerPlatformIndex)
{
    KIVCdnController* registry = KIVCdnController::getInstance();
    EXPECT_EQ(KIVCdnController::getInstance(), registry);
    EXPECT_NE(qobject_cast<KIVCdnYoutube*>(registry->queryCdnInterface(0)), nullptr);
    EXPECT_NE(qobject_cast<KIVCdnFacebook*>(registry->queryCdnInterface(1)), nullptr);
    EXPECT_NE(qobject_cast<KIVCdnTwitch*>(registry->queryCdnInterface(2)), nullptr);
    EXPECT_NE(qobject_cast<KIVCdnMixer*>(registry->queryCdnInterface(3)), nullptr);
    EXPECT_NE(qobject_cast<KIVCdnRestream*>(registry->queryCdnInterface(4)), nullptr);
    EXPECT_NE(qobject_cast<KIVCdnNicoVideo*>(registry->queryCdnInterface(5)), nullptr);
    EXPECT_EQ(registry->queryCdnInterface(2), registry->queryCdnInterface(2));
    EXPECT_EQ(registry->queryCdnInterface(-1), nullptr);
    EXPECT_EQ(registry->queryCdnInterface(6), nullptr);

    auto* twitch = static_cast<KIVCdnTwitch*>(registry->queryCdnInterface(2));
    twitch->accessToken = QStringLiteral("held");
    KIVCdnController::deleteInstance();
    KIVCdnController::deleteInstance();
    auto* fresh = static_cast<KIVCdnTwitch*>(KIVCdnController::getInstance()->queryCdnInterface(2));
    EXPECT_TRUE(fresh->accessToken.isEmpty());
    KIVCdnController::deleteInstance();
}

TEST(KIVCdnControllerTest, DeletesItsClientsInIndexOrder)
{
    KIVCdnController* registry = KIVCdnController::getInstance();
    auto order = std::make_shared<QList<int>>();
    for (int index : {5, 3, 0, 4, 1, 2}) {
        auto client = std::make_unique<QObject>();
        QObject::connect(client.get(), &QObject::destroyed, [order, index] { order->append(index); });
        registry->replaceCdnInterface(index, std::move(client));
    }
    KIVCdnController::deleteInstance();
    EXPECT_EQ(*order, QList<int>({0, 1, 2, 3, 4, 5}));
}

TEST(DialogCdnLoginTest, CancelIsReportedOnceThenTheDialogCloses)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    DialogCdnLogin dialog;
    EXPECT_EQ(dialog.size(), QSize(526, 171));
    EXPECT_EQ(dialog.findChild<QLabel*>("textTitle")->text(), "Login");
    auto* busy = dialog.findChild<QProgressBar*>("progressBar");
    EXPECT_EQ(busy->minimum(), 0);
    EXPECT_EQ(busy->maximum(), 0);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    bool visibleWhenCanceled = false;
    QObject::connect(&dialog, &DialogCdnLogin::canceled, [&] { visibleWhenCanceled = dialog.isVisible(); });
    QSignalSpy canceled(&dialog, &DialogCdnLogin::canceled);
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    EXPECT_EQ(canceled.size(), 1);
    EXPECT_TRUE(visibleWhenCanceled) << "the client hears of the cancel before the dialog closes";
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogCdnLoginTest, DragsByItsTitleBarOnly)
{
    DialogCdnLogin dialog;
    dialog.move(300, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    QWidget* handle = dialog.findChild<QWidget*>("widget");
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(100, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 50), handle->mapToGlobal(QPointF(140, 50)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(140, 50));
    EXPECT_NE(dialog.pos(), start);

    const QPoint moved = dialog.pos();
    QWidget* content = dialog.findChild<QLabel*>("labelContent");
    QTest::mousePress(content, Qt::LeftButton, {}, QPoint(100, 60));
    QMouseEvent away(QEvent::MouseMove, QPointF(160, 120), content->mapToGlobal(QPointF(160, 120)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(content, &away);
    QTest::mouseRelease(content, Qt::LeftButton, {}, QPoint(160, 120));
    EXPECT_EQ(dialog.pos(), moved);
}

} // namespace
