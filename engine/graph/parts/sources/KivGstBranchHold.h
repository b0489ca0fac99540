#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

// Holds a running branch still at one source pad while the caller's thread changes what that pad
// feeds: items arriving at the pad wait there, and the item already past it is let through first,
// for at most waitMs. A change made under a push would stop the branch for good: an element set to
// NULL answers "flushing" and an unlinked pad "not linked", and the queue that drives the branch
// pauses its task on either answer. Destroying the hold lets the waiting items go on.
class KivGstBranchHold {
public:
    KivGstBranchHold(GstPad* pad, int waitMs);
    ~KivGstBranchHold();
    KivGstBranchHold(const KivGstBranchHold&) = delete;
    KivGstBranchHold& operator=(const KivGstBranchHold&) = delete;

    // Whether nothing was left below the pad when the hold began.
    bool still() const { return mStill; }

private:
    KivGst::Handle<GstPad> mPad;
    gulong mBlock = 0;
    bool mStill = false;
};
