// A FIFO for the tests of the file routines, which must refuse it instead of waiting for a
// writer. Should a routine open it all the same, the guard releases that open after a few
// seconds (it opens the writing end and closes it again, so the read ends at once), and the
// test fails on what the routine returned instead of hanging.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvx::test {

class FifoWaechter {
public:
    // Makes the FIFO at path; ok() tells whether that worked.
    explicit FifoWaechter(const QString& path)
        : m_name(QFile::encodeName(path)), m_ok(::mkfifo(m_name.constData(), 0666) == 0)
    {
        if (m_ok)
            m_thread = std::thread([this] { bewachen(); });
    }

    ~FifoWaechter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fertig = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    FifoWaechter(const FifoWaechter&) = delete;
    FifoWaechter& operator=(const FifoWaechter&) = delete;

    bool ok() const { return m_ok; }
    // True when the guard had to release a routine that opened the FIFO.
    bool freigegeben() const { return m_freigegeben; }

private:
    void bewachen()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_fertig) {
            if (m_cv.wait_for(lock, std::chrono::seconds(3), [this] { return m_fertig; }))
                return;
            // Succeeds only while a reader has the FIFO open (or waits in its open).
            const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_freigegeben = true;
                ::close(fd);
            }
        }
    }

    QByteArray m_name;
    bool m_ok = false;
    bool m_fertig = false;
    std::atomic<bool> m_freigegeben{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
};

} // namespace kvx::test
