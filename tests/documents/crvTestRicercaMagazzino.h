#pragma once

#include <wx/string.h>
#include <vector>

class crvRicercaMagazzino;
class crvDatabase;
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
