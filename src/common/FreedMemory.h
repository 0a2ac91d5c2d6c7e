#pragma once
// Hands back to the system the memory the program has freed and the C library
// keeps for later use. After large passing work (a large project read, a long
// run designed) the process then holds what it uses, not its peak. Does
// nothing where the C library offers no such call.

namespace common {

void returnFreedMemory();

} // namespace common
