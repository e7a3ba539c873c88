// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standard streams as the programs write them: UTF-8 bytes, each line
// ending in "\n" alone. On Windows the C runtime would turn "\n" into "\r\n"
// on the way out and the console would read the bytes in the OEM code page;
// elsewhere there is nothing to do. Called first in every main.
namespace Console {
void Prepara();
}
