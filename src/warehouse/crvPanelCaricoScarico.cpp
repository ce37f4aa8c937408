/*
 * Shows one product's code, description and current stock, and takes a quantity to load and one to
 * unload. The constructor builds the controls and then calls LeggiProdotto, which fills the labels
 * from the database. Salva turns the two fields into one signed movement, adds it to the stored
 * stock in a single UPDATE and closes the panel through the main frame only when the write is
 * confirmed. Annulla closes it without writing.
 */
#include "warehouse/crvPanelCaricoScarico.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvSqlImporto.h"
#include "warehouse/crvScritturaMagazzino.h"
#include <optional>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum { ID_OK = 0, ID_ANNULLA = 1 };
}

wxBEGIN_EVENT_TABLE(crvPanelCaricoScarico, wxPanel) EVT_BUTTON(ID_OK, crvPanelCaricoScarico::Salva)
    EVT_BUTTON(ID_ANNULLA, crvPanelCaricoScarico::Annulla) wxEND_EVENT_TABLE()

        crvPanelCaricoScarico::crvPanelCaricoScarico(crvFramePrincipale* frame, crvDatabase* db,
                                                     long idProdotto)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_framePrincipale(frame), m_db(db), m_idProdotto(idProdotto) {
    SetBackgroundColour(crvColoreSfondo());

    wxStaticText* titolo = new wxStaticText(this, wxID_ANY, "Carico/Scarico", wxDefaultPosition,
                                            wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    wxFont caratteregrande = titolo->GetFont();
    // GetFont returns a copy, so the changes to weight and size reach the label only through
    // SetFont; the value labels below do the same.
    caratteregrande.SetWeight(wxFONTWEIGHT_BOLD);
    caratteregrande.SetPointSize(30);
    titolo->SetFont(caratteregrande);

    wxFlexGridSizer* griglia = new wxFlexGridSizer(5, 3, 5, 5);
    griglia->AddGrowableCol(1);
    griglia->AddGrowableCol(2);
    // Each call of valore or campo fills one whole row of the three-column grid: label, content,
    // spacer. Without the spacer the next row's label would slide into the third column.
    auto valore = [&](const wxString& etichetta, const wxString& testo) {
        griglia->Add(new wxStaticText(this, wxID_ANY, etichetta), 1, wxEXPAND);
        wxStaticText* v = new wxStaticText(this, wxID_ANY, testo);
        wxFont grassetto = v->GetFont();
        grassetto.SetWeight(wxFONTWEIGHT_BOLD);
        v->SetFont(grassetto);
        griglia->Add(v, 1, wxEXPAND);
        griglia->AddStretchSpacer();
        return v;
    };
    auto campo = [&](const wxString& etichetta) {
        griglia->Add(new wxStaticText(this, wxID_ANY, etichetta), 1, wxEXPAND);
        vardoTestoNumericoVirgola* c = new vardoTestoNumericoVirgola(this, wxID_ANY, "");
        c->SetBackgroundColour(crvColoreCampi());
        griglia->Add(c, 3, wxEXPAND);
        griglia->AddStretchSpacer();
        return c;
    };
    // The five calls fill the five rows in this order; the texts given here are placeholders that
    // LeggiProdotto replaces.
    m_codice = valore("Codice", "Codice vuoto");
    m_descrizione = valore("Descrizione", "Descrizione vuota");
    m_quantita = valore("Quantita' corrente", "Quantita' vuota");
    m_carico = campo("Carico");
    m_scarico = campo("Scarico");

    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    pulsanti->AddStretchSpacer();
    pulsanti->Add(CreaPulsanteImmagine(this, ID_OK, 7), 0, wxALL, 10);
    pulsanti->AddStretchSpacer();
    pulsanti->Add(CreaPulsanteImmagine(this, ID_ANNULLA, 8), 0, wxALL, 10);
    pulsanti->AddStretchSpacer();

    wxBoxSizer* verticale = new wxBoxSizer(wxVERTICAL);
    verticale->Add(titolo, 1, wxEXPAND | wxALL, 10);
    verticale->Add(griglia, 3, wxEXPAND | wxALL, 10);
    verticale->Add(pulsanti, 0, wxEXPAND | wxALL, 10);
    SetSizer(verticale);

    // Comes last because the callback writes into the labels created above.
    LeggiProdotto();
}

// The query is by id, so at most one row is expected. When the read fails the error is reported
// and the panel stays open, with the placeholders still in the labels the callback did not reach.
void crvPanelCaricoScarico::LeggiProdotto() {
    bool ok = m_db->Esegui(
        "SELECT codice,descrizione,quantita_posseduta FROM magazzino WHERE (magazzino.id = ?)",
        {m_idProdotto}, [this](const crvRigaDb& r) {
            crvTestoEtichetta::Imposta(m_codice, r.TestoEsatto(0));
            crvTestoEtichetta::Imposta(m_descrizione, r.TestoEsatto(1));
            // The stock as the product list draws it, whatever form an older file left
            // it in ("2,5", "1.234,56", every digit of a REAL); none stays empty.
            const std::optional<double> quantita = r.Importo(2);
            crvTestoEtichetta::Imposta(m_quantita,
                                       quantita ? crvNumeri::FormattaQuantita(*quantita) : "");
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella prodotti: ",
                                       m_db->UltimoErrore(), "Errore db");
}

// Gives the stock as it was read when the panel was built; Salva does not use it.
wxString crvPanelCaricoScarico::TestoQuantita() const {
    return crvTestoEtichetta::Leggi(m_quantita);
}

void crvPanelCaricoScarico::Salva(wxCommandEvent&) {
    // Load and unload can be filled in together: 10 and 3 give +7, while 2 and 5 give -3, which
    // lowers the stock.
    double movimento =
        crvNumeri::LeggiReale(m_carico->GetValue()) - crvNumeri::LeggiReale(m_scarico->GetValue());
    // The movement is added to the stock as stored now, not to the quantity shown when
    // the panel opened, so a movement made meanwhile is kept. The stock is read as every
    // stored number is: SQLite's own + would take an older file's "5,5" as 5.
    static const wxString sql = "UPDATE magazzino SET quantita_posseduta = COALESCE(" +
                                crvSqlImporto::Letto("quantita_posseduta") +
                                ",0) + ?,ultima_modifica = datetime('now') "
                                "WHERE (magazzino.id = ?)";
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::SALVATAGGIO);
    // The values follow the order of the question marks, movement first and id second. A NULL
    // stock counts as 0 through COALESCE, so a movement of 7 stores 7. If the step or the
    // confirmation fails, the handler returns with the panel still open and the typed quantities
    // in place.
    if (!scrittura.Passo(sql, {movimento, m_idProdotto},
                         "Errore durante la modifica del prodotto: ") ||
        !scrittura.Conferma())
        return;
    m_framePrincipale->ChiudiPanelCaricoScaricoDaMagazzino();
}

void crvPanelCaricoScarico::Annulla(wxCommandEvent&) {
    m_framePrincipale->ChiudiPanelCaricoScaricoDaMagazzino();
}
