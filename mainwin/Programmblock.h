// The program block of every edition: the start phase, the application's title and help
// file, the edition's text catalogues, the main form, then the message loop. Each edition's
// main() runs it; the start benchmark's own program runs the same block with its hooks.
#pragma once

#include <functional>

class QApplication;

namespace kvx {

class TKVXFORM;

// Runs the program to its end and returns the message loop's exit code. `gezeigt`, when
// given, is called once the main form has been shown, right before the message loop.
int Programmblock(QApplication& app, const std::function<void(TKVXFORM&)>& gezeigt = {});

} // namespace kvx
