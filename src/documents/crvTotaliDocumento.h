#pragma once

// The totals of a document: taxable amount (row totals summed as they are), VAT
// (each row's VAT rounded to cents before it is added, the running sum kept at two
// decimals), shipping (no VAT on it), total, and the settled amount of the
// instalments. A sum that would stop being a finite number keeps its last value.
class crvTotaliDocumento {
public:
    void AggiungiRiga(double totale, double ivaPerc);
    void AggiungiSaldato(double importoSaldato);
    void ImpostaSpedizione(double spese);

    double Imponibile() const { return m_imponibile; }
    double Iva() const { return m_iva; }
    double Spedizione() const { return m_spedizione; }
    double Totale() const;
    double Saldato() const { return m_saldato; }

private:
    double m_imponibile = 0;
    double m_iva = 0;
    double m_spedizione = 0;
    double m_saldato = 0;
};
