#include "documents/crvColonneRiga.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"

namespace {
// The row's columns in the order every statement names them; the barcode last.
struct Colonna {
    const char* nome;
    wxString crvRigaDocumento::*testo;
    crvNumero crvRigaDocumento::*numero;
};
const Colonna COLONNE[] = {{"codice", &crvRigaDocumento::codice, nullptr},
                           {"descrizione", &crvRigaDocumento::descrizione, nullptr},
                           {"quantita", nullptr, &crvRigaDocumento::quantita},
                           {"prezzo_unitario", nullptr, &crvRigaDocumento::prezzo_unitario},
                           {"iva_perc", nullptr, &crvRigaDocumento::iva_perc},
                           {"seriale_inizio", &crvRigaDocumento::seriale_inizio, nullptr},
                           {"seriale_fine", &crvRigaDocumento::seriale_fine, nullptr},
                           {"unita_misura", &crvRigaDocumento::unita_misura, nullptr},
                           {"peso_lordo", nullptr, &crvRigaDocumento::peso_lordo},
                           {"tara", nullptr, &crvRigaDocumento::tara},
                           {"peso_netto", nullptr, &crvRigaDocumento::peso_netto},
                           {"colli", nullptr, &crvRigaDocumento::colli},
                           {"lotto", &crvRigaDocumento::lotto, nullptr},
                           {"sconto", nullptr, &crvRigaDocumento::sconto},
                           {"sconto2", nullptr, &crvRigaDocumento::sconto2},
                           {"codice_barre", &crvRigaDocumento::codice_barre, nullptr}};
const size_t SENZA_BARRE = sizeof COLONNE / sizeof COLONNE[0] - 1;
} // namespace

crvColonneRiga::crvColonneRiga(const wxString& tabella, const wxString& colonnaDocumento,
                               bool barre, std::vector<Fissa> fisse)
    : m_tabella(tabella), m_colonnaDocumento(colonnaDocumento), m_barre(barre),
      m_fisse(std::move(fisse)) {}

wxString crvColonneRiga::Nomi(bool conBarre) const {
    wxString nomi = m_colonnaDocumento;
    const size_t n = conBarre && m_barre ? SENZA_BARRE + 1 : SENZA_BARRE;
    for (size_t c = 0; c < n; ++c)
        nomi << "," << COLONNE[c].nome;
    return nomi;
}

wxString crvColonneRiga::Seleziona() const {
    return "SELECT id," + Nomi(true) + " FROM " + m_tabella + " WHERE (" + m_tabella + "." +
           m_colonnaDocumento + " = ?);";
}

void crvColonneRiga::Leggi(const crvRigaDb& v, crvRigaDocumento& r) const {
    v.Prendi(0, r.id);
    const size_t n = m_barre ? SENZA_BARRE + 1 : SENZA_BARRE;
    for (size_t c = 0; c < n; ++c) {
        const int i = static_cast<int>(c) + 2;
        if (COLONNE[c].testo)
            v.Prendi(i, r.*COLONNE[c].testo);
        else
            r.*COLONNE[c].numero = v.Importo(i);
    }
    r.stato = RIGA_INVARIATA;
}

crvDatabase::Parametri crvColonneRiga::Valori(const crvRigaDocumento& r, long long idDocumento,
                                              bool conBarre) const {
    crvDatabase::Parametri v = {idDocumento};
    const size_t n = conBarre && m_barre ? SENZA_BARRE + 1 : SENZA_BARRE;
    for (size_t c = 0; c < n; ++c) {
        if (COLONNE[c].testo)
            v.emplace_back(r.*COLONNE[c].testo);
        else
            v.emplace_back((r.*COLONNE[c].numero).Valore());
    }
    return v;
}

crvIstruzione crvColonneRiga::Inserisci(const crvRigaDocumento& r, long long idDocumento,
                                        const wxString& prefissoErrore) const {
    crvIstruzione i;
    i.parametri = Valori(r, idDocumento, true);
    wxString nomi = Nomi(true), segni;
    for (const Fissa& f : m_fisse) {
        nomi << "," << f.nome;
        i.parametri.push_back(f.valore);
    }
    for (size_t k = 0; k < i.parametri.size(); ++k)
        segni << (k ? ",?" : "?");
    i.sql = "INSERT INTO " + m_tabella + " (" + nomi + ") VALUES(" + segni + ");";
    i.testoErrore = crvIstruzione::ConTesto(prefissoErrore, i.sql);
    return i;
}

crvIstruzione crvColonneRiga::Aggiorna(const crvRigaDocumento& r, long long idDocumento,
                                       const wxString& prefissoErrore, bool conBarre) const {
    crvIstruzione i;
    wxString assegnati;
    const wxArrayString nomi = wxSplit(Nomi(conBarre), ',');
    for (size_t k = 0; k < nomi.size(); ++k)
        assegnati << (k ? "," : "") << nomi[k] << "=?";
    i.sql = "UPDATE " + m_tabella + " SET " + assegnati + " WHERE (" + m_tabella + ".id = ?);";
    i.parametri = Valori(r, idDocumento, conBarre);
    i.parametri.push_back(crvNumeri::LeggiIntero(r.id));
    i.testoErrore = crvIstruzione::ConTesto(prefissoErrore, i.sql);
    return i;
}

crvIstruzione crvColonneRiga::Elimina(const crvRigaDocumento& r) const {
    return crvIstruzione::EliminaPerId(m_tabella, r.id,
                                       "Errore durante l'eliminazione della riga ");
}
