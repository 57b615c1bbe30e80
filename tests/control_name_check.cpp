// Compiled, not run: a control looked up by a name the table lacks must not
// compile. Its tests build it once with a real name and once with a typo.
#include "ui/control_layout.h"

constexpr const veldrim::layout::Control& kLookedUp = veldrim::layout::control(CONTROL_NAME);

int main() { return kLookedUp.tab_position; }
