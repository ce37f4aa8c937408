#pragma once

#include <wx/string.h>
#include <vector>

class crvRicercaMagazzino;
class crvDatabase;
class wxGrid;
class wxTextCtrl;
class wxWindow;

// The price-list boxes of a warehouse search that consults them only together with
// a filter text. Puts in three products with a supplier, whose codes all hold an
// "O": "DENTRO" in the price list, "FUORI" out of it, "NULLO" with no value.
void ProdottiAListinoEFuori(crvDatabase& db);
// Typed in the code filter and deleted again, box by box, as the user does.
void VerificaCaselleSoloConFiltro(crvRicercaMagazzino& ricerca);

// Two products of two suppliers for the filters: "BU1" Bullone, batch L1, of
// "Fornitore uno"; "VI2" Vite, batch L2, of "Altro fornitore".
void ProdottiDaFiltrare(crvDatabase& db);
// A search without a barcode filter as the user finds it on `editore`: the fields
// code, description, batch and supplier with the ids from `primoId`, the two boxes
// after them (where the search has them), the grid `idGriglia` headed by `colonne`,
// and each field narrowing the grid by its own column (products of ProdottiDaFiltrare).
void VerificaRicercaSenzaCodiceBarre(wxWindow* editore, crvRicercaMagazzino& ricerca,
                                     int primoId, int idGriglia,
                                     const std::vector<wxString>& colonne);

// The keyboard focus moved as the toolkit reports it, sent by the test itself so that
// it holds without a window manager: `da` loses it naming `a`, then `a` gains it
// naming `da`. A null `a` is a focus the toolkit names no window for (another
// program, a hidden window's focus, a click GTK does not report); a null `da` sends
// only the gain.
void SpostaFuoco(wxWindow* da, wxWindow* a);

// The user at the keyboard in a rows grid, with the focus where the toolkit would
// put it: on the grid's window, on a cell's open editor, or elsewhere.
class crvUtenteRighe {
public:
    explicit crvUtenteRighe(wxGrid* righe);
    // Focus to `a` from wherever it is.
    void VaA(wxWindow* a);
    // Into the grid, cursor to the cell, its editor opened (the focus goes to it) and
    // the text typed over what it holds; the editor stays open. Its field, or null
    // (the test failed) when the cell has no text editor.
    wxTextCtrl* Scrivi(int riga, int colonna, const wxString& testo);
    // Tab in the open editor: the grid ends the edit, hides the editor and takes the
    // focus back on its window.
    void Tab();
    // Scrivi and Tab.
    void ScriviETab(int riga, int colonna, const wxString& testo);

private:
    wxGrid* m_righe;
    wxWindow* m_fuoco = nullptr;
    wxTextCtrl* m_editore = nullptr;
};
