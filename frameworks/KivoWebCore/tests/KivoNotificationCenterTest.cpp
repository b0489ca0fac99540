/*
 * Checks which observers a post reaches by name and sender, and that an observer can be removed
 * during the post it is handling.
 */
#include "KivoWebCore/KivoNotificationCenter.h"

#include <gtest/gtest.h>

TEST(KivoNotificationCenter, PostReachesObserversOfTheNameAndSender)
{
    KivoNotificationCenter center;
    int a = 0, b = 0, any = 0;
    // The senders are told apart by address: both ints hold 0, yet a post from senderA must not
    // reach the observer of senderB.
    const int senderA = 0, senderB = 0, observer = 0;
    center.addObserver(&observer, QStringLiteral("codeIsReady"), &senderA, [&a] { ++a; });
    center.addObserver(&observer, QStringLiteral("codeIsReady"), &senderB, [&b] { ++b; });
    center.addObserver(&any, QStringLiteral("codeIsReady"), nullptr, [&any] { ++any; });

    center.postNotificationName(QStringLiteral("codeIsReady"), &senderA);
    center.postNotificationName(QStringLiteral("other"), &senderA);

    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(any, 1);
}

TEST(KivoNotificationCenter, AnObserverMayRemoveItselfWhileHandlingAPost)
{
    KivoNotificationCenter center;
    int calls = 0;
    const int observer = 0;
    center.addObserver(&observer, QStringLiteral("codeIsReady"), nullptr, [&] {
        ++calls;
        center.removeObserver(&observer, QStringLiteral("codeIsReady"));
    });
    center.postNotificationName(QStringLiteral("codeIsReady"), nullptr);
    // This post finds no observer left, so calls stays at 1; without the removal it would be 2.
    center.postNotificationName(QStringLiteral("codeIsReady"), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(QStringLiteral("codeIsReady")), 0);
}
