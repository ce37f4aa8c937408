/*
 * Sends command lines one way over the register's serial port: Apri opens it, Invia writes each
 * line and pauses after it, Chiudi releases it, and Trasmetti chains the three. The open flag
 * decides whether Invia writes or only runs the pauses. Writing, pausing and closing share one
 * wait box, made when first needed. The replacement pause and the hook run after opening are
 * shared by all instances.
 */
#include "documents/sales/crvCassa.h"
#include "app/crvApp.h"
#include "common/crvAttesa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvPortaSeriale.h"
#include <poll.h>

namespace {
crvCassa::Pausa& PausaCorrente() {
    static crvCassa::Pausa pausa;
    return pausa;
}

std::function<void()>& DopoApertura() {
    static std::function<void()> evento;
    return evento;
}

const char* const TITOLO_ATTESA = "Cassa";
const char* const TESTO_INVIO = "Invio alla cassa\u2026";
const char* const TESTO_FERMA = "In attesa della cassa: la linea seriale non accetta dati\u2026";
} // namespace

void crvCassa::ImpostaPausa(Pausa pausa) {
    PausaCorrente() = std::move(pausa);
}

void crvCassa::ImpostaDopoApertura(std::function<void()> evento) {
    DopoApertura() = std::move(evento);
}

crvCassa::crvCassa() = default;

crvCassa::~crvCassa() {
    Chiudi();
}

std::string crvCassa::Dispositivo() {
    // wxGetApp needs an existing application object, so without one the fixed port's device is
    // used. Trimming makes a blank configured value count as no value.
    wxConfigBase* config = wxTheApp ? wxGetApp().GetConfig() : nullptr;
    wxString nome;
    if (config && config->Read(CHIAVE_DISPOSITIVO, &nome) && !nome.Trim().Trim(false).empty())
        return nome.utf8_string();
    return crvPortaSeriale::Dispositivo(crvComandiCassa::PORTA_CASSA);
}

bool crvCassa::Apri() {
    if (m_aperta)
        return true;
    m_aperta = crvPortaSeriale::ApriPortaSeriale(crvComandiCassa::PORTA_CASSA,
                                                 crvComandiCassa::BAUD_CASSA,
                                                 crvComandiCassa::FORMATO_CASSA, Dispositivo()) == 0;
    if (m_aperta && DopoApertura())
        DopoApertura()();
    return m_aperta;
}

crvAttesa& crvCassa::Attesa() {
    if (!m_attesa)
        m_attesa = std::make_unique<crvAttesa>(TITOLO_ATTESA, wxString::FromUTF8(TESTO_INVIO));
    return *m_attesa;
}

// The callback captures this object, so it must not be called once the object is gone. True means
// that the descriptor can take bytes.
crvPortaSeriale::Attesa crvCassa::AttesaLinea() {
    // The window is drawn while the line holds the bytes, and the box says so.
    return [this](int fd, int millisecondi) {
        if (fd < 0) {
            Attesa().Pausa(millisecondi);
            return false;
        }
        Attesa().Testo(wxString::FromUTF8(TESTO_FERMA));
        const bool pronta = Attesa().Attendi(fd, POLLOUT, millisecondi);
        if (pronta)
            Attesa().Testo(wxString::FromUTF8(TESTO_INVIO));
        return pronta;
    };
}

bool crvCassa::ScriviLinea(const std::string& linea) {
    // Byte by byte, as the register takes them.
    for (char c : linea) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // The limit is passed anew for each byte, so a slow line that keeps moving is not cut off.
        if (crvPortaSeriale::ScriviBufferSeriale(crvComandiCassa::PORTA_CASSA, &byte, 1,
                                                 crvAttesa::Limite(), AttesaLinea()) != 1)
            return false;
    }
    return true;
}

bool crvCassa::Invia(const std::vector<std::string>& linee, size_t* prese) {
    // The box's moment counts from the sending, not from a port opened before the
    // save's write.
    m_attesa.reset();
    if (prese)
        *prese = 0;
    // Starting from the open flag makes a closed port report failure even when there are no lines.
    bool consegnate = m_aperta;
    for (const std::string& l : linee) {
        // A register that stopped answering, or a line that broke, is not tried again
        // for every line: one bounded wait, then the box.
        if (m_aperta && !ScriviLinea(l))
            return false;
        if (m_aperta && prese)
            ++*prese;
        if (PausaCorrente())
            PausaCorrente()(crvComandiCassa::PAUSA_CASSA_MS);
        else
            Attesa().Pausa(crvComandiCassa::PAUSA_CASSA_MS);
    }
    return consegnate;
}

bool crvCassa::Chiudi() {
    if (!m_aperta)
        return true;
    // Cleared before the close, so after a failed close neither a second call nor the destructor
    // tries again.
    m_aperta = false;
    return crvPortaSeriale::ChiudiPortaSeriale(crvComandiCassa::PORTA_CASSA, crvAttesa::Limite(),
                                               AttesaLinea()) == 0;
}

bool crvCassa::Trasmetti(const std::vector<std::string>& linee, const Avviso& avviso,
                         const Avviso& nonConsegnate, size_t* prese) {
    crvCassa cassa;
    const bool aperta = cassa.Apri();
    if (!aperta && avviso)
        avviso();
    bool consegnate = cassa.Invia(linee, prese);
    // Chiudi stands first so that the short circuit cannot skip it after a failed sending.
    consegnate = cassa.Chiudi() && consegnate;
    // A port that did not open has its own callback above; this one is kept for failures after
    // opening.
    if (aperta && !consegnate && nonConsegnate)
        nonConsegnate();
    return consegnate;
}
