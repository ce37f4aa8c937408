#include "documents/crvColonneRiga.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"
#include <cstring>
#include <stdexcept>

namespace {
using Colonna = crvColonneRiga::Colonna;
// The common row's stored fields, each under its column's name; the whole document
// row's columns in the order its statements name them, the barcode last.
const Colonna CAMPI[] = {
    {"codice", &crvRigaDocumento::codice, nullptr, false, false},
    {"descrizione", &crvRigaDocumento::descrizione, nullptr, false, false},
    {"quantita", nullptr, &crvRigaDocumento::quantita, false, false},
    {"prezzo_unitario", nullptr, &crvRigaDocumento::prezzo_unitario, false, false},
    {"iva_perc", nullptr, &crvRigaDocumento::iva_perc, false, false},
    {"seriale_inizio", &crvRigaDocumento::seriale_inizio, nullptr, false, false},
    {"seriale_fine", &crvRigaDocumento::seriale_fine, nullptr, false, false},
    {"unita_misura", &crvRigaDocumento::unita_misura, nullptr, false, false},
    {"peso_lordo", nullptr, &crvRigaDocumento::peso_lordo, false, false},
    {"tara", nullptr, &crvRigaDocumento::tara, false, false},
    {"peso_netto", nullptr, &crvRigaDocumento::peso_netto, false, false},
    {"colli", nullptr, &crvRigaDocumento::colli, false, false},
    {"lotto", &crvRigaDocumento::lotto, nullptr, false, false},
    {"sconto", nullptr, &crvRigaDocumento::sconto, false, false},
    {"sconto2", nullptr, &crvRigaDocumento::sconto2, false, false},
    {"codice_barre", &crvRigaDocumento::codice_barre, nullptr, false, false},
    {"data_consegna", &crvRigaDocumento::data_consegna, nullptr, false, false}};
// How many of CAMPI the whole document row has, with its barcode.
const size_t RIGA_INTERA = 16;

const Colonna& Campo(const char* nome) {
    for (const Colonna& c : CAMPI)
        if (std::strcmp(c.nome, nome) == 0)
            return c;
    throw std::logic_error(std::string("campo di riga sconosciuto: ") + nome);
}

std::vector<Colonna> RigaIntera(bool barre) {
    return std::vector<Colonna>(CAMPI, CAMPI + (barre ? RIGA_INTERA : RIGA_INTERA - 1));
}

bool Barre(const Colonna& c) {
    return std::strcmp(c.nome, "codice_barre") == 0;
}
} // namespace

std::vector<Colonna> crvColonneRiga::Comuni(std::initializer_list<const char*> nomi) {
    std::vector<Colonna> c;
    for (const char* n : nomi)
        c.push_back(Campo(n));
    return c;
}

Colonna crvColonneRiga::Comune(const char* nome) {
    return Campo(nome);
}

Colonna crvColonneRiga::Intera(const char* nome) {
    Colonna c = Campo(nome);
    c.intero = true;
    return c;
}

crvColonneRiga::crvColonneRiga(const wxString& tabella, const wxString& colonnaDocumento,
                               std::vector<Colonna> colonne, std::vector<Fissa> fisse)
    : m_tabella(tabella), m_colonnaDocumento(colonnaDocumento), m_colonne(std::move(colonne)),
      m_fisse(std::move(fisse)) {}

crvColonneRiga::crvColonneRiga(const wxString& tabella, const wxString& colonnaDocumento,
                               bool barre, std::vector<Fissa> fisse)
    : crvColonneRiga(tabella, colonnaDocumento, RigaIntera(barre), std::move(fisse)) {}

crvColonneRiga crvColonneRiga::SoloComuni() const {
    std::vector<Colonna> comuni;
    for (const Colonna& c : m_colonne)
        if (!c.propria)
            comuni.push_back(c);
    return crvColonneRiga(m_tabella, m_colonnaDocumento, comuni, m_fisse);
}

wxString crvColonneRiga::SelezionaDove(const wxString& da, const wxString& dove) const {
    // Named with the table: a join's other table has columns of the same names.
    wxString sql = "SELECT " + m_tabella + ".id";
    for (const Colonna& c : m_colonne)
        sql << "," << m_tabella << "." << c.nome;
    return sql + " FROM " + da + " WHERE " + dove;
}

wxString crvColonneRiga::Seleziona() const {
    // The index on the document's id gives the rows in the order they were written.
    return SelezionaDove(m_tabella, "(" + m_tabella + "." + m_colonnaDocumento + " = ?)") +
           " ORDER BY " + m_tabella + ".id;";
}

void crvColonneRiga::Leggi(const crvRigaDb& v, crvRigaDocumento& r) const {
    v.PrendiTestoEsatto(0, r.id);
    for (size_t c = 0; c < m_colonne.size(); ++c) {
        const int i = static_cast<int>(c) + 1;
        if (m_colonne[c].testo)
            v.PrendiTestoEsatto(i, r.*m_colonne[c].testo);
        else
            r.*m_colonne[c].numero = v.Importo(i);
    }
    r.stato = RIGA_INVARIATA;
}

void crvColonneRiga::LeggiSenzaSconti(const crvRigaDb& v, crvRigaDocumento& r) const {
    Leggi(v, r);
    r.totale = r.quantita.Valore() * r.prezzo_unitario.Valore();
}

std::vector<const Colonna*> crvColonneRiga::Scritte(bool conBarre) const {
    std::vector<const Colonna*> scritte;
    for (const Colonna& c : m_colonne)
        if (conBarre || !Barre(c))
            scritte.push_back(&c);
    return scritte;
}

crvValore crvColonneRiga::Legato(const crvNumero& n, bool riscritto, bool intero) {
    if (riscritto && n.Vuoto())
        return crvValore();
    if (intero)
        return static_cast<long long>(n.Valore());
    return n.Valore();
}

crvDatabase::Parametri crvColonneRiga::Valori(const crvRigaDocumento& r, long long idDocumento,
                                              const std::vector<const Colonna*>& colonne,
                                              bool riscritto) const {
    crvDatabase::Parametri v = {idDocumento};
    for (const Colonna* c : colonne) {
        if (c->testo)
            v.emplace_back(r.*c->testo);
        else
            v.push_back(Legato(r.*c->numero, riscritto, c->intero));
    }
    return v;
}

crvIstruzione crvColonneRiga::Inserisci(const crvRigaDocumento& r, long long idDocumento,
                                        const wxString& prefissoErrore) const {
    crvIstruzione i;
    const std::vector<const Colonna*> colonne = Scritte(true);
    i.parametri = Valori(r, idDocumento, colonne, false);
    wxString nomi = m_colonnaDocumento, segni = "?";
    for (const Colonna* c : colonne)
        nomi << "," << c->nome;
    for (const Fissa& f : m_fisse) {
        nomi << "," << f.nome;
        i.parametri.push_back(f.valore);
    }
    for (size_t k = 1; k < i.parametri.size(); ++k)
        segni << ",?";
    i.sql = "INSERT INTO " + m_tabella + " (" + nomi + ") VALUES(" + segni + ");";
    i.testoErrore = crvIstruzione::ConTesto(prefissoErrore, i.sql);
    return i;
}

crvIstruzione crvColonneRiga::Aggiorna(const crvRigaDocumento& r, long long idDocumento,
                                       const wxString& prefissoErrore, bool conBarre) const {
    crvIstruzione i;
    const std::vector<const Colonna*> colonne = Scritte(conBarre);
    wxString assegnati = m_colonnaDocumento + "=?";
    for (const Colonna* c : colonne)
        assegnati << "," << c->nome << "=?";
    i.sql = "UPDATE " + m_tabella + " SET " + assegnati + " WHERE (" + m_tabella + ".id = ?);";
    i.parametri = Valori(r, idDocumento, colonne, true);
    i.parametri.push_back(crvNumeri::LeggiIntero(r.id));
    i.testoErrore = crvIstruzione::ConTesto(prefissoErrore, i.sql);
    return i;
}

crvIstruzione crvColonneRiga::Salvate(long long idDocumento, const wxString& testoErrore) const {
    bool lotto = false, prezzo = false;
    for (const Colonna& c : m_colonne) {
        lotto = lotto || c.testo == &crvRigaDocumento::lotto;
        prezzo = prezzo || c.numero == &crvRigaDocumento::prezzo_unitario;
    }
    return {"SELECT id,codice,descrizione," + wxString(lotto ? "lotto" : "''") + ",quantita," +
                wxString(prezzo ? "prezzo_unitario" : "0") + " FROM " + m_tabella + " WHERE (" +
                m_tabella + "." + m_colonnaDocumento + " = ?);",
            {idDocumento},
            testoErrore};
}

crvIstruzione crvColonneRiga::Elimina(const crvRigaDocumento& r) const {
    return crvIstruzione::EliminaPerId(m_tabella, r.id,
                                       "Errore durante l'eliminazione della riga ");
}
