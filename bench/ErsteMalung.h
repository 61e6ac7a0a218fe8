// The start benchmark's end of a start: the window it watches has been painted once, and
// the process ends right after that painting. The edition and the two plain windows end
// alike, so that their times compare.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

class ErsteMalung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::puts("shown");
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }
};
