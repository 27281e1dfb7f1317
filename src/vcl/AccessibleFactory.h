// Teaches Qt's accessibility layer our windows and controls.
#pragma once

namespace vcl {

// Safe to call more than once.
void installAccessibility();

}  // namespace vcl
