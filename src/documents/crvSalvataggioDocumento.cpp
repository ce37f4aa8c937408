#include "documents/crvSalvataggioDocumento.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"

crvSalvataggioDocumento::crvSalvataggioDocumento(crvDatabase& db,
                                                 const crvPoliticaMagazzino& politica)
    : m_db(db), m_transazione(new crvTransazione(db)), m_magazzino(politica) {
    if (!m_transazione->IsAttiva())
        Fallisci("Errore durante l'avvio del salvataggio: ");
}

crvSalvataggioDocumento::~crvSalvataggioDocumento() = default;

crvDatabase::Parametri crvSalvataggioDocumento::ValoriTestata(const crvTestataDocumento& t,
                                                              const wxString& idParte,
                                                              const wxString& dataIso,
                                                              std::initializer_list<crvValore> altri) {
    crvDatabase::Parametri p = {crvNumeri::LeggiIntero(t.numero), crvNumeri::LeggiIntero(t.anno),
                                crvNumeri::LeggiIntero(idParte), dataIso, t.testoAggiuntivo};
    p.insert(p.end(), altri);
    return p;
}

void crvSalvataggioDocumento::Fallisci(const wxString& testo) {
    if (m_fallito)
        return;
    m_fallito = true;
    m_testoErrore = testo;
    m_erroreSqlite = m_db.UltimoErrore();
}

void crvSalvataggioDocumento::Interrompi(const wxString& testo, const wxString& messaggio) {
    if (m_fallito)
        return;
    m_fallito = true;
    m_testoErrore = testo;
    m_erroreSqlite = messaggio;
}

bool crvSalvataggioDocumento::Esegui(const crvIstruzione& istruzione) {
    if (m_fallito)
        return false;
    if (!m_db.Esegui(istruzione.sql, istruzione.parametri)) {
        Fallisci(istruzione.testoErrore);
        return false;
    }
    return true;
}

bool crvSalvataggioDocumento::Leggi(const crvIstruzione& istruzione,
                                    const crvDatabase::Callback& callback) {
    if (m_fallito)
        return false;
    if (!m_db.Esegui(istruzione.sql, istruzione.parametri, callback)) {
        Fallisci(istruzione.testoErrore);
        return false;
    }
    return true;
}

bool crvSalvataggioDocumento::LeggiRigheSalvate(const crvIstruzione& istruzione) {
    return Leggi(istruzione, [this](const crvRigaDb& r) {
        m_salvate[r.Testo(0)] = {r.Testo(1), r.Testo(2), r.Testo(3), r.Reale(4)};
        return true;
    });
}

long long crvSalvataggioDocumento::UltimoId() const {
    return m_db.UltimoId();
}

bool crvSalvataggioDocumento::Concludi(bool mostraErrore) {
    if (!m_fallito && !m_magazzino.Applica(m_db))
        Fallisci(m_magazzino.TestoErrore());
    if (!m_fallito && !m_transazione->Conferma())
        Fallisci("Errore durante la conferma del salvataggio: ");
    if (!m_fallito)
        return true;
    // Roll back before the box: the file must not stay locked while it is shown.
    m_transazione->Annulla();
    if (mostraErrore)
        crvSegnalatoreErrori::ErroreDb(m_testoErrore, m_erroreSqlite, "Errore DB");
    return false;
}

wxString crvSalvataggioDocumento::Errore() const {
    return m_fallito ? m_testoErrore + m_erroreSqlite : wxString();
}
