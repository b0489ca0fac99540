/*
 * Turns landmark records into flat point rows and per-face figures for drawing: allocate sizes the
 * tables, take overwrites them with each result, and count says how many rows are valid.
 */
#include "FaceTables.h"

#include <cmath>
#include <cstring>

void KivFaceTables::allocate(int capacity)
{
    mCapacity = capacity;
    mCount = 0;
    mPoints.assign(size_t(capacity) * kPointWords, 0);
    mInfo.assign(size_t(capacity), KivFaceInfo{});
}

void KivFaceTables::release()
{
    mCapacity = 0;
    mCount = 0;
    mPoints.clear();
    mInfo.clear();
}

void KivFaceTables::take(int count, const KivFaceLandmarkRecord* records)
{
    // Results that come before allocate or after release are dropped, since there are no rows to
    // write to.
    if (!allocated())
        return;
    if (count <= 0 || !records) {
        mCount = 0;
        return;
    }
    // Faces past the capacity are left out; the vectors never grow here.
    const int taken = count < mCapacity ? count : mCapacity;
    for (int i = 0; i < taken; ++i) {
        const KivFaceLandmarkRecord& record = records[i];
        std::memcpy(&mPoints[size_t(i) * kPointWords], record.points, sizeof(record.points));
        // Points 0 and 16 are the ends of the jaw: offsets of 30 and 40 give a width of 50, with
        // fractions cut off.
        const double dx = record.points[16][0] - record.points[0][0];
        const double dy = record.points[16][1] - record.points[0][1];
        KivFaceInfo& info = mInfo[size_t(i)];
        info.width = gint32(std::sqrt(dx * dx + dy * dy));
        // Degrees to radians with the sign turned: an angle of 30 gives sine -0.5 and cosine 0.87.
        const double radians = double(record.angle) * M_PI / -180.0;
        info.sine = float(std::sin(radians));
        info.cosine = float(std::cos(radians));
        std::memcpy(info.pose, record.pose, sizeof(info.pose));
    }
    mCount = taken;
}
