#pragma once

// A line speed that <termios.h> has no constant for (128000, 256000), set through
// Linux's arbitrary-rate interface. It has a file of its own because <asm/termbits.h>
// declares a struct termios that clashes with the C library's.
class crvVelocitaSeriale {
public:
    // Sets both directions of the open line `fd` to `baud`, leaving its other settings
    // as they stand. 0, or -1 with errno set.
    static int Imposta(int fd, unsigned baud);
};
