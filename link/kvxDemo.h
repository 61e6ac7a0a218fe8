// The seventeen built-in demo sensor types: each loader fills the type data and the
// register image with the fixed values of one type, as if that sensor had been identified
// and read, so the program can be shown and tried without an interface box. Serves the
// demo buttons of the start panel.
#pragma once

namespace kvx {

// Varno 2: switching output.
void DemoDL7400();
void DemoDL7200();
void DemoDL7120();
void DemoDL780();
// Varno 3: switching and analogue output.
void DemoDL8400();
void DemoDL8200();
void DemoDL8120();
void DemoDL880();
void DemoDL860();
// Varno M18: switching, analogue, frequency and PWM output.
void DemoDK400S();
void DemoDK200S();
void DemoDK400A();
void DemoDK200A();
void DemoDK400F();
void DemoDK200F();
void DemoDK400P();
void DemoDK200P();

} // namespace kvx
