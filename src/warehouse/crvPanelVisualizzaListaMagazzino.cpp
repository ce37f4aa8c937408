/*
 * Shows the stock of one supplier at a time, with a value for each product and two totals at the
 * side. The constructor reads the supplier ids and the whole list's total once; Aggiorna then
 * reloads just the products and total of the supplier at m_indiceFornitore. The previous and next
 * buttons move that index within m_idFornitori and call Aggiorna. Both totals add the same
 * Valore() expression through CostoMostrato, so they round alike.
 */
#include "warehouse/crvPanelVisualizzaListaMagazzino.h"
#include "app/crvFramePrincipale.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvSqlImporto.h"
#include <wx/stattext.h>

namespace {
const char* const ERRORE = "Errore durante la lettura della tabella magazzino: ";

// A product's stock value as its "Costo totale" cell shows it, to the cent: the totals
// add these, so a supplier's total is the sum of its rows and the whole list's agrees
// with the suppliers' totals.
double CostoMostrato(const wxString& testo) {
    // Two products worth 1.004 each count as 1.00 + 1.00 = 2.00, as their cells show, and not as
    // 2.008 rounded to 2.01.
    return ImportoAlCentesimo(testo);
}

// The stock's purchase value, its stored numbers read as the program reads them.
wxString Valore() {
    // The product carries no brackets of its own: it serves as a whole column of a SELECT and
    // would need them inside a larger expression.
    return crvSqlImporto::Letto("magazzino.quantita_posseduta") + " * " +
           crvSqlImporto::Letto("magazzino.costo_acquisto");
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelVisualizzaListaMagazzino, crvPanelResoconto)
    EVT_BUTTON(ID_AGGIORNA, crvPanelVisualizzaListaMagazzino::OnAggiorna)
    EVT_BUTTON(ID_STAMPA, crvPanelVisualizzaListaMagazzino::OnStampa)
    EVT_BUTTON(ID_PRECEDENTE, crvPanelVisualizzaListaMagazzino::FornitorePrecedente)
    EVT_BUTTON(ID_SUCCESSIVO, crvPanelVisualizzaListaMagazzino::FornitoreSuccessivo)
    EVT_BUTTON(ID_ESCI, crvPanelVisualizzaListaMagazzino::Chiudi)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelVisualizzaListaMagazzino::crvPanelVisualizzaListaMagazzino(crvFramePrincipale* frame,
                                                                       crvDatabase* db)
    // The width of "Costo totale" is never kept.
    : crvPanelResoconto(frame, db, 0, "visualizza_lista_magazzino",
                        {"Fornitore", "Codice", "Descrizione", "Codice barre", "Q.ta posseduta",
                         "Q.ta minima", "Costo acquisto", "Costo totale"},
                        COL_COSTO_TOTALE) {
    for (int c : {COL_QUANTITA, COL_MINIMA})
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, crvDisegnoCellaNumerica::QUANTITA);
    for (int c : {COL_COSTO, COL_COSTO_TOTALE})
        crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), c, 2);
    ImpostaTitolo("Visualizza lista magazzino");
    AggiungiPulsante(ID_AGGIORNA, 9);
    AggiungiPulsante(ID_STAMPA, 22);
    AggiungiPulsante(ID_PRECEDENTE, 47, 1);
    AggiungiPulsante(ID_SUCCESSIVO, 48, 1);
    AggiungiPulsante(ID_ESCI, 6, 1);
    // The supplier's label must exist before the call to Aggiorna below, which writes into it.
    m_testoTotaleFornitore = AggiungiTestoLaterale("Totale fornitore: 0,00");
    m_testoTotaleLista = AggiungiTestoLaterale("Totale lista: 0,00");

    // The join leaves out suppliers without products, and DISTINCT gives one entry for each
    // supplier however many products it has. The order by name is the order in which the buttons
    // step through them.
    if (!m_db->Esegui("SELECT DISTINCT magazzino.id_fornitore,fornitori.ragione_sociale FROM "
                      "magazzino,fornitori WHERE (magazzino.id_fornitore = fornitori.id) ORDER BY "
                      "fornitori.ragione_sociale;",
                      {}, [this](const crvRigaDb& r) {
                          m_idFornitori.Add(r.TestoEsatto(0));
                          return true;
                      }))
        crvSegnalatoreErrori::ErroreDb(ERRORE, m_db->UltimoErrore(), "Errore db");
    m_indiceFornitore = 0;
    Aggiorna();

    // Computed only here, so the refresh button does not change it. The rows are added one by one
    // and not with SUM in SQL, because each value has to be rounded before it is added.
    m_totaleLista = 0;
    if (!m_db->Esegui("SELECT " + Valore() + " FROM magazzino;", {}, [this](const crvRigaDb& r) {
            m_totaleLista += CostoMostrato(r.TestoEsatto(0));
            return true;
        }))
        crvSegnalatoreErrori::ErroreDb(ERRORE, m_db->UltimoErrore(), "Errore db");
    crvTestoEtichetta::Imposta(m_testoTotaleLista,
                               "Totale lista: " + crvNumeri::FormattaG(m_totaleLista));
    Completa();
}

// Reads the rows into memory and hands them to the grid together. With no suppliers the query is
// skipped, riuscita stays true, and the result is an empty grid with a total of zero and no error.
// If the read fails midway, the rows already read are shown and the total covers just those.
void crvPanelVisualizzaListaMagazzino::Aggiorna() {
    m_totaleFornitore = 0;
    std::vector<std::vector<wxString>> righe;
    bool riuscita = true;
    // With no supplier there is nothing to show.
    if (m_indiceFornitore < int(m_idFornitori.size()))
        riuscita = m_db->Esegui(
            "SELECT fornitori.ragione_sociale,magazzino.codice,magazzino.descrizione,"
            "magazzino.codice_barre,magazzino.quantita_posseduta,magazzino.quantita_minima,"
            "magazzino.costo_acquisto," +
                Valore() +
                " FROM magazzino,fornitori WHERE (magazzino.id_fornitore = fornitori.id) AND "
                "(magazzino.id_fornitore = ?);",
            {m_idFornitori[m_indiceFornitore]}, [&](const crvRigaDb& r) {
                // Cells are copied by position, so the SELECT must keep the order of the COL_
                // values; Valore() comes last, as COL_COSTO_TOTALE, 7.
                std::vector<wxString> riga(COLONNE);
                for (int c = 0; c < COLONNE; ++c)
                    riga[c] = r.TestoEsatto(c);
                // Has to come before the move below, which leaves riga without its texts.
                m_totaleFornitore += CostoMostrato(riga[COL_COSTO_TOTALE]);
                righe.push_back(std::move(riga));
                return true;
            });
    MostraRighe(righe);
    if (!riuscita)
        crvSegnalatoreErrori::ErroreDb(ERRORE, m_db->UltimoErrore(), "Errore db");
    crvTestoEtichetta::Imposta(m_testoTotaleFornitore, "Totale fornitore: " +
                                     crvNumeri::FormattaG(m_totaleFornitore));
}

wxString crvPanelVisualizzaListaMagazzino::TestoTotaleFornitore() const {
    return m_testoTotaleFornitore->GetLabel();
}

wxString crvPanelVisualizzaListaMagazzino::TestoTotaleLista() const {
    return m_testoTotaleLista->GetLabel();
}

// At the first supplier the index stays at 0, and the press still reloads the products.
void crvPanelVisualizzaListaMagazzino::FornitorePrecedente(wxCommandEvent&) {
    if (m_indiceFornitore > 0)
        --m_indiceFornitore;
    Aggiorna();
}

void crvPanelVisualizzaListaMagazzino::FornitoreSuccessivo(wxCommandEvent&) {
    // The size is turned into an int before 1 is taken off: with no suppliers the limit is -1 and
    // the index stays at 0, whereas an unsigned size would wrap round to a huge number.
    if (m_indiceFornitore < int(m_idFornitori.size()) - 1)
        ++m_indiceFornitore;
    Aggiorna();
}

// Leaves the closing to the main frame.
void crvPanelVisualizzaListaMagazzino::Chiudi(wxCommandEvent&) {
    m_framePrincipale->ChiudiPanelVisualizzaListaMagazzinoDaMagazzino();
}
