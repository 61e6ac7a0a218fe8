// What every fuzz target of the program's readers sets up once before the first input: a Qt
// application (the serial port and the busy wait run in its event loop), a working directory
// and a drive C of its own in a temporary folder that goes at the end, a fixed clock, and a
// message box that answers at once and counts what it was shown.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kvx::fuzz {

// Once, from LLVMFuzzerInitialize.
void UmgebungAufbauen(int* argc, char*** argv);

// Boxes shown since the last call.
int MeldungenAbholen();

// The input as the whole content of a file (created or replaced).
void DateiSchreiben(const QString& pfad, const std::uint8_t* data, std::size_t size);
QByteArray DateiLesen(const QString& pfad);
// The lines of a file as bytes, split as the program's readers split them (CR LF, LF or CR),
// so that a target can compare what a writer made with its input byte for byte.
QList<QByteArray> ZeilenBytes(const QByteArray& inhalt);

// A property of the reader does not hold: says which, and stops the run (libFuzzer keeps
// the input that did it).
[[noreturn]] void Verletzt(const char* eigenschaft);

} // namespace kvx::fuzz
