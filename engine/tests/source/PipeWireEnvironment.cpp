#include "PipeWireTestDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs every test of its program on a PipeWire desktop of its own, started before the first.
class PipeWireEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        const QString missing = PipeWireTestDesktop::missingPiece();
        if (!missing.isEmpty())
            GTEST_SKIP() << "no PipeWire desktop: " << missing.toStdString();
        mDesktop = std::make_unique<PipeWireTestDesktop>(QList<PipeWireTestDesktop::Sine>{});
        ASSERT_TRUE(mDesktop->start()) << mDesktop->failure().toStdString();
    }

    void TearDown() override { mDesktop.reset(); }

private:
    std::unique_ptr<PipeWireTestDesktop> mDesktop;
};

const testing::Environment* const kPipeWire = testing::AddGlobalTestEnvironment(new PipeWireEnvironment);

} // namespace
