// The program of one edition: its program block and nothing else.
#include "Programmblock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return kvx::Programmblock(app);
}
