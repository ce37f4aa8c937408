#include "documents/sales/crvTestFatture.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/crvNumeri.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>

void crvTestFatture::SetUp() {
    crvTestDocumenti::SetUp();
    m_frame = new crvFramePrincipale();
    m_dbFinestra = m_db.release();
    m_frame->m_db = m_dbFinestra;
    m_frame->Show();
}

void crvTestFatture::TearDown() {
    if (m_frame)
        m_frame->Destroy();
    crvTest::SvuotaEventi();
    m_frame = nullptr;
    m_dbFinestra = nullptr;
    crvTestDocumenti::TearDown();
}

void crvTestFatture::Premi(wxWindow* panel, int id) {
    wxAnyButton* b = wxDynamicCast(panel->FindWindow(id), wxAnyButton);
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
    Lista()->m_testoDataInizio->SetValue("");
    crvTest::SvuotaEventi();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(Lista()->Griglia(), r);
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
