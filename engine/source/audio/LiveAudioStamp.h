#pragma once

#include <gst/gst.h>

// The times of a live input's buffers on the graph's clock. Each buffer follows the one before
// sample for sample, so an input whose server hands its sound over in bursts (a whole second at
// once, then nothing) reaches the mixer whole and in order. Sound that falls behind the clock by
// more than the mixer waits for is late: while it catches up (a stalled server handing over what
// it held), the times go on and the late reads are left out, so the input stays on time. A read
// longer than that wait (a server that hands its sound over seconds at a time) is a handover of its
// own, never a held backlog: the capture places it at its arrival and asks the mixer to wait a share
// of its length for it (roomFor), so a handover that comes up to that much late goes on the times and is heard whole;
// later still, it starts the times again and is kept whole. The times
// start again from the buffer's arrival when late sound does not catch up (a device slower than the
// clock, sound the server lost), runs further ahead of the clock than a burst can, or stays ahead
// of it for longer than bursts do.
class LiveAudioStamp {
public:
    struct Limits {
        // Behind the arrival by more than this, a buffer would reach the mixer too late.
        GstClockTime late = 20 * GST_MSECOND;
        // Ahead of the arrival by more than this, the times no longer follow the clock.
        GstClockTime early = 4 * GST_SECOND;
        // Sound that stayed ahead of its arrival by more than this for a whole settling time (a
        // backlog handed over at the start, not a burst that the next one catches up with) would
        // keep every output that late: the times start again from the clock.
        GstClockTime ahead = 60 * GST_MSECOND;
        GstClockTime settling = 5 * GST_SECOND;
    };

    LiveAudioStamp() = default;
    explicit LiveAudioStamp(Limits limits) : mLimits(limits) {}

    struct Stamp {
        GstClockTime time = GST_CLOCK_TIME_NONE;
        GstClockTime duration = 0;
        // The times started again here: what came before is not continued.
        bool restarted = false;
        // Too late for the mixer: left out, and the next buffer kept starts a discontinuity.
        bool late = false;
    };
    // arrival: the running time of the buffer's first sample as the clock saw it come in.
    Stamp next(GstClockTime arrival, guint64 samples, int rate);
    // The next buffer starts the times again (the input was opened anew).
    void restart();
    // How much later than its arrival a read of that length may come and still go on the times:
    // a share of a handover, none for a read within the late limit. The capture tells the mixer it
    // in place of the handover's length, so that the mixer waits that long for it and no longer.
    GstClockTime roomFor(GstClockTime read) const { return read > mLimits.late ? read / kHandoverRoomShare : 0; }

private:
    // An eighth: a quarter of a second of a two-second handover, which a loaded machine's server
    // can be late by.
    static constexpr GstClockTime kHandoverRoomShare = 8;

    bool staysAhead(GstClockTime continued, GstClockTime arrival);
    bool catchesUp(GstClockTime continued, GstClockTime arrival, GstClockTime duration);

    Limits mLimits;
    GstClockTime mWindowStart = GST_CLOCK_TIME_NONE;
    GstClockTimeDiff mLeastLead = G_MAXINT64;
    // How far the first late read was behind its arrival, none while the sound is on time, and how
    // much sound the late reads have held since.
    GstClockTime mFirstBehind = GST_CLOCK_TIME_NONE;
    GstClockTime mLateSound = 0;
    GstClockTime mBase = GST_CLOCK_TIME_NONE;
    guint64 mSamples = 0;
    int mRate = 0;
};
