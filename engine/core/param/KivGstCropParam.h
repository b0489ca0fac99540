#pragma once

// Pixels cut from each edge of a source picture before it is scaled to its canvas size.
class KivGstCropParam {
public:
    KivGstCropParam();

    bool operator==(const KivGstCropParam& other) const;
    bool operator!=(const KivGstCropParam& other) const { return !(*this == other); }

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
