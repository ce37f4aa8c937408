#pragma once
#include "common/crvComposizioneQuery.h"
#include "common/crvTabellaQuery.h"
#include "db/crvDatabase.h"
#include "warehouse/crvAlberoCategorie.h"
#include <wx/string.h>
#include <string>
#include <unordered_map>
#include <vector>

// What the product list's search column asks for.
struct crvFiltriMagazzino {
    wxString codiceBarre;
    wxString codice;
    wxString descrizione;
    wxString fornitore;
    wxString dataInizioIso; // yyyy-mm-dd, empty for no condition
    wxString dataFineIso;
    bool giacenzePositive = false;      // "Giacenze > 0"
    bool giacenzeNegative = false;      // "Giacenze < 0"
    bool categoriaNonImpostata = false; // "Cat. non imp."
    bool ordinaPerCategoria = false;    // "Ordina x cat."
    bool ordinaPerCodice = false;       // "Ordina x cod."
    bool aListino = true;               // "Prod. a listino"
    bool nonAListino = false;           // "Prod. non a listino"
    // The category node selected in the tree; empty for the top node.
    bool categoriaScelta = false;
    wxString idCategoria;
};

// The rows of the product list: counted and totalled by one statement, read a block
// at a time in the list's order when shown (see crvTabellaQuery). Grouped by category,
// the rows follow the tree: first the products without a category, then each category
// in tree order.
class crvElencoProdotti {
public:
    enum { NUMERO_COLONNE = 14 };

    // The categories of the tree, in tree order; their paths fill the "Categoria" column.
    void ImpostaCategorie(const std::vector<crvNodoCategoria>& nodi);

    static crvComposizioneQuery Query(const crvFiltriMagazzino& filtri);
    static void ComponiQuery(const crvFiltriMagazzino& filtri, wxString& sql,
                             crvDatabase::Parametri& parametri);
    // Replaces the rows; false on a database error (`sql` then holds the statement),
    // and the list is then empty.
    bool Carica(crvDatabase& db, const crvFiltriMagazzino& filtri, wxString* sql = nullptr);
    // The rows as read, for the grid that shows them.
    crvTabellaQuery& Lettura() { return m_righe; }

    int Righe() const { return m_righe.Righe(); }
    // The text of a grid cell (columns as the grid shows them).
    wxString Testo(int riga, int colonna) const;
    bool IsVuota(int riga, int colonna) const;
    // The minimum stock is above the stock: the row is shown in red.
    bool IsSottoScorta(int riga) const;
    wxString IdProdotto(int riga) const;

    double TotaleImponibile() const { return m_righe.Aggregato(0); }
    double TotaleIvato() const { return m_righe.Aggregato(1); }
    double TotaleQuantita() const { return m_righe.Aggregato(2); }

private:
    // Result columns kept for each row.
    enum Campo {
        CODICE,
        DESCRIZIONE,
        FORNITORE,
        ID,
        QUANTITA,
        MINIMA,
        COSTO_MEDIO,
        COSTO_TOTALE,
        COSTO_IVATO,
        A_LISTINO,
        LISTINO1,
        LISTINO2,
        DATA,
        LISTINO3,
        NUMERO_CAMPI
    };
    static const Campo CAMPO_COLONNA[NUMERO_COLONNE];

    wxString TestoCampo(int riga, Campo campo) const;
    // The node index of the row's category, -1 without a node.
    int Categoria(int riga) const;
    // The group of each category id, in a temporary table of the connection.
    bool ScriviGruppi(crvDatabase& db) const;

    std::vector<crvNodoCategoria> m_nodi;
    std::vector<wxString> m_percorsi;
    std::unordered_map<std::string, int> m_indiceCategoria; // id -> last node with it
    std::unordered_map<std::string, int> m_gruppo;          // id -> first node with it
    crvTabellaQuery m_righe;
};
