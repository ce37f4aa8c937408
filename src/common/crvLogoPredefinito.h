#pragma once
#include <wx/image.h>

// The neutral picture printed where the company has set no logo of its own
// (res/immagini/logo_predefinito.png, drawn by tools/immagini/crvDisegnoLogo.cpp).
class crvLogoPredefinito {
public:
    static constexpr int LARGHEZZA = 457;
    static constexpr int ALTEZZA = 170;
    static wxImage Immagine();
};
