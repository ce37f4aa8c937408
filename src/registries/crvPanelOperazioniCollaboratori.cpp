#include "registries/crvPanelOperazioniCollaboratori.h"
#include "app/crvFramePrincipale.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>

namespace {
using V = crvPanelOperazioniAnagrafica::VoceModulo;
const auto TESTO = crvPanelOperazioniAnagrafica::CAMPO_TESTO;
const V CAMPI[] = {
    {"Cod. collaboratore", "id", 0, 10, crvPanelOperazioniAnagrafica::CAMPO_CODICE},
    {"Rag. sociale", "ragione_sociale", 1, 200, TESTO},
    {"Indirizzo", "indirizzo", 2, 150, TESTO},
    {"Citta'", "citta", 3, 50, TESTO},
    {"C.A.P.", "cap", 4, 10, TESTO},
    {"Prov.", "prov", 5, 10, TESTO},
    {"C.F.", "cf", 6, 20, TESTO},
    {"P.I.", "pi", 7, 20, TESTO},
    {"Fax", "fax", 8, 30, TESTO},
    {"Tel.", "tel", 9, 30, TESTO},
    {"Cell.", "cell", 10, 30, TESTO},
    {"E-Mail", "email", 11, 50, TESTO},
    {"Categoria", "categoria", 17, 10, TESTO},
};
const int ID_OK = 18, ID_ANNULLA = 19;
} // namespace

crvPanelOperazioniCollaboratori::crvPanelOperazioniCollaboratori(crvFramePrincipale* frame,
                                                                 int modo, crvDatabase* db, long id)
    : crvPanelOperazioniAnagrafica(frame, modo, db, id) {
    Testi testi;
    testi.tabella = "collaboratori";
    testi.colonne = {"id",
                     "ragione_sociale",
                     "indirizzo",
                     "citta",
                     "cap",
                     "prov",
                     "cf",
                     "pi",
                     "fax",
                     "tel",
                     "cell",
                     "email",
                     "campo_aggiuntivo_testo1",
                     "campo_aggiuntivo_testo2",
                     "campo_aggiuntivo_testo3",
                     "campo_aggiuntivo_testo4",
                     "categoria",
                     "campo_aggiuntivo_data1"};
    testi.erroreCodice = "Errore durante la ricerca del prossimo codice collaboratore: ";
    testi.erroreLettura = "Errore durante la lettura della tabella collaboratori: ";
    testi.erroreScrittura = "Errore durante la scrittura del collaboratore: ";
    testi.scritturaConStatement = true;
    testi.erroreModifica = "Errore durante la modifica del collaboratore: ";
    ImpostaTesti(testi);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreaTitolo("Operazioni collaboratore", "Nuovo collaboratore",
                          "Modifica collaboratore", "Visualizza collaboratore",
                          "crvPanelOperazioniCollaboraore"),
               1, wxEXPAND | wxALL, 10);
    sizer->Add(CreaModulo(CAMPI, sizeof CAMPI / sizeof CAMPI[0]), 3, wxEXPAND | wxALL, 10);
    Avvia();
    sizer->Add(CreaPulsanti(ID_OK, ID_ANNULLA), 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void crvPanelOperazioniCollaboratori::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniCollaboratoriDaCollaboratori();
}
