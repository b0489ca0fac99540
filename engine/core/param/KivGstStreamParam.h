#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

// A live stream output. Subclasses describe themselves for the log without any stream key or
// credential, and copy themselves for a graph that keeps the parameter.
class KivGstStreamParam {
public:
    virtual ~KivGstStreamParam();
    virtual QString toString() const = 0;
    // A new object of the same class, owned by the caller.
    virtual KivGstStreamParam* copy() const = 0;

    STREAM_TYPE getStreamType() const;

protected:
    explicit KivGstStreamParam(STREAM_TYPE streamType);
    KivGstStreamParam(const KivGstStreamParam&) = default;
    KivGstStreamParam& operator=(const KivGstStreamParam&) = default;

private:
    STREAM_TYPE mStreamType;
};
