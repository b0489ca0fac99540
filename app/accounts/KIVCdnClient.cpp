#include "accounts/KIVCdnClient.h"
