#pragma once
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"
#include "documents/crvIstruzione.h"
#include "documents/crvRigaDocumento.h"
#include <type_traits>
#include <vector>

// The common row's stored fields, each under its column's name (a field's column is
// named as the field).
namespace crvCampiRiga {
struct Campo {
    const char* nome;
    wxString crvRigaDocumento::*testo;
    crvNumero crvRigaDocumento::*numero;
};
// The field of column `nome`; a name no common field has is a fault (logic_error).
const Campo& DiNome(const char* nome);
// The whole document row's columns in the order its statements name them, the barcode
// last; `barre`: with it.
std::vector<Campo> RigaIntera(bool barre);
} // namespace crvCampiRiga

// The columns of a document's rows table, by name, each with the field of the row
// type R it holds: the load selects them, the save inserts and updates them, so no
// statement depends on the order the columns stand in the table. A kind whose table
// keeps fewer fields, or fields of its own, lists its columns; one whose rows hold
// fields of their own is of its own row type, so reading or writing such columns with
// a row of another type does not compile.
template <class R> class crvColonneRigaDi {
    static_assert(std::is_base_of<crvRigaDocumento, R>::value, "a document row");

public:
    // A column and the field it holds: a text or a number, a number stored whole
    // where the kind stores it so.
    struct Colonna {
        const char* nome;
        wxString R::*testo;
        crvNumero R::*numero;
        bool intero;
        // A field of the kind's own row type, absent from a plain document row.
        bool propria;
    };
    // A column an insert writes with a value of its own, no field of the row.
    struct Fissa {
        const char* nome;
        crvValore valore;
    };

    // The columns of the common row's fields, by their names, in the order given.
    static std::vector<Colonna> Comuni(std::initializer_list<const char*> nomi) {
        std::vector<Colonna> c;
        for (const char* n : nomi)
            c.push_back(Comune(n));
        return c;
    }
    // One of them, where a kind's own columns stand between.
    static Colonna Comune(const char* nome) { return DaCampo(crvCampiRiga::DiNome(nome)); }
    // A common number field's column that the kind stores as a whole number.
    static Colonna Intera(const char* nome) {
        Colonna c = Comune(nome);
        c.intero = true;
        return c;
    }
    // A column that holds a field of the row type R.
    static Colonna Propria(const char* nome, wxString R::*campo) {
        return {nome, campo, nullptr, false, true};
    }
    static Colonna Propria(const char* nome, crvNumero R::*campo) {
        return {nome, nullptr, campo, false, true};
    }

    // A record's number as a statement binds it: a new record stores 0 for nothing, as
    // it always has; a stored one rewritten keeps a missing number missing, so an edit
    // of another cell changes no value the file holds (an older file's NULL).
    static crvValore Legato(const crvNumero& n, bool riscritto, bool intero = false) {
        if (riscritto && n.Vuoto())
            return crvValore();
        if (intero)
            return static_cast<long long>(n.Valore());
        return n.Valore();
    }

    crvColonneRigaDi(const wxString& tabella, const wxString& colonnaDocumento,
                     std::vector<Colonna> colonne, std::vector<Fissa> fisse = {})
        : m_tabella(tabella), m_colonnaDocumento(colonnaDocumento), m_colonne(std::move(colonne)),
          m_fisse(std::move(fisse)) {}
    // The whole document row (invoices, FVS, outgoing documents, quotes, a sale's rows
    // and costs); `barre`: the table keeps the barcode.
    crvColonneRigaDi(const wxString& tabella, const wxString& colonnaDocumento, bool barre,
                     std::vector<Fissa> fisse = {})
        : crvColonneRigaDi(tabella, colonnaDocumento, RigaIntera(barre), std::move(fisse)) {}

    const wxString& Tabella() const { return m_tabella; }
    const wxString& ColonnaDocumento() const { return m_colonnaDocumento; }
    // The same columns without the kind's own, for reading its rows into plain rows.
    crvColonneRigaDi<crvRigaDocumento> SoloComuni() const {
        std::vector<typename crvColonneRigaDi<crvRigaDocumento>::Colonna> comuni;
        for (const Colonna& c : m_colonne)
            if (!c.propria) {
                comuni.push_back(crvColonneRigaDi<crvRigaDocumento>::Comune(c.nome));
                comuni.back().intero = c.intero;
            }
        std::vector<typename crvColonneRigaDi<crvRigaDocumento>::Fissa> fisse;
        for (const Fissa& f : m_fisse)
            fisse.push_back({f.nome, f.valore});
        return crvColonneRigaDi<crvRigaDocumento>(m_tabella, m_colonnaDocumento, comuni, fisse);
    }
    // The rows of one document (its id the one parameter), in the order they were
    // written, as Leggi reads them.
    wxString Seleziona() const {
        // The index on the document's id gives the rows in the order they were written.
        return SelezionaDove(m_tabella, "(" + m_tabella + "." + m_colonnaDocumento + " = ?)") +
               " ORDER BY " + m_tabella + ".id;";
    }
    // The same columns from `da` (the table, or a join naming it) where `dove` holds,
    // in the order the query plan reads them.
    wxString SelezionaDove(const wxString& da, const wxString& dove) const {
        // Named with the table: a join's other table has columns of the same names.
        wxString sql = "SELECT " + m_tabella + ".id";
        for (const Colonna& c : m_colonne)
            sql << "," << m_tabella << "." << c.nome;
        return sql + " FROM " + da + " WHERE " + dove;
    }
    // A row of Seleziona into the record, the numbers as every stored number is read;
    // the record's state becomes RIGA_INVARIATA.
    void Leggi(const crvRigaDb& v, R& r) const {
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
    // Leggi for a table without discounts: the total is quantity times price.
    void LeggiSenzaSconti(const crvRigaDb& v, R& r) const {
        Leggi(v, r);
        r.totale = r.quantita.Valore() * r.prezzo_unitario.Valore();
    }
    // The row's insert and update; an update without `conBarre` leaves the stored
    // barcode as it is. Numbers are bound as numbers, an empty one as 0.
    crvIstruzione Inserisci(const R& riga, long long idDocumento,
                            const wxString& prefissoErrore) const {
        crvIstruzione i;
        const std::vector<const Colonna*> colonne = Scritte(true);
        i.parametri = Valori(riga, idDocumento, colonne, false);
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
    crvIstruzione Aggiorna(const R& riga, long long idDocumento, const wxString& prefissoErrore,
                           bool conBarre = true) const {
        crvIstruzione i;
        const std::vector<const Colonna*> colonne = Scritte(conBarre);
        wxString assegnati = m_colonnaDocumento + "=?";
        for (const Colonna* c : colonne)
            assegnati << "," << c->nome << "=?";
        i.sql = "UPDATE " + m_tabella + " SET " + assegnati + " WHERE (" + m_tabella + ".id = ?);";
        i.parametri = Valori(riga, idDocumento, colonne, true);
        i.parametri.push_back(crvNumeri::LeggiIntero(riga.id));
        i.testoErrore = crvIstruzione::ConTesto(prefissoErrore, i.sql);
        return i;
    }
    crvIstruzione Elimina(const crvRigaDocumento& riga) const {
        return crvIstruzione::EliminaPerId(m_tabella, riga.id,
                                           "Errore durante l'eliminazione della riga ");
    }
    // The stored rows of document `idDocumento` as the save reads them before it moves
    // the stock: id, code, description, lot ('' where the table keeps none), quantity,
    // price (0 where the table keeps none).
    crvIstruzione Salvate(long long idDocumento, const wxString& testoErrore) const {
        bool lotto = false, prezzo = false;
        for (const Colonna& c : m_colonne) {
            lotto = lotto || (!c.propria && wxString(c.nome) == "lotto");
            prezzo = prezzo || (!c.propria && wxString(c.nome) == "prezzo_unitario");
        }
        return {"SELECT id,codice,descrizione," + wxString(lotto ? "lotto" : "''") + ",quantita," +
                    wxString(prezzo ? "prezzo_unitario" : "0") + " FROM " + m_tabella + " WHERE (" +
                    m_tabella + "." + m_colonnaDocumento + " = ?);",
                {idDocumento},
                testoErrore};
    }

private:
    static Colonna DaCampo(const crvCampiRiga::Campo& c) {
        // A common field is a field of every row type.
        return {c.nome, c.testo, c.numero, false, false};
    }
    static std::vector<Colonna> RigaIntera(bool barre) {
        std::vector<Colonna> c;
        for (const crvCampiRiga::Campo& campo : crvCampiRiga::RigaIntera(barre))
            c.push_back(DaCampo(campo));
        return c;
    }
    // The columns after id and the document's: all of them, or without the barcode.
    std::vector<const Colonna*> Scritte(bool conBarre) const {
        std::vector<const Colonna*> scritte;
        for (const Colonna& c : m_colonne)
            if (conBarre || wxString(c.nome) != "codice_barre")
                scritte.push_back(&c);
        return scritte;
    }
    crvDatabase::Parametri Valori(const R& r, long long idDocumento,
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

    wxString m_tabella, m_colonnaDocumento;
    std::vector<Colonna> m_colonne;
    std::vector<Fissa> m_fisse;
};

// The columns of kinds whose rows hold the common fields only.
using crvColonneRiga = crvColonneRigaDi<crvRigaDocumento>;
