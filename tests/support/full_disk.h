#pragma once

#include <csignal>

#include <sys/resource.h>

namespace radio::test {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        const rlimit small{8, m_oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*m_oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_oldLimit{};
};

} // namespace radio::test
