/*
 * Lists the products whose stock is below its minimum, one query for each load. The constructor
 * sets how the numeric columns are drawn and adds the buttons to the base report panel before it
 * loads; the update button runs the same load again. Printing takes the grid as it stands and does
 * not read the database again.
 */
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvSqlImporto.h"
#include "warehouse/crvPrintoutProdottiDaOrdinare.h"

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelProdottiDaOrdinare, crvPanelResoconto)
    EVT_BUTTON(ID_AGGIORNA, crvPanelProdottiDaOrdinare::OnAggiorna)
    EVT_BUTTON(ID_STAMPA, crvPanelProdottiDaOrdinare::OnStampa)
    EVT_BUTTON(ID_ESCI, crvPanelProdottiDaOrdinare::OnEsci)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelProdottiDaOrdinare::crvPanelProdottiDaOrdinare(crvFramePrincipale* frame,
                                                           crvDatabase* db)
    : crvPanelResoconto(frame, db, 0, "prodotti_da_ordinare",
                        {"Fornitore", "Codice", "Descrizione", "Codice barre", "Q.ta posseduta",
                         "Q.ta minima", "Costo acquisto"}) {
    for (int c : {COL_QUANTITA, COL_MINIMA})
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, crvDisegnoCellaNumerica::QUANTITA);
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), COL_COSTO, 2);
    ImpostaTitolo("Prodotti da ordinare");
    AggiungiPulsante(ID_AGGIORNA, 9);
    AggiungiPulsante(ID_STAMPA, 22);
    AggiungiPulsante(ID_ESCI, 6, 1);
    Aggiorna();
    Completa();
}

// The comparison is strict: a stock of 5 against a minimum of 5 is not listed, a stock of 4 is.
// The join also drops a product whose id_fornitore matches no supplier.
void crvPanelProdottiDaOrdinare::Aggiorna() {
    std::vector<std::vector<wxString>> righe;
    // The stock and its minimum compared as the numbers they show (an older file's
    // "1,5"); a product without either is not listed.
    static const wxString sql =
        "SELECT fornitori.ragione_sociale,magazzino.codice,magazzino.descrizione,"
        "magazzino.codice_barre,magazzino.quantita_posseduta,magazzino.quantita_minima,"
        "magazzino.costo_acquisto FROM magazzino,fornitori WHERE (" +
        crvSqlImporto::Letto("magazzino.quantita_posseduta") + " < " +
        crvSqlImporto::Letto("magazzino.quantita_minima") +
        ") AND (magazzino.id_fornitore = fornitori.id);";
    const bool riuscita = m_db->Esegui(sql, {}, [&](const crvRigaDb& r) {
        std::vector<wxString> riga(COLONNE);
        // Result column c becomes grid column c, so the SELECT list, the COL_ enum and the
        // captions given in the constructor must keep one order. COLONNE closes the enum and is 7,
        // the number of columns selected.
        for (int c = 0; c < COLONNE; ++c)
            riga[c] = r.TestoEsatto(c);
        righe.push_back(std::move(riga));
        return true;
    });
    // The rows are shown before the error box, so a failed read replaces the old list with
    // whatever rows had arrived.
    MostraRighe(righe);
    if (!riuscita)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella magazzino: ",
                                       m_db->UltimoErrore(), "Errore db");
}

void crvPanelProdottiDaOrdinare::StampaLista() {
    crvPrintoutProdottiDaOrdinare printout("Printout Prodotti da Ordinare", this, Griglia());
    crvStampante::Stampa(this, printout);
}

void crvPanelProdottiDaOrdinare::Chiudi() {
    m_framePrincipale->ChiudiPanelProdottiDaOrdinareDaMagazzino();
}
