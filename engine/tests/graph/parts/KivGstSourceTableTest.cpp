/*
 * Files raw source pointers under a kind and an id, and checks what the table gives back for each
 * lookup, removal and attachment. The fixture owns the sources and the table only refers to them,
 * so taking or detaching one never deletes it. Filing, attachment and the pending queue are
 * separate states: a source is filed first, may then be attached, and is queued only from the
 * attached ones. Most results are compared as id lists, which checks order and duplicates along
 * with membership.
 */
#include "KivTestEngine.h"
#include "../KivTestSources.h"

#include "graph/parts/sources/KivGstSourceTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sources of several kinds, created in id order and filed under their kinds.
class SourceTableTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }

    // Uses one kind both to build the source and to file it; a test that needs the two to differ
    // has to bypass this helper. The returned pointer stays owned by mOwned.
    Source* add(int id, SOURCE_TYPE kind)
    {
        mOwned.emplace_back(std::make_unique<KivTestMediaSource>(id, kind, &mStarted));
        mTable.add(kind, mOwned.back().get());
        return mOwned.back().get();
    }

    KivGstSourceTable mTable;
    // Each source is given this list's address, so it is declared before mOwned: members are
    // destroyed in reverse order, and the sources go while the list still exists.
    QList<int> mStarted;
    std::vector<std::unique_ptr<Source>> mOwned;
};

QList<int> idsOf(const QList<Source*>& sources)
{
    QList<int> ids;
    for (Source* source : sources)
        ids << source->getId();
    return ids;
}

} // namespace

TEST_F(SourceTableTest, OneFinderServesEveryKindMask)
{
    Source* camera = add(1, SOURCE_TYPE_VIDEO_CAPTURE);
    Source* mic = add(2, SOURCE_TYPE_AUDIO_CAPTURE);
    Source* film = add(3, SOURCE_TYPE_FILM);
    // A second camera, so that first() has a choice to make: it gives 1 now, and 4 once 1 is
    // taken.
    add(4, SOURCE_TYPE_VIDEO_CAPTURE);

    EXPECT_EQ(mTable.find(1, SOURCE_TYPE_VIDEO_CAPTURE, false), camera);
    EXPECT_EQ(mTable.find(1, SOURCE_TYPE_AUDIO_CAPTURE, false), nullptr); // another kind
    EXPECT_EQ(mTable.find(2, SOURCE_TYPE_VIDEO_CAPTURE | SOURCE_TYPE_AUDIO_CAPTURE, false), mic);
    EXPECT_EQ(mTable.find(2, KivGstSourceTable::visualKinds(), false), nullptr); // no picture
    EXPECT_EQ(mTable.find(3, KivGstSourceTable::visualKinds(), false), film);
    EXPECT_EQ(mTable.find(9, KivGstSourceTable::kAllKinds, false), nullptr);

    EXPECT_EQ(idsOf(mTable.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)), (QList<int>{1, 4}));
    // Counts 1, 4 and 3; the microphone is outside the mask.
    EXPECT_EQ(mTable.count(SOURCE_TYPE_VIDEO_CAPTURE | SOURCE_TYPE_FILM), 3);
    EXPECT_EQ(mTable.first(SOURCE_TYPE_VIDEO_CAPTURE), camera);
    EXPECT_EQ(mTable.first(SOURCE_TYPE_SCREEN), nullptr);

    // Taking removes the source from the table but leaves it to the caller.
    EXPECT_EQ(mTable.find(1, SOURCE_TYPE_VIDEO_CAPTURE, true), camera);
    // Asks with the widest mask, so null means the source is gone from the table, not filed under
    // another kind.
    EXPECT_EQ(mTable.find(1, KivGstSourceTable::kAllKinds, false), nullptr);
    EXPECT_EQ(mTable.first(SOURCE_TYPE_VIDEO_CAPTURE)->getId(), 4);
}

// A source is filed under the kind it was created as, whatever type it reports itself.
TEST_F(SourceTableTest, KindIsTheOneItWasFiledUnder)
{
    add(1, SOURCE_TYPE_AUDIO_CAPTURE);
    auto* pattern = new KivTestMediaSource(2, SOURCE_TYPE_VIDEO_TEST, &mStarted);
    // The fixture takes ownership before the table sees the pointer, as add() does.
    mOwned.emplace_back(pattern);
    mTable.add(SOURCE_TYPE_AUDIO_CAPTURE, pattern);
    EXPECT_EQ(mTable.count(SOURCE_TYPE_AUDIO_CAPTURE), 2);
    EXPECT_EQ(mTable.find(2, SOURCE_TYPE_VIDEO_TEST, false), nullptr);
}

TEST_F(SourceTableTest, TakeAllKeepsTheOtherKindsInOrder)
{
    add(1, SOURCE_TYPE_FILM);
    add(2, SOURCE_TYPE_WEBRTC);
    add(3, SOURCE_TYPE_IMAGE);
    add(4, SOURCE_TYPE_FILM);
    EXPECT_EQ(idsOf(mTable.takeAll(SOURCE_TYPE_FILM)), (QList<int>{1, 4}));
    EXPECT_EQ(idsOf(mTable.ofKind(KivGstSourceTable::kAllKinds)), (QList<int>{2, 3}));
    EXPECT_TRUE(mTable.takeAll(SOURCE_TYPE_FILM).isEmpty());
}

TEST_F(SourceTableTest, AttachedSourcesKeepTheirOrderAndAppearOnce)
{
    Source* camera = add(1, SOURCE_TYPE_VIDEO_CAPTURE);
    Source* film = add(2, SOURCE_TYPE_FILM);
    mTable.attach(film);
    mTable.attach(camera);
    // Attaching again neither adds an entry nor moves the film: the list stays 2, 1, in attachment
    // order, not creation order.
    mTable.attach(film);
    EXPECT_EQ(idsOf(mTable.attachedSources()), (QList<int>{2, 1}));
    EXPECT_EQ(mTable.attached(1), camera);
    EXPECT_TRUE(mTable.isAttached(film));
    mTable.detach(film);
    EXPECT_EQ(mTable.attached(2), nullptr);
    // Detaching does not forget the created source.
    EXPECT_EQ(mTable.find(2, SOURCE_TYPE_FILM, false), film);
    mTable.detachAll();
    EXPECT_TRUE(mTable.attachedSources().isEmpty());
}

// Films, network streams and server sources start one after another, in attachment order.
TEST_F(SourceTableTest, PendingMediaComesFromTheAttachedMediaKinds)
{
    const struct {
        SOURCE_TYPE kind;
        bool pending;
    } table[] = {
        {SOURCE_TYPE_VIDEO_CAPTURE, false}, {SOURCE_TYPE_AUDIO_CAPTURE, false}, {SOURCE_TYPE_IMAGE, false},
        {SOURCE_TYPE_FILM, true},           {SOURCE_TYPE_NETWORK, true},        {SOURCE_TYPE_SERVER, true},
        {SOURCE_TYPE_WEBRTC, false},        {SOURCE_TYPE_SCREEN, false},        {SOURCE_TYPE_AVATAR, false},
    };
    // Ids count up from 1 with the rows, so the three pending rows make this 4, 5, 6.
    QList<int> expected;
    int id = 0;
    for (const auto& row : table) {
        mTable.attach(add(++id, row.kind));
        if (row.pending)
            expected << id;
    }
    // Gets id 10, which would show up in started if the queue were filled from every created
    // source.
    add(++id, SOURCE_TYPE_FILM); // created, never attached
    mTable.queueAttachedMedia();
    QList<int> started;
    // Each call must remove what it returns, or this loop would not end.
    while (Source* next = mTable.takeNextPendingMedia())
        started << next->getId();
    EXPECT_EQ(started, expected);
    EXPECT_FALSE(mTable.hasPendingMedia());

    // Taking pending media leaves the sources attached, so the same queue can be filled again.
    mTable.queueAttachedMedia();
    EXPECT_TRUE(mTable.hasPendingMedia());
    mTable.clearPendingMedia();
    EXPECT_EQ(mTable.takeNextPendingMedia(), nullptr);
}

// Only WebRTC sources stay through a stop; every kind but audio capture has a picture.
TEST_F(SourceTableTest, KindRows)
{
    for (const KivGstSourceKind& row : KivGstSourceTable::kinds()) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.outlivesStop, row.kind == SOURCE_TYPE_WEBRTC);
        EXPECT_EQ(row.visual, row.kind != SOURCE_TYPE_AUDIO_CAPTURE);
        // Compares addresses: kindOf() must return the row inside the table that kinds() exposes,
        // not a copy.
        EXPECT_EQ(KivGstSourceTable::kindOf(row.kind), &row);
    }
    EXPECT_EQ(KivGstSourceTable::kinds().size(), 14);
    EXPECT_EQ(KivGstSourceTable::kindOf(0x4000), nullptr);
}
