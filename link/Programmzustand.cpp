// The one instance of the program's mode and lock flags.
#include "Programmzustand.h"

namespace kvx {

Programmzustand Zustand;

void ProgrammzustandZuruecksetzen()
{
    Zustand = Programmzustand{};
}

} // namespace kvx
