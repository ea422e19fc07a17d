#pragma once
// The keys of the scene's bullet pool, declared once with the other pool keys.
#include "Scripts/Core/Pooling/Poolable/PoolKeys.h"
