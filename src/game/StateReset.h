// One call that puts the whole program state back to its built-in defaults, as on a
// first start with no game file. Tests begin with it.
#pragma once

// Resets every subsystem's state struct, then applies the built-in defaults in their order.
void ResetAllState();
