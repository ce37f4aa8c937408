#include "registries/crvPanelOperazioniClienti.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
struct Voce {
    int id;
    const char* etichetta;
    const char* colonna;
    int lunghezza;
};
// Fields in screen order; the code comes first.
const Voce CAMPI[] = {
    {0, "Cod. cliente", "id", 10},
    {1, "Rag. sociale", "ragione_sociale", 200},
    {2, "Indirizzo", "indirizzo", 150},
    {3, "Citta'", "citta", 50},
    {4, "C.A.P.", "cap", 10},
    {5, "Prov.", "prov", 10},
    {6, "C.F.", "cf", 20},
    {7, "P.I.", "pi", 20},
    {8, "Fax", "fax", 30},
    {9, "Tel.", "tel", 30},
    {10, "Cell.", "cell", 30},
    {11, "E-Mail", "email", 50},
    {17, "Categoria", "categoria", 10},
};
} // namespace

crvPanelOperazioniClienti::crvPanelOperazioniClienti(crvFramePrincipale* frame, int modo,
                                                     crvDatabase* db, long idCliente)
    : crvPanelOperazioniAnagrafica(frame, modo, db, idCliente) {
    Testi testi;
    testi.tabella = "clienti";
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
    testi.riferimento = "id_cliente";
    testi.erroreCodice = "Errore durante la ricerca del prossimo codice cliente: ";
    testi.erroreLettura = "Errore durante la lettura della tabella clienti: ";
    testi.erroreScrittura = "Errore durante la scrittura del cliente: ";
    testi.scritturaConStatement = true;
    testi.erroreModifica = "Errore durante la modifica del cliente: ";
    ImpostaTesti(testi);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreaTitolo("Operazioni cliente", "Nuovo cliente", "Modifica cliente",
                          "Visualizza cliente", "crvPanelOperazioniClienti"),
               1, wxEXPAND | wxALL, 10);

    wxScrolledWindow* area = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                  wxVSCROLL | wxTAB_TRAVERSAL);
    area->SetScrollRate(0, 5);
    area->SetBackgroundColour(crvColoreSfondo());
    wxFlexGridSizer* griglia = new wxFlexGridSizer(13, 3, 5, 5);
    griglia->AddGrowableCol(1, 1);
    griglia->AddGrowableCol(2, 1);
    for (const Voce& v : CAMPI) {
        griglia->Add(new wxStaticText(area, wxID_ANY, v.etichetta), 0, wxEXPAND);
        wxTextCtrl* campo = v.id == 0 ? CreaCampoCodice(area, v.id, v.lunghezza)
                                      : CreaCampoTesto(area, v.id, v.colonna, v.lunghezza);
        griglia->Add(campo, 0, wxEXPAND);
        griglia->AddStretchSpacer();
    }
    area->SetSizer(griglia);
    sizer->Add(area, 3, wxEXPAND | wxALL, 10);

    sizer->Add(CreaPulsanti(18, 19), 0, wxEXPAND | wxALL, 10);

    Avvia();
    SetSizer(sizer);
}

void crvPanelOperazioniClienti::Ritorna() {
    m_framePrincipale->ChiudiPanelOperazioniClientiDaClienti();
}
