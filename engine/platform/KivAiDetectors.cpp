/*
 * Forwards human detection calls to the vision module through its table of function pointers.
 * Initialising and detecting ask for the shared module, whereas freeing and ending use it only if
 * it is already loaded, so clean-up never loads it.
 */
#include "platform/KivAiDetectors.h"

#include "core/logging/KivGstLog.h"
#include "core/system/KivVisionModule.h"

#define KIV_LOG_MODULE "AiDetectors"

int kivHumanDectInit(int mode, const char* modelFolder, float threshold)
{
    // A null folder is replaced for the log only, as %s needs a string; the module still receives
    // the null.
    KIVLOG(LOG_LEVEL_INFO, "mode: %d, model folder: %s, threshold: %f", mode,
           modelFolder ? modelFolder : "", double(threshold));
    const KivVisionHumanCalls* calls = KivVisionModule::shared().human();
    if (!calls) {
        KIVLOG(LOG_LEVEL_ERROR, "no human detector: the vision module is not available");
        return -1;
    }
    return calls->init(mode, modelFolder, threshold);
}

// The outputs are cleared before the lookup, so a caller that ignores the result still finds no
// boxes rather than stale pointers. All three pointers must be valid.
int kivHumanDetect(const unsigned char* data, int width, int height, int* count, float** boxes,
                   void** handle, int colorOrder, int orientation)
{
    *count = 0;
    *boxes = nullptr;
    *handle = nullptr;
    const KivVisionHumanCalls* calls = KivVisionModule::shared().human();
    const int result = calls ? calls->detect(data, width, height, count, boxes, handle, colorOrder,
                                             orientation)
                             : -1;
    if (result != 0)
        KIVLOG(LOG_LEVEL_ERROR, "the human detector is not ready");
    return result;
}

namespace {

// Boxes and a detector to end come only from a module that is loaded already.
const KivVisionHumanCalls* loadedCalls()
{
    const KivVisionModule* module = KivVisionModule::sharedIfLoaded();
    return module ? module->human() : nullptr;
}

} // namespace

void kivFreeHumanDetectData(float* boxes, void* handle)
{
    if (const KivVisionHumanCalls* calls = loadedCalls())
        calls->freeData(boxes, handle);
}

void kivHumanDectUnInit()
{
    if (const KivVisionHumanCalls* calls = loadedCalls())
        calls->uninit();
}
