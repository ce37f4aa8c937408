#pragma once
#include <wx/panel.h>

class crvFramePrincipale;

class crvPanelPrincipale : public wxPanel {
public:
    explicit crvPanelPrincipale(crvFramePrincipale* frame);
};
