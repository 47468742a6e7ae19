#pragma once
#include "engine/Singleton.h"

namespace Zem {

// The engine root: creates the engine services in their fixed order and seeds the
// process-wide random generator.
class Root : public Singleton<Root> {
public:
    Root();
};

}  // namespace Zem
