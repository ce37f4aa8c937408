#pragma once
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/purchases/RigaFornitura.h"
#include "documents/purchases/crvAritmeticaFornitura.h"
#include "documents/purchases/crvColonneFornitura.h"
#include <map>
#include <optional>
#include <tuple>

// The rows grid of a supply. Its rows carry what the shared grid does not know: the
// price before the one discount, the average cost of the product after this supply,
// three list prices, markup and margin. A changed cell fills the row's defaults; a
// code or barcode takes the product's purchase
// price, list prices, markup and margin; the row arithmetic (crvAritmeticaFornitura)
// computes the rest, the average cost from the product's stock before this supply and
// every row of the product in it.
class crvGrigliaRigheFornitura : public crvGrigliaRigheDocumento, public crvColonneFornitura {
public:
    // `modello` reaches `righe` for the shared grid.
    crvGrigliaRigheFornitura(wxGrid* griglia, crvDatabase* db, arrayRigheForniture& righe,
                             crvModelloRighe& modello);

    // The columns the shared grid is told of: code, barcode, description, quantity,
    // VAT, unit price and total; the others are the supply's own.
    static std::vector<crvColonnaRiga> Colonne();

    void CreaColonne() override;
    void CellaCambiata(int riga, int colonna) override;

    // The rows it holds now are those stored: what each brought into its product is
    // taken out again when an average cost is computed, while the row is still in the
    // supply. A stored row removed keeps its stock, held before this supply.
    void SegnaSalvate();
    // A product picked in the warehouse search, with its list price 3, becomes a row
    // at its purchase price.
    void AggiungiDalMagazzino(const crvRigaDocumento& prodotto, const crvNumero& listino3);

protected:
    // The supply's own columns from its records; the shared ones as the shared grid
    // shows them.
    wxString TestoCella(size_t riga, int colonna) const override;
    bool ScriviCella(size_t riga, int colonna, const wxString& testo) override;
    void AccodaRigaVuota(bool perTab) override;

private:
    // The row's product by code or barcode into its cells; false when none was found.
    // An emptied code or barcode looks nothing up. `prodotto` gets markup and margin
    // whole.
    bool CercaProdotto(int riga, bool perCodiceBarre, RigaFornitura& prodotto);
    // The average cost of row `riga` with quantity q and unit price u; `costoProdotto`
    // receives the product's present average cost.
    std::optional<double> CostoMedio(int riga, double q, double u, double& costoProdotto);

    wxGrid* m_griglia;
    crvDatabase* m_db;
    arrayRigheForniture& m_righe;
    // What each stored row of this supply brought into its product, by row id, and the
    // cost, list price, markup and margin it was loaded with.
    struct Salvata {
        crvApportoRiga apporto;
        crvNumero costoMedio, listino, ricarico, margine;
    };
    // Whether row `riga`, with quantity q and unit price u, and every other row of its
    // product in this supply stand as they were loaded (the same product, quantity and
    // price, none removed).
    bool ComeCaricata(int riga, double q, double u) const;
    std::map<wxString, Salvata> m_salvate;
};
