#include "crvMisura.h"
#include <cstdio>
#include <cstdlib>

std::vector<crvMisura>& crvMisureRegistrate() {
    static std::vector<crvMisura> misure;
    return misure;
}

crvRegistraMisura::crvRegistraMisura(crvMisura misura) {
    crvMisureRegistrate().push_back(std::move(misura));
}

void crvFallisciMisura(const wxString& messaggio) {
    std::fprintf(stderr, "%s\n", messaggio.utf8_str().data());
    std::exit(1);
}
