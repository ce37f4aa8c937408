/*
 * Builds the data and user actions that tests of outgoing documents and supplier orders start
 * from. Suppliers go in by plain SQL, while whole documents pass through the program's own save
 * classes; the id from Fornitore goes into the document headers, and its name is what
 * ScegliFornitore looks for. The screens are reached through m_frame, so the window must exist
 * before any opener is called.
 */
#include "documents/purchases/crvTestUscite.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelFornitori.h"
#include "support/crvTestEventi.h"
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include "documents/purchases/crvSalvataggioUscita.h"
#include "controls/crvNumeri.h"
#include <wx/checkbox.h>
#include <wx/grid.h>

crvPanelUscite* crvTestUscite::ApriListaUscite() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_USCITE);
    return ListaUscite();
}

crvPanelOrdiniFornitori* crvTestUscite::ApriListaOrdini() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_ORDINI_FORNITORI);
    return ListaOrdini();
}

long long crvTestUscite::Fornitore(const wxString& ragioneSociale) {
    EXPECT_TRUE(Db().Esegui("INSERT INTO fornitori(ragione_sociale,indirizzo,citta,cap,prov,pi) "
                            "VALUES(?,'Via Po 2','Torino','10100','TO','IT0999')",
                            {ragioneSociale}))
        << Db().UltimoErrore();
    // Read straight after the insert, before another one can replace the last id.
    return Db().UltimoId();
}

RigaUscita crvTestUscite::RigaU(const wxString& codice, const wxString& descrizione,
                               const wxString& quantita, const wxString& prezzo,
                               const wxString& lotto) {
    RigaUscita r;
    // Assigns only the base part that Riga fills; members added by RigaUscita keep their initial
    // values.
    static_cast<crvRigaDocumento&>(r) = Riga(codice, descrizione, quantita, prezzo, lotto);
    return r;
}

long long crvTestUscite::UscitaSalvata(long numero, long anno, long long fornitore,
                                       const std::vector<RigaUscita>& righe,
                                       const wxString& totale, const wxString& saldato,
                                       bool scaricato) {
    crvTestataUscita t;
    t.numero = wxString::Format("%ld", numero);
    t.anno = wxString::Format("%ld", anno);
    t.idFornitore = wxString::Format("%lld", fornitore);
    // The date follows the year: 2026 gives 2026-03-07.
    t.dataIso = wxString::Format("%ld-03-07", anno);
    // Both amounts take the same figure and are not worked out from the rows, so "100" stores 100
    // twice whatever `righe` holds.
    t.imponibile = t.totale = crvNumeri::LeggiReale(totale);
    t.importoSaldato = crvNumeri::LeggiReale(saldato);
    t.scaricato = scaricato;
    arrayRigheUscite a;
    for (const RigaUscita& r : righe)
        a.Add(r);
    // Salva receives the id by name and the new document's id is read back from it; a failed save
    // is recorded without stopping the test.
    wxString id = "-1";
    EXPECT_TRUE(crvSalvataggioUscita::Salva(Db(), t, id, a, {}));
    return crvNumeri::LeggiIntero(id);
}

long long crvTestUscite::OrdineSalvato(long numero, long anno, long long fornitore,
                                       const wxString& dataIso,
                                       const std::vector<RigaOrdineFornitore>& righe) {
    crvTestataOrdineFornitore t;
    t.numero = wxString::Format("%ld", numero);
    t.anno = wxString::Format("%ld", anno);
    t.idFornitore = wxString::Format("%lld", fornitore);
    // Taken as given, independently of `anno`, so a test can set the two apart.
    t.dataIso = dataIso;
    arrayRigheOrdiniFornitori a;
    for (const RigaOrdineFornitore& r : righe)
        a.Add(r);
    wxString id = "-1";
    EXPECT_TRUE(crvSalvataggioOrdineFornitore::Salva(Db(), t, id, a));
    return crvNumeri::LeggiIntero(id);
}

wxString crvTestUscite::Colonna(wxGrid* g, int colonna) {
    wxString s;
    for (int r = 0; r < g->GetNumberRows(); ++r)
        s += (r ? " " : "") + g->GetCellValue(r, colonna);
    return s;
}

void crvTestUscite::Clicca(wxCheckBox* c) {
    // SetValue sends no event, so one is built by hand after the flip; a handler then finds the
    // new state both in the box and in the event.
    c->SetValue(!c->GetValue());
    wxCommandEvent ev(wxEVT_CHECKBOX, c->GetId());
    ev.SetEventObject(c);
    ev.SetInt(c->GetValue());
    c->GetEventHandler()->ProcessEvent(ev);
}

void crvTestUscite::Cambia(wxGrid* griglia, int r, int c, const wxString& v) {
    crvTest::CambiaCella(griglia, r, c, v);
    crvTest::SvuotaEventi();
}

void crvTestUscite::ScegliFornitore(wxAnyButton* pulsante, const wxString& ragioneSociale) {
    Premi(pulsante);
    crvPanelFornitori* l = m_frame->m_panelFornitori;
    ASSERT_TRUE(l);
    // The list must be the panel on show, not merely exist, before its rows are used.
    ASSERT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    for (int r = 0; r < l->Griglia()->GetNumberRows(); ++r)
        if (l->Griglia()->GetCellValue(r, 1) == ragioneSociale) {
            // The first exact match wins if two suppliers share a name. Returning right after the
            // press keeps the loop from touching the list once the choice is made.
            crvTest::SelezionaRiga(l->Griglia(), r);
            Premi(l, 8); // Seleziona
            return;
        }
    ADD_FAILURE() << ragioneSociale << " not in the supplier list";
}
