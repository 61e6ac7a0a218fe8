// The one instance of the program's mode and lock flags.
#include "Programmzustand.h"

namespace kvx {

Programmzustand Zustand;

Transfersperre::Transfersperre() noexcept
{
    Zustand.SensorZugriffAktiv = 1;
}

Transfersperre::~Transfersperre()
{
    Freigeben();
}

void Transfersperre::Freigeben() noexcept
{
    if (m_haelt)
        Zustand.SensorZugriffAktiv = 0;
    m_haelt = false;
}

void Transfersperre::Weitergeben() noexcept
{
    m_haelt = false;
}

void WeitergegebeneSperreAufheben()
{
    Zustand.SensorZugriffAktiv = 0;
}

void ProgrammzustandZuruecksetzen()
{
    Zustand = Programmzustand{};
}

} // namespace kvx
