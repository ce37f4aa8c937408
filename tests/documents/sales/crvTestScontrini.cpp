/*
 * Adds a cash register to the invoice fixture: the register's port is pointed at a pseudo-terminal
 * and its pauses go into m_pause instead of being waited. Tests open receipts through the window
 * and then read what was sent on the line. The port and the pause hook are set through static
 * calls, outside the fixture object, so TearDown has to put them back for the next test.
 */
#include "documents/sales/crvTestScontrini.h"
#include "app/crvPanelPrincipale.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvCassa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvPortaSeriale.h"
#include "support/crvTestEventi.h"
#include <wx/datetime.h>

void crvTestScontrini::SetUp() {
    crvTestFatture::SetUp();
    // Without a terminal there is no path to give the port, so the setup stops before redirecting
    // it.
    ASSERT_TRUE(m_linea.IsPronto());
    crvPortaSeriale::ImpostaDispositivo(crvComandiCassa::PORTA_CASSA, m_linea.Percorso());
    // The hook holds a pointer to this fixture, so it must not outlive it; TearDown removes it.
    crvCassa::ImpostaPausa([this](int ms) { m_pause.push_back(ms); });
}

void crvTestScontrini::TearDown() {
    // The window goes first, while the port and the hooks are still in place for anything it does
    // on closing.
    crvTestFatture::TearDown();
    crvCassa::ImpostaPausa(nullptr);
    // SetUp does not install this hook; it is cleared in case a test did.
    crvCassa::ImpostaDopoApertura(nullptr);
    crvPortaSeriale::ImpostaDispositivo(crvComandiCassa::PORTA_CASSA, "");
}

wxString crvTestScontrini::Oggi(const char* formato) {
    return wxDateTime::Now().Format(formato);
}

crvPanelScontrini* crvTestScontrini::ApriListaScontrini() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_SCONTRINI);
    return ListaScontrini();
}

crvPanelOperazioniScontrini* crvTestScontrini::NuovoScontrino() {
    if (!ListaScontrini())
        ApriListaScontrini();
    Premi(ListaScontrini(), crvPanelScontrini::ID_NUOVO);
    return Cassa();
}

crvPanelOperazioniScontrini* crvTestScontrini::ApriScontrino(long long id, int modo) {
    if (!ListaScontrini())
        ApriListaScontrini();
    // Changes the date field and lets the list react before the rows are walked.
    ListaScontrini()->m_testoDataInizio->SetValue("");
    crvTest::SvuotaEventi();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < ListaScontrini()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(ListaScontrini()->Griglia(), r);
        if (ListaScontrini()->IdSelezionato() == testo) {
            Premi(ListaScontrini(), modo == MODO_MODIFICA ? crvPanelScontrini::ID_MODIFICA
                                                          : crvPanelScontrini::ID_VISUALIZZA);
            return Cassa();
        }
    }
    ADD_FAILURE() << "receipt " << id << " not in the list";
    return nullptr;
}

long long crvTestScontrini::ScontrinoSalvato(long numero, const wxString& dataIso,
                                             const std::vector<std::vector<wxString>>& righe) {
    // The amount is 10.5 whatever the rows add up to.
    EXPECT_TRUE(Db().Esegui("INSERT INTO scontrini VALUES(NULL,?,?,?)", {numero, dataIso, 10.5}));
    long long id = Db().UltimoId();
    // Each row needs at least four entries, as they are read by index without a check. The first
    // two are stored as text; quantity and price are turned into numbers.
    for (const auto& r : righe)
        EXPECT_TRUE(Db().Esegui(
            "INSERT INTO righe_scontrini VALUES(NULL,?,?,?,?,?,0,'pz','',"
            "0,NULL,NULL)",
            {id, r[0], r[1], crvNumeri::LeggiReale(r[2]), crvNumeri::LeggiReale(r[3])}));
    return id;
}
