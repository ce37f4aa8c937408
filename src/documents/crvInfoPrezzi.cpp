#include "documents/crvInfoPrezzi.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvListaJson.h"
#include <map>
#include <string>

crvInfoPrezzi::crvInfoPrezzi(const wxString& tabellaDocumenti, const wxString& tabellaRighe,
                             const wxString& colonnaDocumento)
    : m_documenti(tabellaDocumenti), m_righe(tabellaRighe), m_colonna(colonnaDocumento) {}

std::vector<crvInfoPrezzi::Prezzi> crvInfoPrezzi::Leggi(crvDatabase& db, const wxString& idCliente,
                                                        const std::vector<Chiave>& chiavi) const {
    std::vector<Prezzi> risultato(chiavi.size());
    if (chiavi.empty())
        return risultato;

    // Rows that name the same product share one lookup.
    std::map<std::string, std::vector<size_t>> perChiave;
    for (size_t i = 0; i < chiavi.size(); ++i)
        perChiave[std::string(chiavi[i].codice.utf8_str().data()) + '\x1f' +
                  chiavi[i].descrizione.utf8_str().data()]
            .push_back(i);

    // Last prices: the customer's rows of these products, oldest first, so the last
    // one read (latest date, then latest row) is the one kept.
    wxString sqlUltimo = "SELECT r.codice,r.descrizione,coalesce(r.prezzo_unitario,'') FROM " +
                         m_documenti + " AS d JOIN " + m_righe + " AS r ON r." + m_colonna +
                         " = d.id WHERE d.id_cliente = ? ORDER BY d.data,r.id";
    bool ok = db.Esegui(sqlUltimo, {crvNumeri::LeggiIntero(idCliente)}, [&](const crvRigaDb& r) {
        std::string k =
            std::string(r.Testo(0).utf8_str().data()) + '\x1f' + r.Testo(1).utf8_str().data();
        auto it = perChiave.find(k);
        if (it != perChiave.end()) {
            wxString prezzo = r.Testo(2);
            for (size_t i : it->second)
                risultato[i].ultimo = prezzo;
        }
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la l'aggiornamento ultimo prezzo (" +
                                           sqlUltimo + "): ",
                                       db.UltimoErrore(), "Errore db");

    crvListaJson lista;
    std::vector<const std::vector<size_t>*> indici;
    for (const auto& voce : perChiave) {
        const Chiave& c = chiavi[voce.second.front()];
        lista.Inizia();
        lista.Aggiungi(c.codice);
        lista.Aggiungi(c.descrizione);
        lista.Chiudi();
        indici.push_back(&voce.second);
    }
    wxString sqlListino =
        "SELECT j.key,m.prezzo_listino,m.prezzo_listino2,m.costo_acquisto,m.costo_medio FROM "
        "json_each(?) AS j CROSS JOIN magazzino AS m WHERE m.codice = json_extract(j.value,'$[0]') "
        "AND m.descrizione = json_extract(j.value,'$[1]') ORDER BY j.key,m.id";
    ok = db.Esegui(sqlListino, {lista.Testo()}, [&](const crvRigaDb& r) {
        size_t k = static_cast<size_t>(r.Intero(0));
        if (k < indici.size())
            for (size_t i : *indici[k]) {
                risultato[i].listino = r.Testo(1);
                risultato[i].listino2 = r.Testo(2);
                risultato[i].acquisto = r.Testo(3);
                risultato[i].medio = r.Testo(4);
            }
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante l'aggiornamento del prezzo listino (" +
                                           sqlListino + "): ",
                                       db.UltimoErrore(), "Errore db");
    return risultato;
}
