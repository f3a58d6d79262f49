#pragma once
// The toolbar's pictures, drawn by the program.

#include <QIcon>

#include "app/app_commands.h"

namespace velmora {

// A null icon for commands that have no toolbar button.
QIcon commandIcon(AppCommand command);

}  // namespace velmora
