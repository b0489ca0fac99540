/*
 * Hands out one shared account store, built on the first call.
 */
#include "accounts/CdnStreamingManager.h"

CdnStreamingManager* CdnStreamingManager::getInstance()
{
    static CdnStreamingManager instance;
    return &instance;
}
