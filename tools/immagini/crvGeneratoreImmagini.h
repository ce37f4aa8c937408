#pragma once
#include <wx/image.h>
#include <wx/string.h>
#include <vector>

// The picture generator: every drawing file registers one function that returns
// its pictures by name; the generator writes each as res/immagini/<name>.png.
// To add pictures, add a file with a function and one crvRegistraDisegno line.
struct crvImmagineDisegnata {
    wxString nome;
    wxImage immagine;
};

using crvDisegno = std::vector<crvImmagineDisegnata> (*)();

struct crvRegistraDisegno {
    crvRegistraDisegno(const char* nome, crvDisegno disegno);
};

struct crvDisegnoRegistrato {
    const char* nome;
    crvDisegno disegno;
};
std::vector<crvDisegnoRegistrato>& crvDisegniRegistrati();
