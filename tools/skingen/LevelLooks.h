#pragma once

#include <cstddef>

#include "Pictures.h"

namespace tholex::skingen {

// The look of a row of the level table (config/Config.h), in its order.
Look LevelLook(std::size_t level);

}  // namespace tholex::skingen
