/*
 * Gives registry tests a main window on a new database file, with helpers that work on both sides
 * of it. Some press buttons and fill fields found by id inside a panel, others insert rows or read
 * them back through Db(), which dereferences the frame's database pointer. They therefore work
 * only between SetUp and TearDown.
 */
#include "registries/crvTestAnagrafiche.h"
#include "registries/crvTestEditoreInAttesa.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>
#include <wx/textctrl.h>

void crvTestAnagrafiche::SetUp() {
    crvTestAmbiente::SetUp();
    m_frame = new crvFramePrincipale();
    // release() gives up the smart pointer's ownership, leaving the frame with the raw pointer.
    // The check below stops SetUp on a null one.
    m_frame->m_db = crvTest::CreaDatabase(Percorso("anagrafiche.crv")).release();
    ASSERT_TRUE(m_frame->m_db);
    m_frame->Show();
}

void crvTestAnagrafiche::TearDown() {
    // SetUp can stop before the frame exists, and TearDown still runs then.
    if (m_frame)
        m_frame->Destroy();
    m_frame = nullptr;
    crvTestAmbiente::TearDown();
}

void crvTestAnagrafiche::Premi(wxWindow* panel, int id) {
    wxAnyButton* b = wxDynamicCast(panel->FindWindow(id), wxAnyButton);
    ASSERT_TRUE(b) << "no button " << id;
    crvTest::PremiPulsante(b);
}

// Null both when no child has this id and when the child is not a text control, so check before
// use as Scrivi does.
wxTextCtrl* crvTestAnagrafiche::Campo(wxWindow* panel, int id) {
    return wxDynamicCast(panel->FindWindow(id), wxTextCtrl);
}

void crvTestAnagrafiche::Scrivi(wxWindow* panel, int id, const wxString& testo) {
    wxTextCtrl* c = Campo(panel, id);
    ASSERT_TRUE(c) << "no field " << id;
    // SetValue sends the text event, which ChangeValue would not, so handlers bound to the field
    // run.
    c->SetValue(testo);
}

void crvTestAnagrafiche::Incolla(wxTextCtrl* campo, const wxString& testo) {
    crvTest::Incolla(campo, testo);
}

// False also for an id that is not there, so a false result alone doesn't prove the control
// exists.
bool crvTestAnagrafiche::Abilitato(wxWindow* panel, int id) {
    wxWindow* w = panel->FindWindow(id);
    return w && w->IsEnabled();
}

long long crvTestAnagrafiche::Intero(const wxString& sql, const crvDatabase::Parametri& p) {
    // Stays -1 unless the read sets it; EXPECT_TRUE records the failure and still lets the value
    // be returned.
    long long n = -1;
    EXPECT_TRUE(Db().LeggiIntero(sql, p, n)) << Db().UltimoErrore();
    return n;
}

wxString crvTestAnagrafiche::Testo(const wxString& sql, const crvDatabase::Parametri& p) {
    wxString s;
    EXPECT_TRUE(Db().LeggiTesto(sql, p, s)) << Db().UltimoErrore();
    return s;
}

std::vector<wxString> crvTestAnagrafiche::Righe(const wxString& sql,
                                                const crvDatabase::Parametri& p) {
    std::vector<wxString> righe;
    EXPECT_TRUE(Db().Esegui(sql, p, [&](const crvRigaDb& r) {
        // The separator goes before every column but the first: values A, B and C give "A|B|C".
        // Rows keep the order the query delivers, duplicates included.
        wxString riga;
        for (int i = 0; i < r.NumeroColonne(); ++i)
            riga += (i ? "|" : "") + r.TestoEsatto(i);
        righe.push_back(riga);
        return true;
    })) << Db().UltimoErrore();
    return righe;
}

void crvTestAnagrafiche::InserisciCliente(long id, const wxString& nome, const wxString& citta) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO clienti (id, ragione_sociale, citta) VALUES (?, ?, ?)",
                            {id, nome, citta}))
        << Db().UltimoErrore();
}

void crvTestAnagrafiche::InserisciFornitore(long id, const wxString& nome, const wxString& tel) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO fornitori (id, ragione_sociale, tel) VALUES (?, ?, ?)",
                            {id, nome, tel}))
        << Db().UltimoErrore();
}

crvTestEditoreInAttesa* crvTestAnagrafiche::ApriEditoreInAttesa() {
    return m_frame->Apri(m_editoreInAttesa);
}
