#include "documents/crvInfoPrezzi.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvRigaDb.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvListaJson.h"
#include <map>
#include <optional>
#include <string>

namespace {
// Appends the text as UTF-8; plain ASCII, the common case, without the encoder.
void AggiungiUtf8(std::string& k, const wxString& testo) {
    const size_t inizio = k.size();
    for (wxUniChar c : testo) {
        if (c.GetValue() >= 0x80) {
            k.resize(inizio);
            const wxScopedCharBuffer b = testo.utf8_str();
            k.append(b.data(), b.length());
            return;
        }
        k += static_cast<char>(c.GetValue());
    }
}

// The same for a column as stored: its bytes are UTF-8 already when they are ASCII.
void AggiungiColonna(std::string& k, const crvRigaDb& r, int colonna) {
    int n = 0;
    const char* b = r.ByteEsatti(colonna, n);
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(b[i]) >= 0x80)
            return AggiungiUtf8(k, r.TestoEsatto(colonna));
    k.append(b, size_t(n));
}
} // namespace

std::string crvInfoPrezzi::Chiave::Testo(const wxString& codice, const wxString& descrizione) {
    std::string k;
    k.reserve(codice.length() + descrizione.length() + 1);
    AggiungiUtf8(k, codice);
    k += '\x1f';
    AggiungiUtf8(k, descrizione);
    return k;
}

crvInfoPrezzi::crvInfoPrezzi(const wxString& tabellaDocumenti, const wxString& tabellaRighe,
                             const wxString& colonnaDocumento)
    : m_documenti(tabellaDocumenti), m_righe(tabellaRighe), m_colonna(colonnaDocumento) {}

std::vector<crvInfoPrezzi::Prezzi> crvInfoPrezzi::Leggi(crvDatabase& db, const wxString& idCliente,
                                                        const std::vector<Chiave>& chiavi) const {
    std::vector<Prezzi> risultato(chiavi.size(), Prezzi());
    if (chiavi.empty())
        return risultato;

    // Rows that name the same product share one lookup; the list holds each product
    // once, at the position its entry in `indici` has.
    std::map<std::string, size_t> posizione;
    std::vector<std::vector<size_t>> indici;
    crvListaJson lista, codici;
    codici.Inizia();
    for (size_t i = 0; i < chiavi.size(); ++i) {
        auto nuova = posizione.emplace(Chiave::Testo(chiavi[i].codice, chiavi[i].descrizione),
                                       indici.size());
        if (nuova.second) {
            indici.emplace_back();
            lista.Inizia();
            lista.Aggiungi(chiavi[i].codice);
            lista.Aggiungi(chiavi[i].descrizione);
            lista.Chiudi();
            codici.Aggiungi(chiavi[i].codice);
        }
        indici[nuova.first->second].push_back(i);
    }
    codici.Chiudi();
    const std::string prodotti = lista.Testo();

    // Last prices: the customer's rows of these products, oldest first, so the last
    // one read (latest date, then latest row) is the one kept. A document without a
    // date has none to be the latest by. The database keeps to rows with the listed
    // codes, so a long history is not read out row by row; the description is matched
    // here.
    wxString sqlUltimo = "SELECT r.codice,r.descrizione,r.prezzo_unitario FROM " + m_documenti +
                         " AS d JOIN " + m_righe + " AS r ON r." + m_colonna +
                         " = d.id WHERE d.id_cliente = ? AND d.data IS NOT NULL AND r.codice IN "
                         "(SELECT value FROM json_each(?,'$[0]')) ORDER BY d.data,r.id";
    bool ok = db.Esegui(
        sqlUltimo, {crvNumeri::LeggiIntero(idCliente), codici.Testo()}, [&](const crvRigaDb& r) {
            std::string k;
            AggiungiColonna(k, r, 0);
            k += '\x1f';
            AggiungiColonna(k, r, 1);
            auto it = posizione.find(k);
            if (it != posizione.end()) {
                const crvNumero prezzo = r.Importo(2);
                for (size_t i : indici[it->second])
                    risultato[i].ultimo = prezzo;
            }
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la l'aggiornamento ultimo prezzo (" +
                                           sqlUltimo + "): ",
                                       db.UltimoErrore(), "Errore db");

    wxString sqlListino =
        "SELECT j.key,m.prezzo_listino,m.prezzo_listino2,m.costo_acquisto,m.costo_medio FROM "
        "json_each(?) AS j CROSS JOIN magazzino AS m WHERE m.codice = json_extract(j.value,'$[0]') "
        "AND m.descrizione = json_extract(j.value,'$[1]') ORDER BY j.key,m.id";
    ok = db.Esegui(sqlListino, {prodotti}, [&](const crvRigaDb& r) {
        size_t k = static_cast<size_t>(r.Intero(0));
        if (k < indici.size()) {
            const crvNumero listino = r.Importo(1), listino2 = r.Importo(2),
                            acquisto = r.Importo(3), medio = r.Importo(4);
            for (size_t i : indici[k]) {
                risultato[i].listino = listino;
                risultato[i].listino2 = listino2;
                risultato[i].acquisto = acquisto;
                risultato[i].medio = medio;
            }
        }
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante l'aggiornamento del prezzo listino (" +
                                           sqlListino + "): ",
                                       db.UltimoErrore(), "Errore db");
    return risultato;
}
