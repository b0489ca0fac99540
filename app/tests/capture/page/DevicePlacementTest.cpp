// The placement table of the film, picture and screen dialogs, run on the capture-device dialog.
#include "../FakeDeviceServices.h"
#include "../PlacementCases.h"

#include "capture/devices/dialogs/DialogAddDevice.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogAddDevicePlacement, PlacementTableHoldsAsOnTheOtherDialogs)
{
    for (const placement::Case& row : placement::kCases) {
        SCOPED_TRACE(row.name);
        auto services = std::make_unique<FakeDeviceServices>();
        services->addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1280, 720)}, {k30});
        services->usedDeviceIds = {"cam"};
        // A row without a valid frame runs with a picture size of 0x0.
        services->pictureSize = row.frame.isValid() ? row.frame : QSize(0, 0);
        // Taken before the services move into the dialog. It stays usable below because the dialog
        // lives until the end of this pass.
        FakeDeviceServices* fake = services.get();
        AVSource source = deviceSource("cam", 6, VIDEO_FORMAT_YUY2, QSize(1280, 720), 30, 1);
        source.x = row.start.x();
        source.y = row.start.y();
        source.width = row.start.width();
        source.height = row.start.height();
        source.cropLeft = row.crop.left();
        source.cropTop = row.crop.top();
        source.cropRight = row.crop.right();
        source.cropBottom = row.crop.bottom();
        // Each row gets its own dialog and services, so live sources recorded for one row cannot
        // satisfy the next.
        DialogAddDevice dialog;
        dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
        // The row's action works on the dialog's controls; the result is then read back through
        // editedSource().
        row.act(&dialog);

        const AVSource working = dialog.editedSource();
        placement::expectResult(row, &dialog, QRect(working.x, working.y, working.width, working.height));
        // A row that ends where it started must send nothing to the canvas. For the others the
        // last live source has to carry the final rectangle, whatever steps came before it.
        if (row.result != row.start) {
            ASSERT_FALSE(fake->liveSources.isEmpty()) << "an edit reaches the canvas at once";
            const AVSource& shown = fake->liveSources.last();
            EXPECT_EQ(QRect(shown.x, shown.y, shown.width, shown.height), row.result);
        } else {
            EXPECT_TRUE(fake->liveSources.isEmpty());
        }
    }
}

} // namespace
