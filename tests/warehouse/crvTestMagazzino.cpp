/*
 * Prepares the database the warehouse tests work on and, for those that need windows, a main frame
 * over it. Rows are inserted with plain SQL, and each insert returns the new id, which later ones
 * take as supplier, category or parent. Fixture and frame share one database object, so the
 * program sees what a test inserts and the test reads back what the program stores. A failed
 * statement is recorded as a test failure, but the helper still returns.
 */
#include "warehouse/crvTestMagazzino.h"
#include "support/crvTestDatabase.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelMagazzino.h"
#include <wx/anybutton.h>

void crvTestMagazzino::SetUp() {
    crvTestAmbiente::SetUp();
    // release() passes ownership to the fixture, which deletes the database in TearDown.
    m_db = crvTest::CreaDatabase(Percorso("magazzino.crv")).release();
    ASSERT_NE(m_db, nullptr);
}

void crvTestMagazzino::TearDown() {
    delete m_db;
    m_db = nullptr;
    crvTestAmbiente::TearDown();
}

long long crvTestMagazzino::Fornitore(const wxString& ragioneSociale) {
    EXPECT_TRUE(
        m_db->Esegui("INSERT INTO fornitori (ragione_sociale) VALUES (?)", {ragioneSociale}));
    return m_db->UltimoId();
}

long long crvTestMagazzino::Categoria(const wxString& nome, long long padre) {
    EXPECT_TRUE(m_db->Esegui("INSERT INTO categorie VALUES (NULL,?,?,datetime('now'),"
                             "datetime('now'))",
                             {padre, nome}));
    return m_db->UltimoId();
}

long long crvTestMagazzino::Prodotto(const std::map<wxString, crvValore>& colonne) {
    std::map<wxString, crvValore> tutte = {{"id_fornitore", -1},
                                           {"codice_barre", ""},
                                           {"codice", ""},
                                           {"descrizione", ""},
                                           {"costo_acquisto", 0.0},
                                           {"quantita_posseduta", 0.0},
                                           {"quantita_minima", 0.0},
                                           {"unita_misura_standard", ""},
                                           {"iva_perc", 22.0},
                                           {"lotto", ""},
                                           {"prezzo_listino", 0.0},
                                           {"prezzo_listino2", 0.0},
                                           {"costo_medio", 0.0},
                                           {"margine", 0.0},
                                           {"ricarico", 0.0},
                                           {"a_magazzino", 1},
                                           {"ultima_modifica", ""},
                                           {"id_categoria", -1},
                                           {"etichette_stampate", 0},
                                           {"prezzo_listino3", 0.0},
                                           {"marchio", ""},
                                           {"codice_art_forn", ""}};
    // A given column replaces the default of the same name. One not listed above is added to the
    // insert as well, so a misspelt name makes the statement fail.
    for (const auto& c : colonne)
        tutte[c.first] = c.second;
    wxString nomi, segni;
    crvDatabase::Parametri valori;
    // Names, marks and values grow in the same pass, which keeps the nth mark on the nth column.
    for (const auto& c : tutte) {
        nomi += (nomi.empty() ? "" : ",") + c.first;
        segni += segni.empty() ? "?" : ",?";
        valori.push_back(c.second);
    }
    EXPECT_TRUE(m_db->Esegui("INSERT INTO magazzino (" + nomi + ") VALUES (" + segni + ")", valori))
        << m_db->UltimoErrore();
    return m_db->UltimoId();
}

// The column is joined into the SQL because a placeholder can stand only for a value.
wxString crvTestMagazzino::Campo(long long id, const wxString& colonna) {
    wxString v;
    EXPECT_TRUE(m_db->LeggiTesto("SELECT " + colonna + " FROM magazzino WHERE id = ?", {id}, v))
        << m_db->UltimoErrore();
    return v;
}

double crvTestMagazzino::Numero(long long id, const wxString& colonna) {
    double v = 0;
    EXPECT_TRUE(m_db->LeggiReale("SELECT " + colonna + " FROM magazzino WHERE id = ?", {id}, v))
        << m_db->UltimoErrore();
    return v;
}

long long crvTestMagazzino::Conta(const wxString& sql, const crvDatabase::Parametri& parametri) {
    // No count is -1, so a failed read cannot pass for zero rows.
    long long n = -1;
    EXPECT_TRUE(m_db->LeggiIntero(sql, parametri, n)) << m_db->UltimoErrore();
    return n;
}

void crvTestPanelMagazzino::SetUp() {
    crvTestMagazzino::SetUp();
    m_frame = new crvFramePrincipale();
    m_frame->m_db = m_db;
    m_frame->Show();
}

void crvTestPanelMagazzino::TearDown() {
    // The database stays with the fixture.
    m_frame->m_db = nullptr;
    // wxWidgets deletes a top-level window later, from the event loop; the events are run here,
    // before the database and the environment go.
    m_frame->Destroy();
    crvTest::SvuotaEventi();
    crvTestMagazzino::TearDown();
}

crvPanelMagazzino* crvTestPanelMagazzino::ApriLista() {
    m_frame->ApriPanelMagazzinoDaPrincipale();
    return m_frame->m_panelMagazzino;
}

// Looks only inside the panel now shown. If the button is not there, the failure is recorded and
// null returned.
wxAnyButton* crvTestPanelMagazzino::Pulsante(int id) {
    wxWindow* panel = m_frame->PanelMostrato();
    wxWindow* w = panel ? panel->FindWindow(id) : nullptr;
    wxAnyButton* b = dynamic_cast<wxAnyButton*>(w);
    EXPECT_NE(b, nullptr) << "no button " << id;
    return b;
}

void crvTestPanelMagazzino::Premi(int id) {
    wxAnyButton* b = Pulsante(id);
    if (b) {
        EXPECT_TRUE(crvTest::PremiPulsante(b)) << "button " << id << " is disabled";
    }
    // Handles what the press has queued, so that the test sees its results.
    crvTest::SvuotaEventi();
}

// Joins the cells with a bar, as in "A1|A2"; no rows give an empty text. The list must already be
// open.
wxString crvTestPanelMagazzino::Colonna(int colonna) {
    wxString s;
    crvPanelMagazzino* lista = m_frame->m_panelMagazzino;
    wxGrid* g = lista->Griglia();
    for (int r = 0; r < g->GetNumberRows(); ++r)
        s += (r ? "|" : "") + g->GetCellValue(r, colonna);
    return s;
}
