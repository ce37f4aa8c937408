#pragma once

// The totals of a document as it shows, stores and prints them: the taxable amount
// (the rows' totals summed as they are), the VAT (as the kind sums it, with the
// shipping's where the kind taxes it), the shipping and the settled amount of the
// instalments (each instalment as its cells show it), each taken to the cent, and the
// total as the sum of the three amounts shown, so that what stands together adds up. A
// sum that would stop being a finite number keeps its last value.
class crvTotaliDocumento {
public:
    // How the VAT of the rows is summed: each row's rounded to the cent before it is
    // added; unrounded; unrounded with the sum so far kept at four decimals.
    enum ModoIva { IVA_PER_RIGA, IVA_SOMMATA, IVA_SOMMATA_A_QUATTRO_DECIMALI };

    // ivaSpedizione: the VAT rate the shipping bears (0: none), its VAT summed with the
    // rows' as the mode says.
    explicit crvTotaliDocumento(ModoIva iva = IVA_PER_RIGA, double ivaSpedizione = 0)
        : m_modo(iva), m_ivaSpedizione(ivaSpedizione) {}

    void AggiungiRiga(double totale, double ivaPerc);
    void AggiungiSaldato(double importoSaldato);
    void ImpostaSpedizione(double spese);

    double Imponibile() const;
    double Iva() const;
    double Spedizione() const { return m_spedizione; }
    double Totale() const;
    double Saldato() const;

private:
    ModoIva m_modo;
    double m_ivaSpedizione;
    double m_imponibile = 0;
    double m_iva = 0;
    double m_spedizione = 0;
    double m_saldato = 0;
};
