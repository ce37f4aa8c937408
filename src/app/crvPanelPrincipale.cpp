#include "app/crvPanelPrincipale.h"
#include "app/crvFramePrincipale.h"

crvPanelPrincipale::crvPanelPrincipale(crvFramePrincipale* frame)
    : wxPanel(frame) {
    SetBackgroundColour(wxColour(153, 187, 215));
}
