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

// Byte by byte, as the register takes them.
bool ScriviLinea(int porta, const std::string& linea) {
    for (char c : linea) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (crvPortaSeriale::ScriviBufferSeriale(porta, &byte, 1) != 1)
            return false;
    }
    return true;
}
} // namespace

void crvCassa::ImpostaPausa(Pausa pausa) {
    PausaCorrente() = std::move(pausa);
}

crvCassa::~crvCassa() {
    Chiudi();
}

bool crvCassa::Apri() {
    if (!m_aperta)
        m_aperta = crvPortaSeriale::ApriPortaSeriale(crvComandiCassa::PORTA_CASSA,
                                                     crvComandiCassa::BAUD_CASSA,
                                                     crvComandiCassa::FORMATO_CASSA) == 0;
    return m_aperta;
}

bool crvCassa::Invia(const std::vector<std::string>& linee) {
    bool consegnate = m_aperta;
    for (const std::string& l : linee) {
        // After a failed line the rest still goes out: the register shows what it got.
        if (!ScriviLinea(crvComandiCassa::PORTA_CASSA, l))
            consegnate = false;
        if (PausaCorrente())
            PausaCorrente()(crvComandiCassa::PAUSA_CASSA_MS);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(crvComandiCassa::PAUSA_CASSA_MS));
    }
    return consegnate;
}

bool crvCassa::Chiudi() {
    if (!m_aperta)
        return true;
    m_aperta = false;
    return crvPortaSeriale::ChiudiPortaSeriale(crvComandiCassa::PORTA_CASSA) == 0;
}

bool crvCassa::Trasmetti(const std::vector<std::string>& linee, const Avviso& avviso) {
    crvCassa cassa;
    if (!cassa.Apri() && avviso)
        avviso();
    bool consegnate = cassa.Invia(linee);
    return cassa.Chiudi() && consegnate;
}
