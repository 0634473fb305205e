#pragma once

#include "Pictures.h"

namespace tholex::skingen {

// The high-contrast look: black and white only, tokens told apart by shape.
Look ContrastLook();

}  // namespace tholex::skingen
