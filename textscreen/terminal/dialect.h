// The two families of terminals, which differ in their colours, cursor shapes and tones.
#pragma once

namespace deskbase {

enum class Dialect { kXterm, kLinuxConsole };

}  // namespace deskbase
