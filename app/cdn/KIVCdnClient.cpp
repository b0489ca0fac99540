#include "cdn/KIVCdnClient.h"
