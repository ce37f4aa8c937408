#pragma once
#include "documents/crvRigaDocumento.h"
#include <wx/string.h>
#include <wx/weakref.h>
#include <functional>
#include <memory>
#include <vector>

class crvDatabase;
class crvTabellaQuery;
class vardoGrigliaSelezione;
class wxCheckBox;
class wxFlexGridSizer;
class wxFocusEvent;
class wxGrid;
class wxGridEditorCreatedEvent;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// What a warehouse search shows; most editors keep every default.
struct crvFormaRicerca {
    // The barcode filter, first of the fields (without it the code comes first).
    bool filtroCodiceBarre = true;
    // Column 0 shows the barcode; otherwise it stays empty, with the grid's own label.
    bool colonnaCodiceBarre = true;
    // The grid goes on after the average cost with the list price and a ninth column;
    // otherwise it ends with the average cost.
    bool colonnaListino = true;
    // The ninth column is list price 2 and a tenth list price 3 (the purchase
    // documents); otherwise the ninth stays empty.
    bool conListini = false;
    // Column 6 shows the average cost; otherwise it stays empty, with the grid's label.
    bool colonnaCostoMedio = true;
    // The two price-list boxes after the fields; without them the search never looks
    // at whether a product is in the price list.
    bool caselleListino = true;
};

// The warehouse search of a document editor: its filters (barcode, code,
// description, batch, supplier), the two price-list boxes and the result grid.
// Every keystroke or click searches again; a double click on a product hands it to
// the editor as a new row, with the batch, weights and packages of the product.
class crvRicercaMagazzino {
public:
    // Controls are made on `pagina`; ids from `primoId` (the fields, then the two
    // boxes) and `idGriglia`. `conListini`: see crvFormaRicerca.
    crvRicercaMagazzino(wxWindow* pagina, crvDatabase* db, int primoId, int idGriglia,
                        bool conListini = false);
    crvRicercaMagazzino(wxWindow* pagina, crvDatabase* db, int primoId, int idGriglia,
                        const crvFormaRicerca& forma);
    ~crvRicercaMagazzino();

    // The filter block (a row for each field and one for the boxes, 2 columns) and
    // the grid, to be placed by the editor.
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
    // Empties the filter fields, with one search when any held a text.
    void AzzeraFiltri();
    // Leaving the editor's rows grid empties the filters, so that a code typed there
    // narrows the search only while the user stays in the rows. The focus moving
    // among the grid's own windows (its cells, the cells' editors) does not leave it.
    void AzzeraAllUscitaDa(wxGrid* righe);
    // The result row as a document row, with the product's list price, purchase and
    // average cost in its price fields; false when there is no such row.
    bool Prodotto(int riga, crvRigaDocumento& prodotto) const;
    // The stock of the result row, and its list price 3 (with `conListini`).
    wxString Giacenza(int riga) const;
    wxString Listino3(int riga) const;

    // Grid key of the stored column widths.
    void LeggiLarghezze(const wxString& chiave);
    void ScriviLarghezze(const wxString& chiave);

    // Null when the search has no barcode filter.
    wxTextCtrl* m_testoFiltroCodiceBarre = nullptr;
    wxTextCtrl* m_testoFiltroCodice;
    wxTextCtrl* m_testoFiltroDescrizione;
    wxTextCtrl* m_testoFiltroLotto;
    wxTextCtrl* m_testoFiltroFornitore;
    // Null when the search has no price-list boxes.
    wxCheckBox* m_casellaProdottiAListino = nullptr;
    wxCheckBox* m_casellaProdottiNonAListino = nullptr;

private:
    // The focus lost by the grid's window, and by a cell's editor.
    void UscitaRighe(wxFocusEvent& event);
    void UscitaEditore(wxFocusEvent& event);
    void EditoreCreato(wxGridEditorCreatedEvent& event);
    // Whether `nuova`, the window that takes the focus, is the rows grid or one of its
    // windows.
    bool NelleRighe(const wxWindow* nuova) const;
    // The filter fields the search has, in the order they are shown.
    std::vector<wxTextCtrl*> Campi() const;

    crvDatabase* m_db;
    // The rows grid, its cells' window and the editors made on it so far; weak, since
    // an editor may be destroyed with its cell's attribute.
    wxWeakRef<wxGrid> m_righe;
    wxWeakRef<wxWindow> m_celle;
    std::vector<wxWeakRef<wxWindow>> m_editori;
    wxFlexGridSizer* m_filtri;
    vardoGrigliaSelezione* m_griglia;
    crvTabellaQuery* m_tabella;
    // Columns after list price 1 are one further on with the list prices 2 and 3.
    int m_spostamento = 0;
    crvFormaRicerca m_forma;
    // Gone with the search: a clearing left queued on the rows grid then does nothing.
    std::shared_ptr<bool> m_vivo = std::make_shared<bool>(true);
};
