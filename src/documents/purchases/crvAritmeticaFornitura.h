#pragma once
#include <optional>
#include <tuple>
#include <vector>
#include <wx/string.h>

// The numbers of one supply row, as the row's cells hold them.
enum crvValoreFornitura {
    VF_QUANTITA,
    VF_IVA,
    VF_PREZZO_BASE,
    VF_SCONTO,
    VF_PREZZO_UNITARIO,
    VF_TOTALE,
    VF_COSTO_MEDIO,
    VF_LISTINO,
    VF_MARGINE,
    VF_RICARICO,
    VF_NUMERO,
    // An edit that starts no computation of its own (code, description, list prices
    // 2 and 3, the average cost typed over).
    VF_NESSUNO = VF_NUMERO
};

// The values of a row and which of them a computation wrote (the cells to rewrite).
struct crvNumeriRigaFornitura {
    double valore[VF_NUMERO] = {};
    bool scritto[VF_NUMERO] = {};

    double operator[](int campo) const { return valore[campo]; }
    // A value that is absent or not finite writes nothing: the cell keeps its text.
    void Imposta(int campo, std::optional<double> v);
};

// What the warehouse holds of a product before this supply reached it.
struct crvProdottoPrima {
    double giacenza = 0;
    double costoMedio = 0;
};

// What a row of a supply brings into its product's average cost: the product (code,
// description, batch), the quantity and the unit price.
struct crvApportoRiga {
    std::tuple<wxString, wxString, wxString> chiave;
    double quantita = 0, prezzo = 0;
};

// The arithmetic of a supply row: base price less the discount gives the unit price,
// the unit price times the quantity the total, and the reverse when a price or the
// total is typed; the average cost of the product after this supply; list price 1,
// markup (on the cost) and margin (on the price) through the product's price rules.
// A division by zero computes nothing for the values that depend on it.
class crvAritmeticaFornitura {
public:
    // The values an edit of `campo` computes within the row (not the average cost).
    static void DopoModifica(int campo, crvNumeriRigaFornitura& r);

    // The stock and average cost before this supply: what the warehouse holds now
    // less what this supply's stored rows of the product, those still in it, brought
    // in (quantity and value at their unit prices). A stored row removed from the
    // supply keeps its stock, which counts as held before. A new supply has stored
    // nothing.
    static crvProdottoPrima Prima(double giacenzaOra, double costoMedioOra, double quantitaSalvata,
                                  double valoreSalvato);
    // The average cost after this supply: the stock before (a negative stock counts
    // as 0) at its cost, plus every row of the product in this supply (quantity and
    // value summed). A cost of 0 before is unknown, not free: the whole stock then
    // takes this supply's price. Never negative; absent when nothing is in stock
    // afterwards.
    static std::optional<double> CostoMedio(const crvProdottoPrima& prima, double quantita,
                                            double valore);
    // The same when the supply's rows of the product may stand as the file holds them
    // (`comeSalvate`): over stock held before them at a known cost, that is the
    // product's present cost `costoOra`, which already counts them, to its last digit;
    // worked back and forth through the stock it would come back with other last digits.
    static std::optional<double> CostoMedio(const crvProdottoPrima& prima, double quantita,
                                            double valore, double costoOra, bool comeSalvate);
    // Whether the supply's rows of product `chiave` stand as the file holds them: each
    // of them now (first) a stored row of it (second, none for a new row) with its stored
    // quantity and price, and all `salvateDelProdotto` stored rows of it still there.
    static bool ComeSalvate(
        const std::tuple<wxString, wxString, wxString>& chiave,
        const std::vector<std::pair<crvApportoRiga, std::optional<crvApportoRiga>>>& righe,
        size_t salvateDelProdotto);
    // After the average cost N is known: it goes into the row, then list price 1 follows
    // from the markup when it is 0, otherwise markup and margin follow from the list
    // price. Nothing but N changes when N equals the product's present cost and the
    // edit was not of the quantity, unit price or total.
    static void DopoCostoMedio(int campo, std::optional<double> nuovo, double costoProdotto,
                               crvNumeriRigaFornitura& r);

    // A product picked from the warehouse search: markup and margin of its list
    // price over its present average cost. A present cost of 0 is not known: the new
    // average cost `costoNuovo`, which is then this supply's price, stands for it, so
    // the product is not stored with a markup of 0 over a price it sells above cost.
    // Absent when the list price is 0 or no cost is known.
    struct Margini {
        std::optional<double> ricarico, margine;
    };
    static Margini MarginiProdotto(double listino, double costoMedio,
                                   std::optional<double> costoNuovo);
};
