/*
 * Runs the invoice screens inside a real main window and checks what they show and print. The
 * window takes over the fixture's database in SetUp, so what FatturaSalvata stores can then be
 * opened from the list. Navigation goes through button presses, each followed by a run of the
 * pending events, and the editor is fetched from the window after that. TotaliMostratiEStampati
 * compares the editor's labels first and then the PDF that its Print button produces.
 */
#include "documents/sales/crvTestFatture.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/crvNumeri.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/anybutton.h>
#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

void crvTestFatture::SetUp() {
    crvTestDocumenti::SetUp();
    m_frame = new crvFramePrincipale();
    // From here the window works on the database; the fixture keeps m_dbFinestra as a plain
    // pointer to it, cleared again in TearDown.
    m_dbFinestra = m_db.release();
    m_frame->m_db = m_dbFinestra;
    m_frame->Show();
}

void crvTestFatture::TearDown() {
    if (m_frame)
        m_frame->Destroy();
    // The frame is really deleted while events are run, which has to happen before the base class
    // takes its part down.
    crvTest::SvuotaEventi();
    m_frame = nullptr;
    m_dbFinestra = nullptr;
    crvTestDocumenti::TearDown();
}

void crvTestFatture::Premi(wxWindow* panel, int id) {
    wxAnyButton* b = wxDynamicCast(panel->FindWindow(id), wxAnyButton);
    // A wrong id, or a window that is not a button, ends the press here with a message instead of
    // a null pointer passed on. The caller is not stopped.
    ASSERT_TRUE(b) << "no button " << id;
    EXPECT_TRUE(crvTest::PremiPulsante(b)) << "button " << id << " is disabled";
    crvTest::SvuotaEventi();
}

void crvTestFatture::Premi(wxAnyButton* pulsante) {
    EXPECT_TRUE(crvTest::PremiPulsante(pulsante));
    crvTest::SvuotaEventi();
}

crvPanelFatture* crvTestFatture::ApriLista() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_FATTURE);
    return Lista();
}

crvPanelOperazioniFatture* crvTestFatture::NuovaFattura() {
    if (!Lista())
        ApriLista();
    Premi(Lista(), 12);
    return Editore();
}

crvPanelOperazioniFatture* crvTestFatture::ApriFattura(long long id, int modo) {
    if (!Lista())
        ApriLista();
    // The date field is changed before the search, and events are run so that the list has reacted
    // before its rows are counted.
    Lista()->m_testoDataInizio->SetValue("");
    crvTest::SvuotaEventi();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(Lista()->Griglia(), r);
        // The id is known for the selected row, so each row is selected in turn and compared as
        // text. The selection stays on the match, which is the row the button then acts on.
        if (Lista()->IdSelezionato() == testo) {
            Premi(Lista(), modo == MODO_MODIFICA ? 13 : 15);
            return Editore();
        }
    }
    ADD_FAILURE() << "invoice " << id << " not in the list";
    return nullptr;
}

long long crvTestFatture::FatturaSalvata(long numero, long anno, long long cliente,
                                         const std::vector<RigaFattura>& righe) {
    crvTestataFattura t;
    t.numero = wxString::Format("%ld", numero);
    t.anno = wxString::Format("%ld", anno);
    t.idCliente = wxString::Format("%lld", cliente);
    t.dataIso = wxString::Format("%ld-03-07", anno);
    t.speseSpedizione = 10;
    // The amounts are stored as 0 whatever the rows hold; a test that needs real totals must get
    // them from the editor.
    t.imponibile = t.totale = t.importoSaldato = 0;
    t.colli = "1";
    t.idAgente = "0";
    arrayRigheFatture a;
    for (const RigaFattura& r : righe)
        a.Add(r);
    wxString id = "-1";
    EXPECT_TRUE(crvSalvataggioFattura::Salva(Db(), t, id, a, {}));
    return crvNumeri::LeggiIntero(id);
}

void crvTestFatture::TotaliMostratiEStampati(crvPanelOperazioniFatture* e,
                                             const wxString& imponibile, const wxString& iva,
                                             const wxString& totale,
                                             const std::vector<wxString>& anche,
                                             const std::vector<wxString>& mai) {
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), imponibile);
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), iva);
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), totale);

    // The press happens inside the callback so that the printing it starts ends up in the PDF
    // whose pages are returned.
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(e->m_pulsanteStampa);
            return true;
        },
        Percorso("fattura.pdf"));
    // This has to stop the method, since pagine[0] would not exist for an empty result.
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& pagina = pagine[0];
    // The label holds the bare amount while the page has its caption in front: a label of "100,00"
    // is looked for as "Imponibile € 100,00". FromUTF8 keeps the euro sign right whatever the
    // locale.
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("Imponibile € ") + imponibile))
        << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("IVA € ") + iva)) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene(wxString::FromUTF8("TOTALE € ") + totale)) << pagina.Testo();
    for (const wxString& t : anche)
        EXPECT_TRUE(pagina.Contiene(t)) << t << "\n" << pagina.Testo();
    for (const wxString& t : mai)
        EXPECT_FALSE(pagina.Trova(t) != nullptr) << t << "\n" << pagina.Testo();
}
