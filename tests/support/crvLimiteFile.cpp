/*
 * Lowers the process's file size limit and sets how SIGXFSZ is handled, then restores both on
 * destruction.
 */
#include "support/crvLimiteFile.h"
#include <csignal>

namespace crvTest {
crvLimiteFile::crvLimiteFile(unsigned long long byte, bool ignoraSegnale)
    : m_segnale(std::signal(SIGXFSZ, ignoraSegnale ? SIG_IGN : SIG_DFL)) {
    rlimit limite{};
    m_fatto = getrlimit(RLIMIT_FSIZE, &m_solito) == 0;
    limite = m_solito;
    // Only the soft limit moves; an unprivileged process could not raise a lowered hard limit
    // again.
    limite.rlim_cur = rlim_t(byte);
    m_fatto = m_fatto && setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

crvLimiteFile::~crvLimiteFile() {
    if (m_fatto)
        setrlimit(RLIMIT_FSIZE, &m_solito);
    std::signal(SIGXFSZ, m_segnale);
}
} // namespace crvTest
