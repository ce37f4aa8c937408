#pragma once
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <map>

// A fresh database with a few helpers to put suppliers, categories, products and
// components into it.
class crvTestMagazzino : public crvTestAmbiente {
protected:
    void SetUp() override;
    void TearDown() override;

    long long Fornitore(const wxString& ragioneSociale);
    long long Categoria(const wxString& nome, long long padre = -1);
    // Product with the given columns; the rest take the values a new product gets.
    long long Prodotto(const std::map<wxString, crvValore>& colonne);
    wxString Campo(long long idProdotto, const wxString& colonna);
    double Numero(long long idProdotto, const wxString& colonna);
    long long Conta(const wxString& sql, const crvDatabase::Parametri& parametri = {});

    crvDatabase* m_db = nullptr;
};

class crvFramePrincipale;
class crvPanelMagazzino;
class wxAnyButton;

// The same database in a real main window, with the product list opened from the
// home panel.
class crvTestPanelMagazzino : public crvTestMagazzino {
protected:
    void SetUp() override;
    void TearDown() override;

    crvPanelMagazzino* ApriLista();
    // A picture button of the shown panel by its id.
    wxAnyButton* Pulsante(int id);
    void Premi(int id);
    // Texts of one grid column, top to bottom.
    wxString Colonna(int colonna);

    crvFramePrincipale* m_frame = nullptr;
};
