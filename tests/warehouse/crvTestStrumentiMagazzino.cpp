/*
 * Builds the fixture the warehouse tests run on: a real main window that is given a new database
 * before it is shown. SetUp has to run before the helpers, because Db() dereferences the frame's
 * pointer. The insert and query helpers report a failed statement with the database's own error
 * text and carry on, while the button helpers drive the panels as a user would.
 */
#include "warehouse/crvTestStrumentiMagazzino.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include <wx/anybutton.h>

void crvTestStrumentiMagazzino::SetUp() {
    crvTestAmbiente::SetUp();
    m_frame = new crvFramePrincipale();
    // release() ends the smart pointer's ownership, so the frame's raw m_db now holds the
    // database.
    m_frame->m_db = crvTest::CreaDatabase(Percorso("magazzino.crv")).release();
    ASSERT_TRUE(m_frame->m_db);
    // crvProdottoProva defaults to supplier 1, so that row has to exist before a test adds
    // products.
    ASSERT_TRUE(Db().Esegui("INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Grossista')"));
    m_frame->Show();
}

void crvTestStrumentiMagazzino::TearDown() {
    if (m_frame)
        m_frame->Destroy();
    // Destroy() defers a top-level window's deletion, so the pointer is cleared at once to keep it
    // from dangling.
    m_frame = nullptr;
    crvTestAmbiente::TearDown();
}

long crvTestStrumentiMagazzino::InserisciProdotto(const crvProdottoProva& p) {
    EXPECT_TRUE(Db().Esegui(
        "INSERT INTO magazzino (id_fornitore, codice_barre, codice, descrizione, "
        "quantita_posseduta, etichette_stampate, prezzo_listino, prezzo_listino2, a_magazzino, "
        "id_categoria, lotto, unita_misura_standard, costo_acquisto, costo_medio) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PZ', 1.5, 1.25)",
        {p.idFornitore, p.codiceBarre, p.codice, p.descrizione, p.quantita, p.etichette, p.prezzo1,
         p.prezzo2, p.aMagazzino, p.idCategoria, p.lotto}))
        << Db().UltimoErrore();
    return static_cast<long>(Db().UltimoId());
}

long crvTestStrumentiMagazzino::InserisciCategoria(long id, long padre, const wxString& nome) {
    EXPECT_TRUE(Db().Esegui("INSERT INTO categorie (id, id_parents, nome) VALUES (?, ?, ?)",
                            {id, padre, nome}))
        << Db().UltimoErrore();
    return id;
}

long long crvTestStrumentiMagazzino::Intero(const wxString& sql, const crvDatabase::Parametri& p) {
    long long v = 0;
    EXPECT_TRUE(Db().LeggiIntero(sql, p, v)) << Db().UltimoErrore();
    return v;
}

std::vector<wxString> crvTestStrumentiMagazzino::Righe(const wxString& sql,
                                                       const crvDatabase::Parametri& p) {
    std::vector<wxString> righe;
    EXPECT_TRUE(Db().Esegui(sql, p, [&](const crvRigaDb& r) {
        wxString riga;
        for (int c = 0; c < r.NumeroColonne(); ++c)
            riga += (c ? "|" : "") + r.TestoEsatto(c);
        righe.push_back(riga);
        return true;
    })) << Db().UltimoErrore();
    return righe;
}

crvPanelStampaEtichette* crvTestStrumentiMagazzino::ApriStampaEtichette() {
    auto* b = dynamic_cast<wxAnyButton*>(m_frame->m_panelPrincipale->ColonnaPulsanti()->FindWindow(
        crvPanelPrincipale::ID_STAMPA_ETICHETTE));
    // The && keeps a missing button, null after the cast, from being pressed.
    EXPECT_TRUE(b && crvTest::PremiPulsante(b));
    crvTest::SvuotaEventi();
    return m_frame->m_panelStampaEtichette;
}

void crvTestStrumentiMagazzino::PremiIn(wxWindow* panel, int id) {
    auto* b = dynamic_cast<wxAnyButton*>(panel->FindWindow(id));
    // ASSERT_TRUE leaves the function at once, which it can do only in a void function;
    // ApriStampaEtichette returns a value and so uses EXPECT_TRUE.
    ASSERT_TRUE(b) << "no button " << id;
    crvTest::PremiPulsante(b);
}
