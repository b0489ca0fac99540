#pragma once

#include "models/QualityInfo.h"

// What the quality dialogs hand their results to: the capture page's record and stream panel in
// the program, a recorder in tests. Each call runs inside the dialog's button slot.
class RecordQualityTarget {
public:
    virtual ~RecordQualityTarget() = default;
    virtual void addCustomRecordQualityCallback(RecordQualityInfo info) = 0;
    virtual void editCustomRecordQualityCallback(RecordQualityInfo info) = 0;
};

class StreamingQualityTarget {
public:
    virtual ~StreamingQualityTarget() = default;
    virtual void addCustomStreamingQualityCallback(CdnStreamingQualityInfo info) = 0;
    virtual void editCustomStreamingQualityCallback(CdnStreamingQualityInfo info) = 0;
};

// Each removes the entry selected in the page's list at the time of the call.
class ProfileDeleteTarget {
public:
    virtual ~ProfileDeleteTarget() = default;
    virtual void removeCurrentRecordQuality() = 0;
    virtual void removeCurrentVideoCategory() = 0;
    virtual void removeCurrentStreamingQuality() = 0;
};
