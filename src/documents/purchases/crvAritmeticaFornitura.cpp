/*
 * Keeps the numbers of a supply row consistent after an edit and works out the product's average
 * cost. DopoModifica() starts from the field just changed and writes those that follow from it
 * through Imposta(), which ignores a result that could not be computed. Prima() takes the stored
 * rows out of the present stock, CostoMedio() averages the current ones in, and DopoCostoMedio()
 * carries a cost into the row's list price or margins.
 */
#include "documents/purchases/crvAritmeticaFornitura.h"
#include "warehouse/crvRegolePrezzo.h"
#include <cmath>

namespace {
// A zero divisor or an overflow gives no value, which Imposta() then ignores, so the cell keeps
// the number it had.
std::optional<double> Dividi(double a, double b) {
    if (b == 0)
        return std::nullopt;
    double v = a / b;
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

void crvNumeriRigaFornitura::Imposta(int campo, std::optional<double> v) {
    if (campo < 0 || campo >= VF_NUMERO || !v || !std::isfinite(*v))
        return;
    valore[campo] = *v;
    // Marks the field as written even when the new value equals the old one.
    scritto[campo] = true;
}

namespace {
// A list price the row computes: one that comes back as the row's own, but for the
// double's rounding, leaves it as it is.
void ImpostaListino(crvNumeriRigaFornitura& r, std::optional<double> listino) {
    r.Imposta(VF_LISTINO, crvRegolePrezzo::ListinoCambiato(listino, r[VF_LISTINO]));
}

// List price 1 from the average cost and the markup, as the product's rules give it:
// none from a cost of 0.
std::optional<double> ListinoDaCosto(double costo, double ricarico) {
    return crvRegolePrezzo::ListinoSoloConCosto(crvRegolePrezzo::DaCostoMedio(costo, ricarico),
                                                costo)
        .prezzoListino;
}

// List price 1 typed or reached: markup and margin over the average cost.
void DaListino(crvNumeriRigaFornitura& r, double listino, double costo) {
    crvRisultatoPrezzo p = crvRegolePrezzo::DaPrezzoListino(listino, costo);
    r.Imposta(VF_RICARICO, p.ricarico);
    r.Imposta(VF_MARGINE, p.margine);
}

void ControllaListino(crvNumeriRigaFornitura& r) {
    // A list price of 0 counts as none: markup and margin stay as they are.
    if (r[VF_LISTINO] != 0)
        DaListino(r, r[VF_LISTINO], r[VF_COSTO_MEDIO]);
}

// The unit price changed: the total follows, and the list price's margins.
void DaUnitario(crvNumeriRigaFornitura& r) {
    r.Imposta(VF_TOTALE, r[VF_QUANTITA] * r[VF_PREZZO_UNITARIO]);
    ControllaListino(r);
}
} // namespace

// The row must already hold the new value of `campo`. No case writes that field back, so what was
// typed stays as typed.
void crvAritmeticaFornitura::DopoModifica(int campo, crvNumeriRigaFornitura& r) {
    const double c = r[VF_COSTO_MEDIO];
    switch (campo) {
    case VF_QUANTITA:
        r.Imposta(VF_TOTALE, r[VF_PREZZO_UNITARIO] * r[VF_QUANTITA]);
        break;
    case VF_IVA:
        // A VAT rate leaves a list price as it is; none comes from a cost that is not
        // there.
        r.Imposta(VF_LISTINO, crvRegolePrezzo::ListinoSoloConCosto(
                                  crvRegolePrezzo::DaIva(c, r[VF_RICARICO], r[VF_LISTINO]), c)
                                  .prezzoListino);
        break;
    case VF_PREZZO_BASE:
    case VF_SCONTO:
        // A base price of 50 with a discount of 20 gives 80 * 50 / 100 = 40, and a quantity of 3
        // then makes the total 120.
        r.Imposta(VF_PREZZO_UNITARIO, (100 - r[VF_SCONTO]) * r[VF_PREZZO_BASE] / 100);
        DaUnitario(r);
        break;
    case VF_PREZZO_UNITARIO:
        // The inverse: 40 * 100 / 80 = 50. At a discount of 100 the divisor is 0 and the base
        // price stays.
        r.Imposta(VF_PREZZO_BASE, Dividi(r[VF_PREZZO_UNITARIO] * 100, 100 - r[VF_SCONTO]));
        DaUnitario(r);
        break;
    case VF_TOTALE:
        // DaUnitario() is not used here, as it would compute the typed total again from the
        // divided price. With a quantity of 0 both prices stay.
        if (auto u = Dividi(r[VF_TOTALE], r[VF_QUANTITA])) {
            r.Imposta(VF_PREZZO_UNITARIO, u);
            r.Imposta(VF_PREZZO_BASE, Dividi(*u * 100, 100 - r[VF_SCONTO]));
        }
        ControllaListino(r);
        break;
    case VF_LISTINO:
        DaListino(r, r[VF_LISTINO], c);
        break;
    case VF_MARGINE: {
        crvRisultatoPrezzo p =
            crvRegolePrezzo::ListinoSoloConCosto(crvRegolePrezzo::DaMargine(r[VF_MARGINE], c), c);
        r.Imposta(VF_RICARICO, p.ricarico);
        ImpostaListino(r, p.prezzoListino);
        break;
    }
    case VF_RICARICO: {
        crvRisultatoPrezzo p = crvRegolePrezzo::ListinoSoloConCosto(
            crvRegolePrezzo::DaRicarico(r[VF_RICARICO], c), c);
        r.Imposta(VF_MARGINE, p.margine);
        ImpostaListino(r, p.prezzoListino);
        break;
    }
    default:
        break;
    }
}

crvProdottoPrima crvAritmeticaFornitura::Prima(double giacenzaOra, double costoMedioOra,
                                               double quantitaSalvata, double valoreSalvato) {
    crvProdottoPrima p;
    // With 15 in stock at 12 and stored rows that brought 5 worth 70, 10 remain, worth 180 - 70 =
    // 110, at a cost of 11.
    p.giacenza = giacenzaOra - quantitaSalvata;
    // Written as a negation so that a NaN ends up as 0 too.
    if (!(p.giacenza > 0)) {
        p.giacenza = 0;
        return p;
    }
    // The value in stock now, at the present cost, less what the stored rows brought.
    double valore = costoMedioOra * giacenzaOra - valoreSalvato;
    auto c = Dividi(valore, p.giacenza);
    // A cost that is negative or cannot be computed becomes 0, which CostoMedio() reads as
    // unknown.
    p.costoMedio = c && *c > 0 ? *c : 0;
    return p;
}

std::optional<double> crvAritmeticaFornitura::CostoMedio(const crvProdottoPrima& prima,
                                                        double quantita, double valore) {
    double giacenza = prima.giacenza < 0 ? 0 : prima.giacenza;
    // Stock of no known cost is not free: it takes the price of this supply.
    if (prima.costoMedio == 0 && quantita != 0)
        giacenza = 0;
    // 10 at 11 plus 5 worth 70 give 180 / 15 = 12. There is no result when stock and quantity add
    // up to 0.
    auto n = Dividi(giacenza * prima.costoMedio + valore, giacenza + quantita);
    if (n && *n < 0)
        return 0.0;
    return n;
}

std::optional<double> crvAritmeticaFornitura::CostoMedio(const crvProdottoPrima& prima,
                                                        double quantita, double valore,
                                                        double costoOra, bool comeSalvate) {
    // Rows that are as stored keep the present cost exactly; taking them out and averaging them in
    // again could shift it by the double's rounding.
    if (comeSalvate && prima.giacenza > 0 && prima.costoMedio > 0 && costoOra > 0)
        return costoOra;
    return CostoMedio(prima, quantita, valore);
}

bool crvAritmeticaFornitura::ComeSalvate(
    const std::tuple<wxString, wxString, wxString>& chiave,
    const std::vector<std::pair<crvApportoRiga, std::optional<crvApportoRiga>>>& righe,
    size_t salvateDelProdotto) {
    size_t presenti = 0;
    for (const auto& [ora, salvata] : righe) {
        const bool delProdotto = ora.chiave == chiave;
        // The product is on one side only: the row is new, or its product was changed to or from
        // this one. Past this check a row of the product surely has a stored counterpart to
        // compare with.
        if (delProdotto != (salvata && salvata->chiave == chiave))
            return false;
        if (!delProdotto)
            continue;
        ++presenti;
        if (ora.quantita != salvata->quantita || ora.prezzo != salvata->prezzo)
            return false;
    }
    // The count catches removed rows: with 3 stored and 2 still present, the answer is false even
    // if both are unchanged.
    return presenti == salvateDelProdotto;
}

void crvAritmeticaFornitura::DopoCostoMedio(int campo, std::optional<double> nuovo,
                                            double costoProdotto, crvNumeriRigaFornitura& r) {
    if (!nuovo || !std::isfinite(*nuovo))
        return;
    r.Imposta(VF_COSTO_MEDIO, nuovo);
    // An unchanged cost leaves list price and margins alone, unless the edit was to quantity, unit
    // price or total.
    if (*nuovo == costoProdotto && campo != VF_QUANTITA && campo != VF_PREZZO_UNITARIO &&
        campo != VF_TOTALE)
        return;
    // Without a list price one is made from the cost and the markup; an existing one stays, and
    // its markup and margin follow the new cost.
    if (r[VF_LISTINO] == 0)
        ImpostaListino(r, ListinoDaCosto(*nuovo, r[VF_RICARICO]));
    else
        DaListino(r, r[VF_LISTINO], *nuovo);
}

crvAritmeticaFornitura::Margini
crvAritmeticaFornitura::MarginiProdotto(double listino, double costoMedio,
                                        std::optional<double> costoNuovo) {
    Margini m;
    if (listino == 0)
        return m;
    // A product with no cost yet is measured against the new cost, if there is one.
    if (costoMedio == 0)
        costoMedio = costoNuovo.value_or(0);
    crvRisultatoPrezzo p = crvRegolePrezzo::DaPrezzoListino(listino, costoMedio);
    m.ricarico = p.ricarico;
    m.margine = p.margine;
    return m;
}
