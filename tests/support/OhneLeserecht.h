// A file the program may not read, for the length of one call: mode 000, and when the
// tests run as root (who reads any file) the call runs without root's power to pass over
// file permissions (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH dropped from the effective set
// and given back afterwards). The open then fails with "permission denied", as it does for
// a user who picks another user's file, wherever the test's folder lies.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kvx::test {

namespace detail {

struct Faehigkeiten {
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct daten[_LINUX_CAPABILITY_U32S_3]{};

    bool lesen() { return ::syscall(SYS_capget, &kopf, daten) == 0; }
    bool setzen() { return ::syscall(SYS_capset, &kopf, daten) == 0; }
};

} // namespace detail

template <class Aufruf>
auto OhneLeserecht(const QString& pfad, Aufruf&& aufruf)
{
    struct Zurueck {
        QByteArray name;
        mode_t modus = 0644;
        bool gesenkt = false;
        detail::Faehigkeiten vorher;
        ~Zurueck()
        {
            if (gesenkt) {
                EXPECT_TRUE(vorher.setzen());
            }
            ::chmod(name.constData(), modus);
        }
    } zurueck{QFile::encodeName(pfad)};
    struct stat st {};
    EXPECT_EQ(::stat(zurueck.name.constData(), &st), 0);
    zurueck.modus = st.st_mode & 07777;
    EXPECT_EQ(::chmod(zurueck.name.constData(), 0), 0);
    if (::geteuid() == 0) {
        EXPECT_TRUE(zurueck.vorher.lesen());
        detail::Faehigkeiten ohne = zurueck.vorher;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            ohne.daten[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        EXPECT_TRUE(ohne.setzen());
        zurueck.gesenkt = true;
    }
    // The file must really be closed to the program now, or the test would test nothing.
    const int probe = ::open(zurueck.name.constData(), O_RDONLY | O_NONBLOCK);
    EXPECT_LT(probe, 0) << "the file is still readable";
    if (probe >= 0)
        ::close(probe);
    return aufruf();
}

} // namespace kvx::test
