// A file the program may not read, for the length of one call: mode 000, and when the
// tests run as root (who reads any file) the call runs with the effective user id of an
// unprivileged user. The open then fails with "permission denied", as it does for a user
// who picks another user's file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace kvx::test {

// The user id of "nobody".
constexpr uid_t OhneRechte = 65534;

template <class Aufruf>
auto OhneLeserecht(const QString& pfad, Aufruf&& aufruf)
{
    struct Zurueck {
        QByteArray name;
        mode_t modus = 0644;
        bool root = false;
        ~Zurueck()
        {
            if (root) {
                EXPECT_EQ(::seteuid(0), 0);
            }
            ::chmod(name.constData(), modus);
        }
    } zurueck{QFile::encodeName(pfad)};
    struct stat st {};
    EXPECT_EQ(::stat(zurueck.name.constData(), &st), 0);
    zurueck.modus = st.st_mode & 07777;
    EXPECT_EQ(::chmod(zurueck.name.constData(), 0), 0);
    if (::geteuid() == 0) {
        EXPECT_EQ(::seteuid(OhneRechte), 0);
        zurueck.root = true;
        // The folders up to the file must let that user look, or the open would fail for
        // another reason (path not found).
        EXPECT_EQ(::stat(zurueck.name.constData(), &st), 0) << "the test folder is closed to uid " << OhneRechte;
    }
    return aufruf();
}

} // namespace kvx::test
