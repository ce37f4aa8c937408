#include "documents/sales/crvCassa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvPortaSeriale.h"
#include <chrono>
#include <thread>

namespace {
crvCassa::Pausa& PausaCorrente() {
    static crvCassa::Pausa pausa;
    return pausa;
}
} // namespace

void crvCassa::ImpostaPausa(Pausa pausa) {
    PausaCorrente() = std::move(pausa);
}

void crvCassa::Trasmetti(const std::vector<std::string>& linee, const Avviso& avviso) {
    const int porta = crvComandiCassa::PORTA_CASSA;
    if (crvPortaSeriale::ApriPortaSeriale(porta, crvComandiCassa::BAUD_CASSA,
                                          crvComandiCassa::FORMATO_CASSA) != 0 &&
        avviso)
        avviso();
    for (const std::string& l : linee) {
        crvPortaSeriale::ScriviStringaSeriale(porta, l.c_str());
        if (PausaCorrente())
            PausaCorrente()(crvComandiCassa::PAUSA_CASSA_MS);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(crvComandiCassa::PAUSA_CASSA_MS));
    }
    crvPortaSeriale::ChiudiPortaSeriale(porta);
}
