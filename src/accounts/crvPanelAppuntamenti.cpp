/*
 * Reads the collaborators, gives each a column in a selection grid, and sets a calendar and four
 * buttons beside it. The constructor does all of this in one pass, and the names have to be read
 * before the grid can be built from them. Column widths are applied when the panel is built and
 * saved when it is destroyed, under one shared key. Of the buttons, one opens the appointment
 * dialog and another asks the frame to close the panel.
 */
#include "accounts/crvPanelAppuntamenti.h"
#include "accounts/crvDialogAppuntamento.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/calctrl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// Applying and saving the widths must use the same key, or the saved widths would not be found
// again.
const char* const CHIAVE_GRIGLIA = "appuntamenti";
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelAppuntamenti, wxPanel)
    EVT_BUTTON(ID_NUOVO, crvPanelAppuntamenti::NuovoAppuntamento)
    EVT_BUTTON(ID_MODIFICA, crvPanelAppuntamenti::ModificaAppuntamento)
    EVT_BUTTON(ID_ELIMINA, crvPanelAppuntamenti::EliminaAppuntamento)
    EVT_BUTTON(ID_ESCI, crvPanelAppuntamenti::Chiudi)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelAppuntamenti::crvPanelAppuntamenti(crvFramePrincipale* frame, crvDatabase* db)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_framePrincipale(frame), m_db(db) {
    // Each record adds to both arrays, keeping ids and names at matching positions. After a failed
    // query the error is reported and construction goes on with whatever was read, possibly no
    // columns at all.
    if (!m_db->Esegui("SELECT id,ragione_sociale FROM collaboratori ORDER BY id;", {},
                      [this](const crvRigaDb& r) {
                          m_idCollaboratori.Add(r.TestoEsatto(0));
                          m_nomiCollaboratori.Add(r.TestoEsatto(1));
                          return true;
                      }))
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura dei collaboratori: ", m_db->UltimoErrore(), "Errore db");
    SetBackgroundColour(crvColoreSfondo());

    m_griglia = crvNuovaGrigliaSelezione(
        this, std::vector<wxString>(m_nomiCollaboratori.begin(), m_nomiCollaboratori.end()));
    crvLarghezzeColonne::Applica(*m_griglia, CHIAVE_GRIGLIA);

    wxStaticText* titolo = crvNuovoTitolo(this, "Appuntamenti");
    wxScrolledWindow* laterale = crvNuovaColonnaLaterale(this);
    m_calendario = new wxCalendarCtrl(laterale, ID_CALENDARIO, wxDateTime::Today(),
                                      wxDefaultPosition, wxDefaultSize, wxCAL_SHOW_HOLIDAYS);
    wxBoxSizer* sizerLaterale = new wxBoxSizer(wxVERTICAL);
    sizerLaterale->Add(m_calendario, 0, wxALL | wxEXPAND, 10);
    const struct {
        int id, tipo;
    } pulsanti[] = {{ID_NUOVO, 10}, {ID_MODIFICA, 11}, {ID_ELIMINA, 12}, {ID_ESCI, 6}};
    // The buttons are children of the side column, yet their clicks reach this panel's event table
    // because command events travel up through the parents.
    for (auto& p : pulsanti)
        sizerLaterale->Add(CreaPulsanteImmagine(laterale, p.id, p.tipo), 0, wxALL | wxEXPAND, 10);
    crvCompletaColonnaLaterale(laterale, sizerLaterale);

    wxBoxSizer* principale = crvDisposizioneTitoloGriglia(titolo, m_griglia, laterale);
    SetSizer(principale);
}

// The destructor's body runs before the base class destroys the child windows, so the grid can
// still be read here.
crvPanelAppuntamenti::~crvPanelAppuntamenti() {
    crvLarghezzeColonne::Salva(*m_griglia, CHIAVE_GRIGLIA);
}

void crvPanelAppuntamenti::NuovoAppuntamento(wxCommandEvent&) {
    wxArrayString nomi = m_nomiCollaboratori, id = m_idCollaboratori;
    // The dialog is created on the heap without a parent, so nothing else would free it: Destroy
    // has to follow once ShowModal returns.
    crvDialogAppuntamento* dialogo = new crvDialogAppuntamento(nullptr, nomi, id);
    dialogo->ShowModal();
    dialogo->Destroy();
}

void crvPanelAppuntamenti::Chiudi(wxCommandEvent&) {
    m_framePrincipale->ChiudiPanelAppuntamentiDaPrincipale();
}
