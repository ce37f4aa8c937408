#pragma once

class crvRicercaMagazzino;
class crvDatabase;

// The price-list boxes of a warehouse search that consults them only together with
// a filter text. Puts in three products with a supplier, whose codes all hold an
// "O": "DENTRO" in the price list, "FUORI" out of it, "NULLO" with no value.
void ProdottiAListinoEFuori(crvDatabase& db);
// Typed in the code filter and deleted again, box by box, as the user does.
void VerificaCaselleSoloConFiltro(crvRicercaMagazzino& ricerca);
