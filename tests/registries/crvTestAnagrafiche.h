#pragma once
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <vector>

class crvTestEditoreInAttesa;
class wxTextCtrl;

// A main window on a fresh database, for the tests of the registry panels.
class crvTestAnagrafiche : public crvTestAmbiente {
protected:
    void SetUp() override;
    void TearDown() override;

    crvDatabase& Db() { return *m_frame->m_db; }
    // Presses the button with this id inside `panel` (a disabled one does nothing).
    static void Premi(wxWindow* panel, int id);
    static wxTextCtrl* Campo(wxWindow* panel, int id);
    // Replaces the text of a field, as typing it would.
    static void Scrivi(wxWindow* panel, int id, const wxString& testo);
    // Inserts `testo` at the insertion point, the way a paste reaches the field.
    static void Incolla(wxTextCtrl* campo, const wxString& testo);
    static bool Abilitato(wxWindow* panel, int id);
    long long Intero(const wxString& sql, const crvDatabase::Parametri& p = {});
    wxString Testo(const wxString& sql, const crvDatabase::Parametri& p = {});
    // Every row of a query, columns joined by '|'.
    std::vector<wxString> Righe(const wxString& sql, const crvDatabase::Parametri& p = {});
    void InserisciCliente(long id, const wxString& nome, const wxString& citta = wxString());
    void InserisciFornitore(long id, const wxString& nome, const wxString& tel = wxString());

    // Shows a stand-in for a document editor, as the one waiting for a choice.
    crvTestEditoreInAttesa* ApriEditoreInAttesa();

    crvFramePrincipale* m_frame = nullptr;
    crvTestEditoreInAttesa* m_editoreInAttesa = nullptr;
};
