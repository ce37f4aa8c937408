/*
 * Lists the serial ranges of one product and lets the user add, change and delete them. Each write
 * goes through one helper with its own transaction, and the list is then read again, so the grid
 * follows the database even after a failed write. The panel keeps no record id: a change or a
 * deletion finds its record by the product id and the two serials shown in the row.
 */
#include "warehouse/crvPanelSerialiMagazzino.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "warehouse/crvDialogSeriali.h"
#include "warehouse/crvScritturaMagazzino.h"
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const char* const CHIAVE_GRIGLIA = "seriali_magazzino";
using Azione = crvSalvataggioDocumento::Azione;

// One write in its own transaction; the box is shown when it fails (a file held by
// another program in words).
void Scrivi(crvDatabase& db, Azione azione, const wxString& sql,
            const crvDatabase::Parametri& parametri, const wxString& errore) {
    crvScritturaMagazzino scrittura(db, azione);
    // The && runs the commit only after the step has succeeded. The result is not passed on,
    // because the callers reload the list either way.
    scrittura.Passo(sql, parametri, errore) && scrittura.Conferma();
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelSerialiMagazzino, wxPanel)
    EVT_BUTTON(ID_NUOVO, crvPanelSerialiMagazzino::NuovoSeriale)
    EVT_BUTTON(ID_MODIFICA, crvPanelSerialiMagazzino::ModificaSeriale)
    EVT_BUTTON(ID_ELIMINA, crvPanelSerialiMagazzino::EliminaSeriale)
    EVT_BUTTON(ID_AGGIORNA, crvPanelSerialiMagazzino::OnAggiorna)
    EVT_BUTTON(ID_ESCI, crvPanelSerialiMagazzino::Chiudi)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelSerialiMagazzino::crvPanelSerialiMagazzino(crvFramePrincipale* frame, crvDatabase* db,
                                                       const wxString& idProdotto)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_framePrincipale(frame), m_db(db), m_idProdotto(idProdotto) {
    SetBackgroundColour(crvColoreSfondo());
    m_griglia = crvNuovaGrigliaSelezione(this, {"Primo seriale", "Ultimo seriale"});
    crvLarghezzeColonne::Applica(*m_griglia, CHIAVE_GRIGLIA);

    wxStaticText* titolo = crvNuovoTitolo(this, "Seriali");
    wxScrolledWindow* colonna = crvNuovaColonnaLaterale(this);
    wxBoxSizer* sizerColonna = new wxBoxSizer(wxVERTICAL);
    const struct {
        int id, tipo;
    } pulsanti[] = {
        {ID_AGGIORNA, 9}, {ID_NUOVO, 10}, {ID_MODIFICA, 11}, {ID_ELIMINA, 12}, {ID_ESCI, 6}};
    // The change and delete buttons are remembered as they are created, so that Aggiorna can
    // enable them only when there are rows.
    for (auto& p : pulsanti) {
        wxWindow* b = CreaPulsanteImmagine(colonna, p.id, p.tipo);
        sizerColonna->Add(b, 0, wxEXPAND | wxALL, 10);
        if (p.id == ID_MODIFICA)
            m_pulsanteModifica = b;
        if (p.id == ID_ELIMINA)
            m_pulsanteElimina = b;
    }
    crvCompletaColonnaLaterale(colonna, sizerColonna);

    wxBoxSizer* principale = crvDisposizioneTitoloGriglia(titolo, m_griglia, colonna);
    // The first load must follow the loop above, since it uses both remembered buttons.
    Aggiorna();
    SetSizer(principale);
}

crvPanelSerialiMagazzino::~crvPanelSerialiMagazzino() {
    crvLarghezzeColonne::Salva(*m_griglia, CHIAVE_GRIGLIA);
}

// Empties the grid and fills it again from the database, then sets m_ultimaRiga and the two
// buttons to match. The rows are collected first, so the grid grows once by their number.
void crvPanelSerialiMagazzino::Aggiorna() {
    m_griglia->BeginBatch();
    if (m_griglia->GetNumberRows() > 0)
        m_griglia->DeleteRows(0, m_griglia->GetNumberRows());
    m_ultimaRiga = -1;
    std::vector<std::pair<wxString, wxString>> righe;
    const bool riuscita =
        m_db->Esegui("SELECT * FROM dettagli_magazzino WHERE (dettagli_magazzino.id_prodotto = ?) "
                     "ORDER BY seriale_inizio",
                     {crvNumeri::LeggiIntero(m_idProdotto)}, [&](const crvRigaDb& r) {
                         // Column 0 is the product id, as the insert in NuovoSeriale shows, so the
                         // serials are columns 1 and 2. Their text must reach the grid unchanged,
                         // because ModificaSeriale and EliminaSeriale search for it.
                         righe.emplace_back(r.TestoEsatto(1), r.TestoEsatto(2));
                         return true;
                     });
    if (!righe.empty())
        m_griglia->AppendRows(int(righe.size()));
    for (const auto& riga : righe) {
        // Counted up before use: from -1 the first range goes to row 0, and after two ranges the
        // value is 1, the last filled row.
        ++m_ultimaRiga;
        m_griglia->SetCellValue(m_ultimaRiga, 0, riga.first);
        m_griglia->SetCellValue(m_ultimaRiga, 1, riga.second);
    }
    m_griglia->EndBatch();
    if (!riuscita)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella dettagli_magazzino: ", m_db->UltimoErrore());
    m_pulsanteModifica->Enable(m_ultimaRiga != -1);
    m_pulsanteElimina->Enable(m_ultimaRiga != -1);
}

void crvPanelSerialiMagazzino::NuovoSeriale(wxCommandEvent&) {
    // The dialog lives on the heap and is released with Destroy, so its serials have to be read
    // before that call. Whether to write is decided by IsConfermato, not by the result of
    // ShowModal.
    crvDialogSeriali* dialogo = new crvDialogSeriali(m_framePrincipale, "", "");
    dialogo->ShowModal();
    if (dialogo->IsConfermato())
        Scrivi(*m_db, Azione::SALVATAGGIO, "INSERT INTO dettagli_magazzino VALUES (?,?,?);",
               {crvNumeri::LeggiIntero(m_idProdotto), dialogo->GetPrimoSeriale(),
                dialogo->GetUltimoSeriale()},
               "Errore durante il salvataggio dei seriali: ");
    dialogo->Destroy();
    // Runs after a cancelled dialog too, which also brings in changes made elsewhere.
    Aggiorna();
}

void crvPanelSerialiMagazzino::ModificaSeriale(wxCommandEvent&) {
    const int riga = m_griglia->GetGridCursorRow();
    // The cursor row is negative when the grid has no current cell, so both ends are checked
    // before the row is read.
    if (riga < 0 || riga > m_ultimaRiga)
        return;
    // The old serials are kept because they are the key of the update. Changing 100-199 to 100-149
    // sets the end to 149 where the product matches, the start is 100 and the end is 199. Records
    // of the product with the same pair are all changed together.
    const wxString primo = m_griglia->GetCellValue(riga, 0);
    const wxString ultimo = m_griglia->GetCellValue(riga, 1);
    crvDialogSeriali* dialogo = new crvDialogSeriali(m_framePrincipale, primo, ultimo);
    dialogo->ShowModal();
    if (dialogo->IsConfermato())
        Scrivi(*m_db, Azione::SALVATAGGIO,
               "UPDATE dettagli_magazzino SET seriale_inizio = ?, seriale_fine = ? WHERE "
               "(dettagli_magazzino.id_prodotto = ?) AND (dettagli_magazzino.seriale_inizio = ?) "
               "AND (dettagli_magazzino.seriale_fine = ?);",
               {dialogo->GetPrimoSeriale(), dialogo->GetUltimoSeriale(),
                crvNumeri::LeggiIntero(m_idProdotto), primo, ultimo},
               "Errore durante l'aggiornamento dei seriali: ");
    dialogo->Destroy();
    Aggiorna();
}

void crvPanelSerialiMagazzino::EliminaSeriale(wxCommandEvent&) {
    const int riga = m_griglia->GetGridCursorRow();
    if (riga < 0 || riga > m_ultimaRiga)
        return;
    // Nothing is written unless the question is answered yes. The record is found by the same
    // three values as in ModificaSeriale, read from the grid before the reload replaces its rows.
    if (crvDomandaSiNo::Si("Sicuro di voler elminare i seriali selezionati?",
                           "Conferma eliminazione"))
        Scrivi(*m_db, Azione::ELIMINAZIONE,
               "DELETE FROM dettagli_magazzino WHERE (dettagli_magazzino.id_prodotto = ?) AND "
               "(dettagli_magazzino.seriale_inizio = ?) AND (dettagli_magazzino.seriale_fine = ?);",
               {crvNumeri::LeggiIntero(m_idProdotto), m_griglia->GetCellValue(riga, 0),
                m_griglia->GetCellValue(riga, 1)},
               "Errore durante l'eliminazione del seriale: ");
    Aggiorna();
}

// Closing is left to the main frame; the column widths are saved later, by the destructor.
void crvPanelSerialiMagazzino::Chiudi(wxCommandEvent&) {
    m_framePrincipale->ChiudiPanelSerialiMagazzinoDaMagazzino();
}
