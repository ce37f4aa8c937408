// Apart from the rest of the class: <asm/termbits.h>, which reads a speed that has
// no B constant, clashes with the C library's <termios.h>.
#include "documents/sales/crvTerminaleProva.h"
#include <asm/termbits.h>
#include <sys/ioctl.h>

unsigned crvTerminaleProva::Velocita() const {
    termios2 t;
    if (m_slave < 0 || ioctl(m_slave, TCGETS2, &t) != 0)
        return 0;
    return t.c_ispeed == t.c_ospeed ? t.c_ospeed : 0;
}
