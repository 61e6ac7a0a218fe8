// The sensor family in the tests: from the letter the tests' tables write, and its print
// form in a failure message.
#pragma once

#include "kvxTypen.h"

#include <QString>

#include <ostream>

namespace kvx {

inline void PrintTo(Familie f, std::ostream* os)
{
    *os << (f == Familie::Keine ? std::string("(keine)") : FamilienText(f).toStdString());
}

namespace test {

inline Familie FamilieVon(char buchstabe)
{
    switch (buchstabe) {
    case 'S': return Familie::S;
    case 'A': return Familie::A;
    case 'N': return Familie::N;
    default: return Familie::Keine;
    }
}

inline Familie FamilieVon(const char* text)
{
    return text && text[0] && !text[1] ? FamilieVon(text[0]) : Familie::Keine;
}

inline Familie FamilieVon(const QString& text)
{
    return text.size() == 1 ? FamilieVon(text.at(0).toLatin1()) : Familie::Keine;
}

} // namespace test
} // namespace kvx
