#pragma once

#include "platform/files.h"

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

/// `message` with, on the line below, the system's reason why `path` cannot be written now: what a writer
/// that failed there reports. The probe changes nothing where it fails.
inline QString failedWrite(const QString& message, const QString& path)
{
    return message + u'\n' + replaceFile(path, QByteArray(64, 'x')).reason;
}

} // namespace radio::test
