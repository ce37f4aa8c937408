#pragma once
#include <optional>
#include <utility>
#include <vector>

// The totals of a document as it shows, stores and prints them: the taxable amount
// (the rows' totals summed as they are), the VAT (as the kind sums it, with the
// shipping's where the kind taxes it), the shipping and the settled amount of the
// instalments (each instalment as its cells show it), each taken to the cent, and the
// total as the sum of the three amounts shown, so that what stands together adds up. A
// sum that would stop being a finite number keeps its last value.
//
// A stored document's totals are those its header holds (Salvati) while its rows and
// shipping are those it was opened with (StesseVoci), and its settled amount the one it
// holds while its instalments are (StesseRate): only a change of what they come from
// makes them computed.
class crvTotaliDocumento {
public:
    // How the VAT of the rows is summed: each row's rounded to the cent before it is
    // added; unrounded; unrounded with the sum so far kept at four decimals; or the rows
    // bear none of their own, and each row's amount is added to the cent, as the row
    // shows it.
    enum ModoIva { IVA_PER_RIGA, IVA_SOMMATA, IVA_SOMMATA_A_QUATTRO_DECIMALI, SENZA_IVA };

    // ivaSpedizione: the VAT rate the shipping bears (0: none), its VAT summed with the
    // rows' as the mode says.
    explicit crvTotaliDocumento(ModoIva iva = IVA_PER_RIGA, double ivaSpedizione = 0)
        : m_modo(iva), m_ivaSpedizione(ivaSpedizione) {}

    void AggiungiRiga(double totale, double ivaPerc);
    // An instalment: its amount and its settled amount, as its cells hold them.
    void AggiungiRata(double importo, double importoSaldato);
    void ImpostaSpedizione(double spese);

    // The totals a document's header holds, as the file holds them (none: the file
    // holds NULL there, or the kind stores no such total), and whether its taxable
    // amount holds the shipping (the supply's).
    struct Salvati {
        std::optional<double> imponibile, totale, saldato;
        bool speseNellImponibile = false;
    };
    // Each total held stands for the computed one, taken to the cent: the taxable
    // amount less the shipping where it holds it, or (without VAT) what the total
    // leaves of the shipping; the VAT is what the total leaves of the taxable amount and
    // the shipping, so that the parts shown still add up to the total shown.
    void ImpostaSalvati(const Salvati& salvati) { m_salvati = salvati; }
    // Whether the rows (each one's total and VAT rate, in order) and the shipping are
    // the same as those of `altri`.
    bool StesseVoci(const crvTotaliDocumento& altri) const {
        return m_voci == altri.m_voci && m_spedizione == altri.m_spedizione;
    }
    // Whether the instalments (each one's amount and settled amount, in order) are the
    // same as those of `altri`.
    bool StesseRate(const crvTotaliDocumento& altri) const { return m_rate == altri.m_rate; }

    double Imponibile() const;
    double Iva() const;
    double Spedizione() const { return m_spedizione; }
    double Totale() const;
    double Saldato() const;

private:
    double ImponibileCalcolato() const;
    double IvaCalcolata() const;

    ModoIva m_modo;
    double m_ivaSpedizione;
    double m_imponibile = 0;
    double m_iva = 0;
    double m_spedizione = 0;
    double m_saldato = 0;
    std::vector<std::pair<double, double>> m_voci;
    std::vector<std::pair<double, double>> m_rate;
    Salvati m_salvati;
};
