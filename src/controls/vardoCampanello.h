#pragma once

// The system bell of the controls. Counting the rings lets a test tell a refused
// key from an accepted one.
class vardoCampanello {
public:
    static void Suona();
    static unsigned long Suonati() { return s_suonati; }

private:
    static unsigned long s_suonati;
};
