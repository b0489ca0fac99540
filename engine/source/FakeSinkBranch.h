#pragma once

#include <gst/gst.h>

#include <memory>

// The queue and fakesink that keep a source's tee flowing while no consumer takes its undecoded
// output. Detaching waits for the tee pad to carry data (a blocking probe on the streaming
// thread); a detach still waiting can be called off, so that a consumer that comes and goes
// before any data flowed leaves exactly one branch on the tee.
class FakeSinkBranch {
public:
    FakeSinkBranch();
    ~FakeSinkBranch();
    FakeSinkBranch(const FakeSinkBranch&) = delete;
    FakeSinkBranch& operator=(const FakeSinkBranch&) = delete;

    // Creates the queue and the fakesink in the pipeline; on failure nothing stays behind.
    bool add(GstElement* pipeline);
    // Links upstream → queue → fakesink (upstream is the tee, or the element before it too).
    bool link(GstElement* upstream);
    bool syncStateWithParent();
    // Takes the branch out of the pipeline at once, calling off a detach still waiting.
    void discard(GstElement* pipeline);

    // Detaches the branch from its tee once data passes; false when there is no branch.
    bool detachWhenFlowing(GstElement* pipeline);
    // True when a branch stays on the tee: one that exists, or one whose detach was called off.
    bool keep();

    GstElement* queue() const;
    GstElement* sink() const;

private:
    struct State;
    struct Detach;

    static GstPadProbeReturn onTeePadBlocked(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static void freeDetach(gpointer data);
    void cancelDetach();

    // Shared with a waiting detach, which may outlive this object.
    std::shared_ptr<State> mState;
};
