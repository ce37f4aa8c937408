#include "registries/crvImportazioneProvvigioni.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvSqlImporto.h"
#include "db/crvTransazione.h"
#include "documents/crvSalvataggioDocumento.h"
#include <string>

namespace {
// The rows, as reading each invoice and inserting its row would store them: texts as
// the program reads them, the taxable amount read as every stored amount is and taken to
// the cent as the row shows it (an older file may hold 100.045 or "100,05"; NULL as 0),
// and the commission computed from that amount as the grid's recomputation gives it, so
// retyping what a cell shows changes nothing.
const std::string& Fatture() {
    static const std::string testo(
        ("SELECT NULL,data,cliente,'Fattura ' || numero || '/' || anno,totale,0,0,totale,"
         "percentuale," +
         crvSqlImporto::AlCentesimo("totale / 100 * percentuale") +
         ",?1,id FROM "
         "(SELECT crv_testo(fatture.data) AS data,crv_testo(clienti.ragione_sociale) AS cliente,"
         "crv_testo(fatture.numero) AS numero,crv_testo(fatture.anno) AS anno,IFNULL(" +
         crvSqlImporto::AlCentesimo("fatture.totale_ie") + ",0.0) AS totale,IFNULL(" +
         crvSqlImporto::Letto("agenti.percentuale") +
         ",0.0) AS percentuale,fatture.id AS id "
         "FROM clienti,fatture,agenti "
         "WHERE (fatture.id_cliente = clienti.id) AND (fatture.id_agente = agenti.id) AND "
         "(agenti.id = ?1) AND NOT EXISTS (SELECT 1 FROM provvigioni_agenti "
         "WHERE provvigioni_agenti.id_fattura = fatture.id));")
            .utf8_string());
    return testo;
}
const std::string& Inserimento() {
    static const std::string testo = "INSERT INTO provvigioni_agenti " + Fatture();
    return testo;
}
} // namespace

const char* crvImportazioneProvvigioni::Istruzione() {
    return Inserimento().c_str();
}

bool crvImportazioneProvvigioni::Importa(crvDatabase& db, long long idAgente) {
    const crvDatabase::Parametri agente = {idAgente};
    bool ok;
    {
        crvTransazione transazione(db);
        ok = transazione.IsAttiva() && db.Esegui(Inserimento(), agente) && transazione.Conferma();
    }
    if (ok)
        return true;
    // The box tells a failed read from a failed write, so the reading is tried alone.
    const wxString erroreScrittura = db.UltimoErrore();
    const int codiceScrittura = db.UltimoCodice();
    if (!db.Esegui(Fatture(), agente, [](const crvRigaDb&) { return true; }))
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura delle tabelle fatture,clienti,"
                                       "agenti: ",
                                       db.UltimoErrore(), "Errore db");
    else
        // A file held by another program past the busy wait is said in words.
        crvSegnalatoreErrori::Mostra(
            "Errore DB", crvSalvataggioDocumento::TestoOccupato(
                             crvSalvataggioDocumento::Azione::SALVATAGGIO,
                             wxString("Errore durante la scrittura della nuova provvigione: ") +
                                 Inserimento() + "\n",
                             codiceScrittura, erroreScrittura));
    return false;
}
