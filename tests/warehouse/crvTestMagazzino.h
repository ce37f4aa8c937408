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
