#pragma once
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

// The rows of the product list, read by one query and kept as the bytes SQLite gave,
// decoded only when a cell is shown. Grouped by category, the rows follow the tree:
// first the products without a category, then each category in tree order.
class crvElencoProdotti {
public:
    enum { NUMERO_COLONNE = 14 };

    // The categories of the tree, in tree order; their paths fill the "Categoria" column.
    void ImpostaCategorie(const std::vector<crvNodoCategoria>& nodi);

    static void ComponiQuery(const crvFiltriMagazzino& filtri, wxString& sql,
                             crvDatabase::Parametri& parametri);
    // Replaces the rows; false on a database error (`sql` then holds the statement).
    // The rows read before the error stay.
    bool Carica(crvDatabase& db, const crvFiltriMagazzino& filtri, wxString* sql = nullptr);

    int Righe() const { return static_cast<int>(m_ordine.size()); }
    // The text of a grid cell (columns as the grid shows them).
    wxString Testo(int riga, int colonna) const;
    bool IsVuota(int riga, int colonna) const;
    // The minimum stock is above the stock: the row is shown in red.
    bool IsSottoScorta(int riga) const;
    wxString IdProdotto(int riga) const;

    double TotaleImponibile() const { return m_totaleImponibile; }
    double TotaleIvato() const { return m_totaleIvato; }
    double TotaleQuantita() const { return m_totaleQuantita; }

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
    struct Riga {
        size_t inizio; // first of the NUMERO_CAMPI + 1 offsets in m_inizi
        int categoria; // node index, -1 without a node
        bool sottoScorta;
    };

    const char* Byte(int riga, Campo campo, int& lunghezza) const;
    wxString TestoCampo(int riga, Campo campo) const;

    std::vector<crvNodoCategoria> m_nodi;
    std::vector<wxString> m_percorsi;
    std::unordered_map<std::string, int> m_indiceCategoria; // id -> last node with it
    std::unordered_map<std::string, int> m_gruppo;          // id -> first node with it
    std::string m_byte;
    std::vector<size_t> m_inizi;
    std::vector<Riga> m_righe;
    std::vector<int> m_ordine; // shown row -> stored row
    double m_totaleImponibile = 0;
    double m_totaleIvato = 0;
    double m_totaleQuantita = 0;
};
