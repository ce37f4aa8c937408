#pragma once
#include <sys/resource.h>

namespace crvTest {
// The files this process writes may not grow past `byte` while this object lives. A
// write past it fails and reads as a full disk when the signal is ignored, as the
// program ignores it; otherwise the signal kills the process there.
class crvLimiteFile {
public:
    explicit crvLimiteFile(unsigned long long byte, bool ignoraSegnale = true);
    ~crvLimiteFile();
    crvLimiteFile(const crvLimiteFile&) = delete;
    crvLimiteFile& operator=(const crvLimiteFile&) = delete;

    bool Fatto() const { return m_fatto; }

private:
    void (*m_segnale)(int);
    rlimit m_solito{};
    bool m_fatto = false;
};
} // namespace crvTest
