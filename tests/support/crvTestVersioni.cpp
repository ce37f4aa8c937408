/*
 * Runs the program's chain of upgrade steps on a test database up to a chosen version, and builds
 * the closing text of an upgrade from the chain's last step.
 */
#include "support/crvTestVersioni.h"
#include "db/crvDatabase.h"
#include "db/crvPassoAggiornamento.h"
#include "db/crvTransazione.h"

bool crvTest::PortaAllaVersione(crvDatabase& db, const wxString& versione, wxString& errore) {
    for (const auto& passo : crvCatenaAggiornamenti()) {
        // The target is compared with a step's source before that step runs. With steps A->B and
        // B->C, asking for B runs the first step only; C is the source of no step, so both run and
        // the result is false.
        if (passo.da == versione)
            return true;
        crvTransazione transazione(db);
        for (const auto& riga : passo.righe)
            for (const auto& istruzione : riga.istruzioni) {
                wxString testo;
                if (!crvEseguiIstruzione(db, istruzione, testo)) {
                    errore = testo + db.UltimoErrore();
                    return false;
                }
            }
        // The version is written before Conferma, so it belongs to the same transaction as the
        // step's changes.
        if (!db.Esegui("UPDATE parametri_generali SET versione=?", {passo.a}) ||
            !transazione.Conferma()) {
            errore = db.UltimoErrore();
            return false;
        }
    }
    errore = "no step from " + versione;
    return false;
}

wxString crvTest::TestoUltimoPasso() {
    const crvPassoAggiornamento& ultimo = crvCatenaAggiornamenti().back();
    return ultimo.da + "->" + ultimo.a + " Aggiornamento completato";
}
