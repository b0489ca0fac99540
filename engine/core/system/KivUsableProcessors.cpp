/*
 * Counts the set bits in the affinity mask that Linux reports for the calling thread.
 */
#include "core/system/KivUsableProcessors.h"

#include <sched.h>

namespace KivUsableProcessors {

int count()
{
    cpu_set_t usable;
    CPU_ZERO(&usable);
    return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 0;
}

} // namespace KivUsableProcessors
