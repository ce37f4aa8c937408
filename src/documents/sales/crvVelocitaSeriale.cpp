/*
 * Replaces the speed in an open serial line's kernel settings with a plain number of baud.
 */
#include "documents/sales/crvVelocitaSeriale.h"
#include <asm/termbits.h>
#include <sys/ioctl.h>

int crvVelocitaSeriale::Imposta(int fd, unsigned baud) {
    termios2 t;
    if (ioctl(fd, TCGETS2, &t) != 0)
        return -1;
    // Both speed fields, output and the one shifted by IBSHIFT, are cleared before BOTHER tells
    // the kernel to use c_ispeed and c_ospeed.
    t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = baud;
    t.c_ospeed = baud;
    return ioctl(fd, TCSETS2, &t);
}
