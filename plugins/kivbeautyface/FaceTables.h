#pragma once

#include "KivFaceLandmarkRecord.h"

#include <glib.h>

#include <vector>

// What the filter keeps of each face: the jaw width, the in-plane angle as sine and cosine for
// rotating stickers, and the pose values passed on.
struct KivFaceInfo {
    gint32 width;
    float sine;
    float cosine;
    float pose[3];
};

// The faces of the latest landmark result, sized once at GL start so that taking new faces
// allocates nothing. Guarded by the filter's face lock.
class KivFaceTables {
public:
    void allocate(int capacity);
    void release();
    bool allocated() const { return mCapacity > 0; }
    // Copies up to the capacity of the records; a count of 0 or less clears the faces.
    void take(int count, const KivFaceLandmarkRecord* records);

    int count() const { return mCount; }
    const gint32* points(int face) const { return &mPoints[size_t(face) * kPointWords]; }
    const KivFaceInfo& info(int face) const { return mInfo[size_t(face)]; }

private:
    static constexpr size_t kPointWords = 2 * KivFaceLandmarkRecord::kPointCount;
    int mCapacity = 0;
    int mCount = 0;
    std::vector<gint32> mPoints;
    std::vector<KivFaceInfo> mInfo;
};
