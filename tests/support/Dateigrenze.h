// A disk that fills up while a file is written: a limit on the size of the files the
// process writes, for the length of one call. Writes past it fail (EFBIG) instead of
// ending the process with SIGXFSZ.
#pragma once

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace kvx::test {

template <class Aufruf>
auto MitDateigrenze(rlim_t bytes, Aufruf&& aufruf)
{
    struct rlimit vorher {};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    struct rlimit klein = vorher;
    klein.rlim_cur = bytes;
    auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    auto ergebnis = aufruf();
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);
    return ergebnis;
}

} // namespace kvx::test
