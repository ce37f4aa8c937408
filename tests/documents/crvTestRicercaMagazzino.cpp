#include "documents/crvTestRicercaMagazzino.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "documents/crvRicercaMagazzino.h"
#include "support/crvTestEventi.h"
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <set>

namespace {
std::set<wxString> Codici(crvRicercaMagazzino& r) {
    std::set<wxString> c;
    for (int i = 0; i < r.Griglia()->GetNumberRows(); ++i)
        c.insert(r.Griglia()->GetCellValue(i, 1));
    return c;
}

void Spunta(wxCheckBox* c, bool valore) {
    c->SetValue(valore);
    wxCommandEvent ev(wxEVT_CHECKBOX, c->GetId());
    ev.SetEventObject(c);
    ev.SetInt(valore);
    c->GetEventHandler()->ProcessEvent(ev);
}
} // namespace

void ProdottiAListinoEFuori(crvDatabase& db) {
    for (const char* v : {"'1'", "'0'", "NULL"}) {
        wxString codice = wxString(v) == "'1'" ? "DENTRO" : wxString(v) == "'0'" ? "FUORI" : "NULLO";
        EXPECT_TRUE(db.Esegui(wxString("INSERT INTO magazzino(id_fornitore,codice,descrizione,"
                                       "quantita_posseduta,a_magazzino) VALUES(1,?,?,5,") +
                                  v + ")",
                              {codice, "Prodotto " + codice}))
            << db.UltimoErrore();
    }
}

void VerificaCaselleSoloConFiltro(crvRicercaMagazzino& r) {
    const std::set<wxString> tutti = {"DENTRO", "FUORI", "NULLO"};
    wxTextCtrl* codice = r.m_testoFiltroCodice;
    ASSERT_TRUE(r.m_casellaProdottiAListino->GetValue());
    ASSERT_FALSE(r.m_casellaProdottiNonAListino->GetValue());
    crvTest::Digita(codice, "O");
    EXPECT_EQ(Codici(r), std::set<wxString>{"DENTRO"}) << "a filter text: the boxes restrict";
    crvTest::PremiTasto(codice, WXK_BACK);
    EXPECT_EQ(Codici(r), tutti) << "every field empty: the boxes restrict nothing";

    Spunta(r.m_casellaProdottiAListino, false);
    EXPECT_EQ(Codici(r), tutti);
    crvTest::Digita(codice, "O");
    EXPECT_TRUE(Codici(r).empty()) << "both boxes off: neither '1' nor '0'";
    Spunta(r.m_casellaProdottiNonAListino, true);
    EXPECT_EQ(Codici(r), std::set<wxString>{"FUORI"});
    Spunta(r.m_casellaProdottiAListino, true);
    EXPECT_EQ(Codici(r), tutti) << "both boxes on: no condition";
    crvTest::PremiTasto(codice, WXK_BACK);
    Spunta(r.m_casellaProdottiAListino, false);
    Spunta(r.m_casellaProdottiNonAListino, false);
    EXPECT_EQ(Codici(r), tutti);
}
