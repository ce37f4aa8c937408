/*
 * Concatenates the step lists of six sources into one vector, built at the first call and shared
 * by later ones.
 */
#include "db/crvPassiAggiornamento.h"
#include "db/crvPassoAggiornamento.h"

namespace {

std::vector<crvPassoAggiornamento> CostruisciCatena() {
    std::vector<crvPassoAggiornamento> catena;
    // Appending keeps this order, and each list's own, in the chain: moving an entry here reorders
    // the steps.
    for (auto&& parte :
         {crvPassiAggiornamento4_6(), crvPassiAggiornamento6_7(), crvPassiAggiornamento7_8(),
          crvPassiAggiornamento8_0(), crvPassiAggiornamento8_19(), crvPassiAggiornamento8_30()})
        catena.insert(catena.end(), parte.begin(), parte.end());
    return catena;
}

} // namespace

const std::vector<crvPassoAggiornamento>& crvCatenaAggiornamenti() {
    static const std::vector<crvPassoAggiornamento> catena = CostruisciCatena();
    return catena;
}
