#include "db/crvPassoAggiornamento.h"

const std::vector<crvPassoAggiornamento>& crvCatenaAggiornamenti() {
    static const std::vector<crvPassoAggiornamento> catena;
    return catena;
}
