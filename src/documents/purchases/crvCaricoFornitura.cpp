/*
 * Averages what a supply paid for its products and moves their stock, with every statement run
 * through the save that is passed in. Prepara has to run first: it reads the stored rows into
 * m_salvate and writes the average costs into the rows, which RigaNuova and RigaModificata later
 * copy into the warehouse. Those two work on one row at a time and read the product again through
 * Trova before each write, so rows of the same product build on one another. A failed read or
 * write comes back as false through each caller.
 */
#include "documents/purchases/crvCaricoFornitura.h"
#include "controls/crvNumeri.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/purchases/crvAritmeticaFornitura.h"
#include "documents/purchases/crvSalvataggioFornitura.h"
#include "warehouse/crvChiaveMagazzino.h"

namespace {
double N(const crvNumero& n) {
    return n.Valore();
}
} // namespace

// Keeps the save by reference, so the save must outlive this object. Nothing is read until
// Prepara.
crvCaricoFornitura::crvCaricoFornitura(crvSalvataggioDocumento& salvataggio,
                                       long long idFornitura, const wxString& idFornitore,
                                       bool nuova)
    : m_salvataggio(salvataggio), m_idFornitura(idFornitura), m_idFornitore(idFornitore),
      m_nuova(nuova) {}

// The return value speaks only of the read; whether the product exists is in p.trovato. Resetting
// p first makes a product without a row come out as not found, with a cost of 0.
bool crvCaricoFornitura::Trova(const Chiave& k, Prodotto& p) {
    p = Prodotto();
    crvIstruzione i{"SELECT magazzino.quantita_posseduta,magazzino.costo_medio FROM magazzino "
                    "WHERE " +
                        crvChiaveMagazzino::Condizione() + ";",
                    crvChiaveMagazzino::Parametri(std::get<0>(k), std::get<1>(k), std::get<2>(k)),
                    "Errore durante la lettura del magazzino: "};
    // With several products of one name the last one read counts, as they are all updated.
    return m_salvataggio.Leggi(i, [&](const crvRigaDb& r) {
        p.trovato = true;
        p.giacenza = crvGiacenzaMagazzino::Leggi(r, 0);
        p.costo = r.Reale(1);
        return true;
    });
}

bool crvCaricoFornitura::Prepara(arrayRigheForniture& righe) {
    std::map<Chiave, std::pair<double, double>> salvato; // quantity, value by product
    // A new supply leaves m_salvate empty, so nothing is taken out of the stock below.
    if (!m_nuova) {
        const crvIstruzione i = crvSalvataggioFornitura::Colonne().Salvate(
            m_idFornitura, "Errore durante la lettura delle righe della fornitura: ");
        bool ok = m_salvataggio.Leggi(i, [&](const crvRigaDb& r) {
            m_salvate[r.Intero(0)] = {Chiave(r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3)),
                                      r.Reale(4), r.Reale(5)};
            return true;
        });
        if (!ok)
            return false;
    }
    // What the stored rows still in the supply brought in; a removed one keeps its
    // stock, held before this supply like any other.
    std::vector<std::pair<crvApportoRiga, std::optional<crvApportoRiga>>> apporti;
    for (const RigaFornitura& r : righe.Righe()) {
        // A row with no id, or with an id the file no longer holds, counts as having brought in
        // nothing before.
        auto s = r.id.empty() ? m_salvate.end() : m_salvate.find(crvNumeri::LeggiIntero(r.id));
        apporti.emplace_back(crvApportoRiga{ChiaveDi(r), N(r.quantita), N(r.prezzo_unitario)},
                             s == m_salvate.end() ? std::optional<crvApportoRiga>() : s->second);
        if (s == m_salvate.end())
            continue;
        // Summed under the product the row was stored with, not the one it names now: a row
        // changed from A to B takes its old quantity out of A, and B's stock before the supply
        // stays whole.
        salvato[s->second.chiave].first += s->second.quantita;
        salvato[s->second.chiave].second += s->second.quantita * s->second.prezzo;
    }
    auto ComeSalvate = [&](const Chiave& k) {
        size_t n = 0;
        for (const auto& s : m_salvate)
            if (s.second.chiave == k)
                ++n;
        return crvAritmeticaFornitura::ComeSalvate(k, apporti, n);
    };
    std::map<Chiave, std::pair<double, double>> fornitura; // every row shown now
    // Unchanged rows count here too, though they get no new cost below. Rows of 10 at 2 and 5 at 5
    // give a quantity of 15 and a value of 45.
    for (const RigaFornitura& r : righe.Righe()) {
        auto& f = fornitura[ChiaveDi(r)];
        f.first += N(r.quantita);
        f.second += N(r.quantita) * N(r.prezzo_unitario);
    }
    // One entry per product, kept even when the cost is absent, so its rows share one result and
    // the warehouse is read once for them.
    std::map<Chiave, std::optional<double>> costi;
    for (size_t i = 0; i < righe.GetCount(); ++i) {
        RigaFornitura& r = righe[i];
        if (!m_nuova && r.stato == RIGA_INVARIATA)
            continue;
        Chiave k = ChiaveDi(r);
        auto c = costi.find(k);
        if (c == costi.end()) {
            Prodotto p;
            if (!Trova(k, p))
                return false;
            // A product with no stored rows gets a pair of zeros here, which takes nothing out.
            auto s = salvato[k];
            // With 15 in stock at 3 and a stored row of 5 at 5, the stock before is 10, worth 45 -
            // 25 = 20, so 2 each. If that row is now 10 at 5, the new cost is (20 + 50) / 20 =
            // 3.5.
            crvProdottoPrima prima =
                crvAritmeticaFornitura::Prima(p.giacenza.Letta(), p.costo, s.first, s.second);
            c = costi.emplace(k, crvAritmeticaFornitura::CostoMedio(prima, fornitura[k].first,
                                                                    fornitura[k].second, p.costo,
                                                                    ComeSalvate(k)))
                    .first;
        }
        // Without a computed cost the row keeps the one it has; only an empty one becomes 0.
        if (c->second)
            r.costo_medio = *c->second;
        else if (r.costo_medio.Vuoto())
            r.costo_medio = 0.0;
    }
    return true;
}

wxString crvCaricoFornitura::TestoAggiornamento(const wxString& sql, bool rigaNuova) const {
    // Each step words its box its own way: the statement after the prefix, joined to
    // SQLite's message or through " -- "; a changed row's statement before it.
    const wxString prefisso = "Errore durante l'aggiornamento del magazzino: ";
    if (!rigaNuova)
        return sql + "\n" + prefisso;
    return m_nuova ? prefisso + sql : prefisso + sql + " -- ";
}

// Writes the stock as a final figure, not as a movement, so the caller must work it out from a
// fresh Trova.
bool crvCaricoFornitura::Aggiorna(const RigaFornitura& r, const crvValore& giacenza,
                                  bool rigaNuova) {
    crvIstruzione i;
    i.sql =
        wxString("UPDATE magazzino SET quantita_posseduta = ?,prezzo_listino = "
                 "?,prezzo_listino2 = ?,prezzo_listino3 = ?,costo_acquisto = ?,costo_medio = "
                 "?,margine = ?,ricarico = ?,a_magazzino = ") +
        (m_nuova ? "'1'" : "1") + ",codice_barre = ?,iva_perc = ?" +
        (rigaNuova ? ",ultima_modifica=datetime('now')" : ",ultima_modifica = datetime('now')") +
        " WHERE " + crvChiaveMagazzino::Condizione() + ";";
    // Bound by position: this order must follow the question marks of the SET list, and the key's
    // values come last because the WHERE does.
    i.parametri = {giacenza,
                   N(r.prezzo_listino),
                   N(r.prezzo_listino2),
                   N(r.prezzo_listino3),
                   N(r.prezzo_unitario),
                   N(r.costo_medio),
                   N(r.margine),
                   N(r.ricarico),
                   r.codice_barre,
                   N(r.iva_perc)};
    for (const crvValore& v : crvChiaveMagazzino::Parametri(r.codice, r.descrizione, r.lotto))
        i.parametri.push_back(v);
    i.testoErrore = TestoAggiornamento(i.sql, rigaNuova);
    return m_salvataggio.Esegui(i);
}

bool crvCaricoFornitura::Inserisci(const RigaFornitura& r, double quantita) {
    crvIstruzione i;
    // No column names are given, so the values depend on the table's column order, the same one
    // CercaProdotto reads by index (average cost 17, margin 25, list price 3 at 33).
    i.sql = "INSERT INTO magazzino VALUES(NULL,?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,0,0,0,0,0,0,0,?,?,"
            "'','',1,datetime('now'),-1,0,?,'','');";
    i.parametri = {crvNumeri::LeggiIntero(m_idFornitore),
                   r.codice_barre,
                   r.codice,
                   r.descrizione,
                   N(r.prezzo_unitario),
                   quantita,
                   r.unita_misura,
                   N(r.peso_lordo),
                   N(r.tara),
                   N(r.peso_netto),
                   static_cast<long>(r.colli.Valore()),
                   N(r.iva_perc),
                   r.lotto,
                   N(r.prezzo_listino),
                   N(r.prezzo_listino2),
                   N(r.costo_medio),
                   N(r.margine),
                   N(r.ricarico),
                   N(r.prezzo_listino3)};
    i.testoErrore = "Errore durante l'aggiunta del prodotto al magazzino: ";
    return m_salvataggio.Esegui(i);
}

// Reading the stock here lets rows add up: with 10 in stock, new rows of 3 and 4 write 13 and then
// 17. A product the first row creates is found, and updated, by the second.
bool crvCaricoFornitura::Carica(const RigaFornitura& r, double movimento, bool rigaNuova) {
    Prodotto p;
    if (!Trova(ChiaveDi(r), p))
        return false;
    return p.trovato ? Aggiorna(r, p.giacenza.Dopo(movimento), rigaNuova) : Inserisci(r, movimento);
}

bool crvCaricoFornitura::Restituisci(const Chiave& k, double quantita) {
    Prodotto p;
    if (!Trova(k, p))
        return false;
    // With no product left to take the quantity back, the save goes on.
    if (!p.trovato)
        return true;
    crvIstruzione i;
    i.sql = "UPDATE magazzino SET quantita_posseduta = ? WHERE " + crvChiaveMagazzino::Condizione() +
            ";";
    // Only the stock moves; the prices and average cost of the product left behind stay as they
    // are.
    i.parametri = {p.giacenza.Dopo(-quantita)};
    for (const crvValore& v :
         crvChiaveMagazzino::Parametri(std::get<0>(k), std::get<1>(k), std::get<2>(k)))
        i.parametri.push_back(v);
    i.testoErrore = TestoAggiornamento(i.sql, false);
    return m_salvataggio.Esegui(i);
}

bool crvCaricoFornitura::RigaNuova(const RigaFornitura& r) {
    return Carica(r, N(r.quantita), true);
}

// For the same product only the difference moves: stored with 5 and now 8 adds 3, now 3 takes away
// 2. The stored quantity comes from m_salvate, as Prepara read it before any write.
bool crvCaricoFornitura::RigaModificata(const RigaFornitura& r) {
    auto s = m_salvate.find(crvNumeri::LeggiIntero(r.id));
    // A row no longer stored loads in full, still as the changed row it is.
    if (s == m_salvate.end())
        return Carica(r, N(r.quantita), false);
    if (s->second.chiave == ChiaveDi(r)) {
        Prodotto p;
        if (!Trova(ChiaveDi(r), p))
            return false;
        // A product deleted since the supply was stored is not made again.
        return !p.trovato ||
               Aggiorna(r, p.giacenza.Dopo(N(r.quantita) - s->second.quantita), false);
    }
    // The row names another product now: the one it named gets its quantity back.
    return Restituisci(s->second.chiave, s->second.quantita) && Carica(r, N(r.quantita), false);
}
