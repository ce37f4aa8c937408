#pragma once
#include "documents/crvRigaDocumento.h"
#include <wx/string.h>
#include <functional>

class crvDatabase;
class crvTabellaQuery;
class vardoGrigliaSelezione;
class wxCheckBox;
class wxFlexGridSizer;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// The warehouse search of a document editor: five filters (barcode, code,
// description, batch, supplier), the two price-list boxes and the result grid.
// Every keystroke or click searches again; a double click on a product hands it to
// the editor as a new row, with the batch, weights and packages of the product.
class crvRicercaMagazzino {
public:
    // Controls are made on `pagina`; ids from `primoId` (the five fields, then the
    // two boxes) and `idGriglia`. `conListini`: the grid shows list prices 2 and 3
    // after list price 1 (the purchase documents), in place of the empty ninth column.
    crvRicercaMagazzino(wxWindow* pagina, crvDatabase* db, int primoId, int idGriglia,
                        bool conListini = false);

    // The filter block (6 rows, 2 columns) and the grid, to be placed by the editor.
    wxFlexGridSizer* Filtri() const { return m_filtri; }
    vardoGrigliaSelezione* Griglia() const { return m_griglia; }

    // Double click on a result row, with the product as a new document row.
    std::function<void(const crvRigaDocumento&)> ProdottoScelto;
    // The chosen product's row takes the product's VAT rate (else 22).
    bool ivaDalProdotto = false;
    // The two boxes restrict the search even when every field is empty; otherwise
    // an empty search lists every product, whatever the boxes show.
    bool caselleSenzaFiltri = false;

    void Cerca();
    // The result row as a document row, with the product's list price, purchase and
    // average cost in its price fields; false when there is no such row.
    bool Prodotto(int riga, crvRigaDocumento& prodotto) const;
    // The stock of the result row, and its list price 3 (with `conListini`).
    wxString Giacenza(int riga) const;
    wxString Listino3(int riga) const;

    // Grid key of the stored column widths.
    void LeggiLarghezze(const wxString& chiave);
    void ScriviLarghezze(const wxString& chiave);

    wxTextCtrl* m_testoFiltroCodiceBarre;
    wxTextCtrl* m_testoFiltroCodice;
    wxTextCtrl* m_testoFiltroDescrizione;
    wxTextCtrl* m_testoFiltroLotto;
    wxTextCtrl* m_testoFiltroFornitore;
    wxCheckBox* m_casellaProdottiAListino;
    wxCheckBox* m_casellaProdottiNonAListino;

private:
    crvDatabase* m_db;
    wxFlexGridSizer* m_filtri;
    vardoGrigliaSelezione* m_griglia;
    crvTabellaQuery* m_tabella;
    // Columns after list price 1 are one further on with the list prices 2 and 3.
    int m_spostamento = 0;
};
