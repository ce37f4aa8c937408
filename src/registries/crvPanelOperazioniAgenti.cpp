#include "registries/crvPanelOperazioniAgenti.h"
#include "app/crvFramePrincipale.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>

namespace {
using V = crvPanelOperazioniAnagrafica::VoceModulo;
const auto CODICE = crvPanelOperazioniAnagrafica::CAMPO_CODICE;
const auto TESTO = crvPanelOperazioniAnagrafica::CAMPO_TESTO;
const V CAMPI[] = {
    {"Cod. agente", "id", 0, 10, CODICE},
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
    {"Categoria", "categoria", 12, 10, TESTO},
    {"Percentuale", "percentuale", 13, 10, crvPanelOperazioniAnagrafica::CAMPO_DECIMALE},
    {"Zona ass.", "zona_assegnata", 14, 10, TESTO},
};
const int ID_OK = 15, ID_ANNULLA = 16;
} // namespace

crvPanelOperazioniAgenti::crvPanelOperazioniAgenti(crvFramePrincipale* frame, int modo,
                                                   crvDatabase* db, long id)
    : crvPanelOperazioniAnagrafica(frame, modo, db, id) {
    Testi testi;
    testi.tabella = "agenti";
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
                     "percentuale",
                     "zona_assegnata"};
    testi.riferimento = "id_agente";
    testi.erroreCodice = "Errore durante la ricerca del prossimo codice agente: ";
    testi.erroreLettura = "Errore durante la lettura della tabella agenti: ";
    testi.erroreScrittura = "Errore durante la scrittura dell'agente: ";
    testi.scritturaConStatement = true;
    testi.erroreModifica = "Errore durante la modifica dell'agente: ";
    ImpostaTesti(testi);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreaTitolo("Operazioni agente", "Nuovo agente", "Modifica agente",
                          "Visualizza agente", "crvPanelOperazioniAgenti"),
               1, wxEXPAND | wxALL, 10);

    wxScrolledWindow* area = CreaModulo(CAMPI, sizeof CAMPI / sizeof CAMPI[0]);
    sizer->Add(area, 3, wxEXPAND | wxALL, 10);

    Avvia();
    sizer->Add(CreaPulsanti(ID_OK, ID_ANNULLA), 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void crvPanelOperazioniAgenti::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniAgentiDaAgenti();
}
