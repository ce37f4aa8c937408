/*
 * Builds a real main window for the delivery-note tests and works it by pressing its buttons.
 * SetUp passes the database to the window, and the opening helpers go from home panel to list to
 * editor. Events are run after each press, so that the next step finds the panels already
 * switched. DDTSalvato takes a shorter path and stores a note through the save code, without the
 * editor.
 */
#include "documents/sales/crvTestDDT.h"
#include "controls/crvConversioni.h"
#include "app/crvPanelPrincipale.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>

void crvTestDDT::SetUp() {
    crvTestDocumenti::SetUp();
    m_frame = new crvFramePrincipale();
    // The fixture lets go of its own pointer here; m_dbFinestra still refers to the database the
    // window now uses.
    m_dbFinestra = m_db.release();
    m_frame->m_db = m_dbFinestra;
    m_frame->Show();
}

void crvTestDDT::TearDown() {
    if (m_frame)
        m_frame->Destroy();
    // Destroy on a frame is deferred, so events are run here to have it deleted before the base
    // class tears down.
    crvTest::SvuotaEventi();
    m_frame = nullptr;
    m_dbFinestra = nullptr;
    crvTestDocumenti::TearDown();
}

void crvTestDDT::Premi(wxWindow* panel, int id) {
    wxAnyButton* b = wxDynamicCast(panel->FindWindow(id), wxAnyButton);
    // A failed ASSERT_TRUE leaves this method only; the caller goes on, with the failure recorded.
    ASSERT_TRUE(b) << "no button " << id;
    EXPECT_TRUE(crvTest::PremiPulsante(b)) << "button " << id << " is disabled";
    crvTest::SvuotaEventi();
}

crvPanelDDT* crvTestDDT::ApriLista() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_DDT);
    return Lista();
}

crvPanelOperazioniDDT* crvTestDDT::NuovoDDT() {
    if (!Lista())
        ApriLista();
    Premi(Lista(), 6);
    return Editore();
}

crvPanelOperazioniDDT* crvTestDDT::ApriDDT(long long id, int modo) {
    if (!Lista())
        ApriLista();
    // Reloaded first, so that a note stored directly in the database has a row to find.
    Lista()->Aggiorna();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(Lista()->Griglia(), r);
        if (Lista()->IdSelezionato() == testo) {
            Premi(Lista(), modo == MODO_MODIFICA ? 7 : 9);
            return Editore();
        }
    }
    ADD_FAILURE() << "delivery note " << id << " not in the list";
    return nullptr;
}

RigaDDT crvTestDDT::Riga(const wxString& codice, const wxString& descrizione,
                         const wxString& quantita, const wxString& prezzo, const wxString& lotto) {
    RigaDDT r;
    r.codice = codice;
    r.codice_barre = "B" + codice;
    r.descrizione = descrizione;
    r.quantita = crvNumero::Digitato(quantita);
    r.prezzo_unitario = crvNumero::Digitato(prezzo);
    // Quantity 2 at price 5 gives a row total of 10, VAT not included.
    r.totale = r.quantita.Valore() * r.prezzo_unitario.Valore();
    r.iva_perc = 22;
    r.unita_misura = "pz";
    r.peso_lordo = r.tara = r.peso_netto = 0;
    r.lotto = lotto;
    r.colli = 1;
    r.stato = RIGA_NUOVA;
    return r;
}

long long crvTestDDT::DDTSalvato(long numero, long anno, long long cliente, const wxString& data,
                                 const std::vector<RigaDDT>& righe, const wxString& fatturato) {
    crvTestataDDT t;
    t.numero = wxString::Format("%ld", numero);
    t.anno = wxString::Format("%ld", anno);
    t.idCliente = wxString::Format("%lld", cliente);
    t.data = data;
    t.speseSpedizione = 0;
    double imponibile = 0;
    for (const RigaDDT& r : righe)
        imponibile += r.totale.Valore();
    t.imponibile = ImportoAlCentesimo(imponibile);
    // Rows of 10 and 5 give a taxable amount of 15 and a total of 18.30. The flat 1.22 fits the
    // rate of 22 that Riga sets; a row with another rate would still be counted at 22.
    t.totale = ImportoAlCentesimo(imponibile * 1.22);
    t.colli = wxString::Format("%zu", righe.size());
    t.fatturato = fatturato;
    arrayRigheDDT a;
    for (const RigaDDT& r : righe)
        a.Add(r);
    wxString id = "-1";
    EXPECT_TRUE(crvSalvataggioDDT::Salva(Db(), t, id, a));
    return crvNumeri::LeggiIntero(id);
}
