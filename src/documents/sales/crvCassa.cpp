#include "documents/sales/crvCassa.h"
#include "common/crvAttesa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvPortaSeriale.h"
#include <poll.h>

namespace {
crvCassa::Pausa& PausaCorrente() {
    static crvCassa::Pausa pausa;
    return pausa;
}

const char* const TITOLO_ATTESA = "Cassa";
const char* const TESTO_INVIO = "Invio alla cassa\u2026";
const char* const TESTO_FERMA = "In attesa della cassa: la linea seriale non accetta dati\u2026";
} // namespace

void crvCassa::ImpostaPausa(Pausa pausa) {
    PausaCorrente() = std::move(pausa);
}

crvCassa::crvCassa()
    : m_attesa(std::make_unique<crvAttesa>(TITOLO_ATTESA, wxString::FromUTF8(TESTO_INVIO))) {}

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

crvPortaSeriale::Attesa crvCassa::AttesaLinea() {
    // The window is drawn while the line holds the bytes, and the box says so.
    return [this](int fd, int millisecondi) {
        if (fd < 0) {
            m_attesa->Pausa(millisecondi);
            return false;
        }
        m_attesa->Testo(wxString::FromUTF8(TESTO_FERMA));
        const bool pronta = m_attesa->Attendi(fd, POLLOUT, millisecondi);
        if (pronta)
            m_attesa->Testo(wxString::FromUTF8(TESTO_INVIO));
        return pronta;
    };
}

bool crvCassa::ScriviLinea(const std::string& linea) {
    // Byte by byte, as the register takes them.
    for (char c : linea) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (crvPortaSeriale::ScriviBufferSeriale(crvComandiCassa::PORTA_CASSA, &byte, 1,
                                                 crvAttesa::Limite(), AttesaLinea()) != 1)
            return false;
    }
    return true;
}

bool crvCassa::Invia(const std::vector<std::string>& linee) {
    bool consegnate = m_aperta;
    for (const std::string& l : linee) {
        // A register that stopped answering, or a line that broke, is not tried again
        // for every line: one bounded wait, then the box.
        if (m_aperta && !ScriviLinea(l))
            return false;
        if (PausaCorrente())
            PausaCorrente()(crvComandiCassa::PAUSA_CASSA_MS);
        else
            m_attesa->Pausa(crvComandiCassa::PAUSA_CASSA_MS);
    }
    return consegnate;
}

bool crvCassa::Chiudi() {
    if (!m_aperta)
        return true;
    m_aperta = false;
    return crvPortaSeriale::ChiudiPortaSeriale(crvComandiCassa::PORTA_CASSA, crvAttesa::Limite(),
                                               AttesaLinea()) == 0;
}

bool crvCassa::Trasmetti(const std::vector<std::string>& linee, const Avviso& avviso,
                         const Avviso& nonConsegnate) {
    crvCassa cassa;
    const bool aperta = cassa.Apri();
    if (!aperta && avviso)
        avviso();
    bool consegnate = cassa.Invia(linee);
    consegnate = cassa.Chiudi() && consegnate;
    if (aperta && !consegnate && nonConsegnate)
        nonConsegnate();
    return consegnate;
}
