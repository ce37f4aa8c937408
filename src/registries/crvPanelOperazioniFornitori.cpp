/*
 * Builds the supplier editor with a layout of its own instead of the base's CostruisciModulo. The
 * CAMPI table drives both the column list and the controls, general data on the left and the
 * contact person on the right. Texts are set first, then the controls are created, and Avvia runs
 * once they all exist.
 */
#include "registries/crvPanelOperazioniFornitori.h"
#include "app/crvFramePrincipale.h"
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
struct Voce {
    const char* etichetta;
    const char* colonna;
    // Passed to the field's creator along with its number.
    int lunghezza;
};
// Field n shows column n of the table.
const Voce CAMPI[] = {
    {"Cod. fornitore", "id", 10},
    {"Rag. sociale", "ragione_sociale", 200},
    {"Indirizzo", "indirizzo", 150},
    {"Citta'", "citta", 50},
    {"C.A.P.", "cap", 10},
    {"Prov.", "prov", 10},
    {"P.I.", "pi", 20},
    {"Tel.", "tel", 30},
    {"Fax.", "fax", 30},
    {"E-Mail", "email", 50},
    {"Cod. presso forn.", "cod_presso_fornitore", 15},
    {"Cognome", "pers_rif_cognome", 100},
    {"Nome", "pers_rif_nome", 100},
    {"Interno", "pers_rif_interno", 50},
};
// Index in CAMPI of "Cognome", the first contact field. It is also the row count of the left grid:
// entries 0 to 10 go there, 11 to 13 to the right.
const int PRIMO_RIFERIMENTO = 11;
} // namespace

crvPanelOperazioniFornitori::crvPanelOperazioniFornitori(crvFramePrincipale* frame, int modo,
                                                         crvDatabase* db, long id)
    : crvPanelOperazioniAnagrafica(frame, modo, db, id) {
    Testi testi = TestiAnagrafica("fornitori", "fornitore", "del fornitore");
    for (const Voce& v : CAMPI)
        testi.colonne.push_back(v.colonna);
    // Selected without a field on screen. Added last, it leaves the match between field n and
    // column n intact.
    testi.colonne.push_back("sigla");
    testi.riferimento = "id_fornitore";
    ImpostaTesti(testi);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreaTitolo("Operazioni fornitore", "Nuovo fornitore", "Modifica fornitore",
                          "Visualizza fornitore", "crvPanelOperazioniFornitori"),
               1, wxEXPAND | wxALL, 10);
    // The buttons come first in the tab order.
    wxBoxSizer* pulsanti = CreaPulsanti(14, 15);

    wxFlexGridSizer* dati = new wxFlexGridSizer(PRIMO_RIFERIMENTO, 2, 5, 5);
    dati->AddGrowableCol(1);
    wxFlexGridSizer* persona = new wxFlexGridSizer(3, 2, 5, 5);
    persona->AddGrowableCol(1);
    wxBoxSizer* colonnaPersona = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < static_cast<int>(sizeof CAMPI / sizeof CAMPI[0]); ++i) {
        const Voce& v = CAMPI[i];
        if (i == PRIMO_RIFERIMENTO)
            colonnaPersona->Add(new wxStaticText(this, wxID_ANY, "Persona di riferimento"), 0,
                                wxEXPAND | wxALL, 10);
        wxFlexGridSizer* dove = i < PRIMO_RIFERIMENTO ? dati : persona;
        dove->Add(new wxStaticText(this, wxID_ANY, v.etichetta), 0, wxEXPAND);
        // Field 0 is the id and gets the code control; the others are text fields tied to their
        // column.
        dove->Add(i == 0 ? CreaCampoCodice(this, i, v.lunghezza)
                         : CreaCampoTesto(this, i, v.colonna, v.lunghezza),
                  0, wxEXPAND);
    }
    colonnaPersona->Add(persona, 1, wxEXPAND | wxALL, 10);
    wxBoxSizer* corpo = new wxBoxSizer(wxHORIZONTAL);
    corpo->Add(dati, 1, wxEXPAND | wxALL, 10);
    corpo->Add(colonnaPersona, 1, wxEXPAND | wxALL, 10);
    sizer->Add(corpo, 3, wxEXPAND | wxALL, 10);

    Avvia();
    sizer->Add(pulsanti, 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void crvPanelOperazioniFornitori::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniFornitoriDaFornitori();
}
