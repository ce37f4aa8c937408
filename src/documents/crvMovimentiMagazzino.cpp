/*
 * Gathers the stock changes of a document's rows and writes them to the warehouse in one pass. The
 * row methods turn quantities into signed changes, and Aggiungi merges those with the same key in
 * memory. Applica then finds the products, replaces a kit by its components, sums the changes per
 * product id and runs one update for each product touched. All stock is read before the first
 * update, so the new quantities are worked out from the stored ones.
 */
#include "documents/crvMovimentiMagazzino.h"
#include "db/crvDatabase.h"
#include "documents/crvGiacenzaMagazzino.h"
#include "documents/crvListaJson.h"
#include "warehouse/crvChiaveMagazzino.h"
#include <cmath>
#include <set>

crvMovimentiMagazzino::crvMovimentiMagazzino(const crvPoliticaMagazzino& politica)
    : m_politica(politica) {}

void crvMovimentiMagazzino::Aggiungi(const wxString& codice, const wxString& descrizione,
                                     const wxString& lotto, double variazione) {
    // A NaN or infinite change is dropped, since adding it would spoil the whole sum for its key.
    if (!std::isfinite(variazione))
        return;
    // Where the policy ignores lots the lot is blanked, so rows that differ only by lot share one
    // movement.
    const wxString& l = m_politica.lotto ? lotto : wxString();
    std::string chiave = std::string(codice.utf8_str().data()) + '\x1f' +
                         descrizione.utf8_str().data() + '\x1f' + l.utf8_str().data();
    auto it = m_indice.find(chiave);
    if (it != m_indice.end()) {
        m_movimenti[it->second].quantita += variazione;
        return;
    }
    // The size before the append is the position the new movement is about to take.
    m_indice[chiave] = m_movimenti.size();
    m_movimenti.push_back({codice, descrizione, l, variazione});
}

void crvMovimentiMagazzino::RigaNuova(const wxString& codice, const wxString& descrizione,
                                      const wxString& lotto, double quantita) {
    Aggiungi(codice, descrizione, lotto, m_politica.segno * quantita);
}

// Takes back the old row and applies the new one, which also covers a changed product. With segno
// -1 and a quantity going from 5 to 8, the changes are +5 and -8, a net -3.
void crvMovimentiMagazzino::RigaModificata(const wxString& codicePrima,
                                           const wxString& descrizionePrima,
                                           const wxString& lottoPrima, double quantitaPrima,
                                           const wxString& codice, const wxString& descrizione,
                                           const wxString& lotto, double quantita) {
    Aggiungi(codicePrima, descrizionePrima, lottoPrima, -m_politica.segno * quantitaPrima);
    Aggiungi(codice, descrizione, lotto, m_politica.segno * quantita);
}

// Returns false at the first statement that fails, with m_testoErrore set; updates already run are
// not undone here. The movements are kept, so a second call would apply them again.
bool crvMovimentiMagazzino::Applica(crvDatabase& db) {
    m_testoErrore.clear();
    if (m_movimenti.empty())
        return true;

    crvListaJson chiavi;
    for (const Movimento& m : m_movimenti) {
        chiavi.Inizia();
        // The order matters: the query reads the code at '$[0]', the description at '$[1]' and the
        // lot at '$[2]'.
        chiavi.Aggiungi(m.codice);
        chiavi.Aggiungi(m.descrizione);
        chiavi.Aggiungi(m.lotto);
        chiavi.Chiudi();
    }

    // Each key finds its product; with several equal products the last one counts.
    // CROSS JOIN keeps the keys outside so every key probes the product index.
    struct Prodotto {
        long long id = 0;
        bool trovato = false;
    };
    std::vector<Prodotto> prodotti(m_movimenti.size());
    std::map<long long, crvGiacenzaMagazzino> giacenze; // stock as stored
    wxString sql = "SELECT j.key,m.id,m.quantita_posseduta FROM json_each(?) AS j CROSS JOIN "
                   "magazzino AS m WHERE m.codice = json_extract(j.value,'$[0]') AND "
                   "m.descrizione = json_extract(j.value,'$[1]')";
    if (m_politica.lotto)
        sql += " AND " + crvChiaveMagazzino::Lotto("m.lotto", "json_extract(j.value,'$[2]')");
    // Ordering by m.id within a key makes the highest id the last one read, and so the one kept.
    sql += " ORDER BY j.key,m.id";
    bool ok = db.Esegui(sql, {chiavi.Testo()}, [&](const crvRigaDb& r) {
        // j.key is the position in the outer array, counted from 0, hence the index of the
        // movement too.
        size_t i = static_cast<size_t>(r.Intero(0));
        if (i < prodotti.size()) {
            prodotti[i].id = r.Intero(1);
            prodotti[i].trovato = true;
            giacenze[r.Intero(1)] = crvGiacenzaMagazzino::Leggi(r, 2);
        }
        return true;
    });
    if (!ok) {
        m_testoErrore = "Errore durante la lettura del magazzino: ";
        return false;
    }

    struct Componente {
        long long id;
        double quantita;
    };
    // Components by the id of the product made of them; a product without an entry here moves its
    // own stock.
    std::map<long long, std::vector<Componente>> kit;
    if (m_politica.componenti) {
        crvListaJson id;
        for (const Prodotto& p : prodotti)
            if (p.trovato) {
                id.Inizia();
                id.Aggiungi(p.id);
                id.Chiudi();
            }
        if (!id.IsVuota()) {
            wxString sqlKit =
                "SELECT d.id_prodotto,d.id_dipendenza,d.quantita,m.quantita_posseduta FROM "
                "dipendenze_magazzino AS d JOIN magazzino AS m ON m.id = d.id_dipendenza WHERE "
                "d.id_prodotto IN (SELECT json_extract(value,'$[0]') FROM json_each(?)) "
                "ORDER BY d.id_prodotto,d.rowid";
            // The IN list returns each component row once, even if two movements found the same
            // product, so no component is doubled in the kit.
            ok = db.Esegui(sqlKit, {id.Testo()}, [&](const crvRigaDb& r) {
                // A component without a quantity counts once.
                double q = r.IsNull(2) ? 1.0 : r.Reale(2);
                kit[r.Intero(0)].push_back({r.Intero(1), q});
                giacenze[r.Intero(1)] = crvGiacenzaMagazzino::Leggi(r, 3);
                return true;
            });
            if (!ok) {
                m_testoErrore = "Errore durante la lettura delle dipendenze magazzino: ";
                return false;
            }
        }
    }

    // Net change of every product touched, in the order first touched.
    std::vector<long long> ordine;
    std::map<long long, double> variazioni;
    std::set<long long> diretti; // moved as a row's own product, not as a component
    // Changes are summed before any update because each new quantity starts from the stock as
    // read; a second update of the same product would overwrite the first. A kit sold twice with 3
    // of a component gives -6, and a direct sale of 1 makes it -7.
    auto Muovi = [&](long long id, double v) {
        auto it = variazioni.find(id);
        if (it == variazioni.end()) {
            ordine.push_back(id);
            variazioni[id] = v;
        } else {
            it->second += v;
        }
    };
    for (size_t i = 0; i < m_movimenti.size(); ++i) {
        if (!prodotti[i].trovato)
            continue;
        auto k = kit.find(prodotti[i].id);
        // A kit's own stock stays as it is and only its components move. One level is followed: a
        // component that is itself a kit is moved as a plain product.
        if (k != kit.end()) {
            for (const Componente& c : k->second)
                Muovi(c.id, m_movimenti[i].quantita * c.quantita);
        } else {
            Muovi(prodotti[i].id, m_movimenti[i].quantita);
            diretti.insert(prodotti[i].id);
        }
    }

    for (long long id : ordine) {
        const crvValore nuova = giacenze[id].Dopo(variazioni[id]);
        // For an existing document, every product touched gets the date when ultimaModifica is
        // set. For a new one, a product reached only as a component gets it only if
        // ultimaModificaComponentiNuovo is set too.
        const bool data = m_politica.ultimaModifica &&
                          (m_politica.ultimaModificaComponentiNuovo || !m_documentoNuovo ||
                           diretti.count(id));
        const char* sql =
            data
                ? "UPDATE magazzino SET quantita_posseduta = ?,ultima_modifica=datetime('now') "
                  "WHERE (magazzino.id = ?);"
                : "UPDATE magazzino SET quantita_posseduta = ? WHERE (magazzino.id = ?);";
        if (!db.Esegui(sql, {nuova, id})) {
            m_testoErrore = "Errore durante l'aggiornamento del magazzino: ";
            // The statement is quoted only for a new document and a product moved directly, and
            // only if the policy asks for it.
            if (m_politica.istruzioneNelTestoNuovo && m_documentoNuovo && diretti.count(id))
                m_testoErrore += wxString(sql) + " - ";
            return false;
        }
    }
    return true;
}
