/*
 * Accumulates a document's rows and instalments as they are added and works out the totals when
 * they are asked for. The rows' VAT grows row by row, while the shipping's joins it only on
 * reading, so the shipping can be set before or after the rows. A stored total takes the place of
 * the computed one, and the amounts that depend on it are derived from it.
 */
#include "documents/crvTotaliDocumento.h"
#include "controls/crvConversioni.h"
#include "documents/crvAritmeticaRighe.h"
#include <cmath>

namespace {
void Somma(double& somma, double valore) {
    double nuova = somma + valore;
    if (std::isfinite(nuova))
        somma = nuova;
}
} // namespace

void crvTotaliDocumento::AggiungiRiga(double totale, double ivaPerc) {
    // Kept as given, even where a sum below skips the value, because StesseVoci() compares these
    // pairs.
    m_voci.emplace_back(totale, ivaPerc);
    if (m_modo == SENZA_IVA) {
        Somma(m_imponibile, ImportoAlCentesimo(totale));
        return;
    }
    Somma(m_imponibile, totale);
    // Two rows of 10.03 at 22 % bear 2.2066 each: rounded row by row they give 4.42, summed
    // unrounded 4.4132, which is read as 4.41.
    const double iva = totale / 100 * ivaPerc;
    switch (m_modo) {
    case IVA_PER_RIGA: {
        // The running sum stays at two decimals.
        const double riga = ImportoAlCentesimo(iva);
        if (std::isfinite(riga)) {
            const double nuova = ImportoAlCentesimo(riga + m_iva);
            if (std::isfinite(nuova))
                m_iva = nuova;
        }
        break;
    }
    case IVA_SOMMATA:
        Somma(m_iva, iva);
        break;
    case IVA_SOMMATA_A_QUATTRO_DECIMALI:
        Somma(m_iva, iva);
        m_iva = crvAritmeticaRighe::Arrotonda4(m_iva).value_or(m_iva);
        break;
    case SENZA_IVA:
        break;
    }
}

void crvTotaliDocumento::AggiungiRata(double importo, double importoSaldato) {
    m_rate.emplace_back(importo, importoSaldato);
    Somma(m_saldato, ImportoAlCentesimo(importoSaldato));
}

void crvTotaliDocumento::ImpostaSpedizione(double spese) {
    m_spedizione = ImportoAlCentesimo(spese);
}

double crvTotaliDocumento::ImponibileCalcolato() const {
    return ImportoAlCentesimo(m_imponibile);
}

double crvTotaliDocumento::IvaCalcolata() const {
    // The shipping's VAT joins the rows' as they are summed: a row's more.
    double spedizione = m_spedizione / 100 * m_ivaSpedizione;
    if (m_modo == IVA_PER_RIGA)
        spedizione = ImportoAlCentesimo(spedizione);
    const double iva = m_iva + spedizione;
    // A shipping VAT that would make the sum stop being finite is left out, and the rows' VAT
    // stands alone.
    return ImportoAlCentesimo(std::isfinite(iva) ? iva : m_iva);
}

double crvTotaliDocumento::Imponibile() const {
    if (m_salvati.imponibile) {
        const double imponibile = ImportoAlCentesimo(*m_salvati.imponibile);
        // A stored 110 that holds a shipping of 10 gives 100.
        return m_salvati.speseNellImponibile ? ImportoAlCentesimo(imponibile - m_spedizione)
                                             : imponibile;
    }
    if (m_salvati.totale && m_modo == SENZA_IVA)
        return ImportoAlCentesimo(Totale() - m_spedizione);
    return ImponibileCalcolato();
}

double crvTotaliDocumento::Iva() const {
    if (m_modo == SENZA_IVA)
        return 0;
    // With a stored total Totale() returns before it asks for Iva() or Imponibile(), so the calls
    // do not go round in a circle. A stored 132 with 100 taxable and 10 of shipping leaves 22.
    if (m_salvati.totale)
        return ImportoAlCentesimo(Totale() - Imponibile() - m_spedizione);
    return IvaCalcolata();
}

double crvTotaliDocumento::Saldato() const {
    return ImportoAlCentesimo(m_salvati.saldato ? *m_salvati.saldato : m_saldato);
}

double crvTotaliDocumento::Totale() const {
    if (m_salvati.totale)
        return ImportoAlCentesimo(*m_salvati.totale);
    // The sum of the amounts as they are shown, taken to the cent again so that the
    // double added up is the one nearest to those cents.
    return ImportoAlCentesimo(Imponibile() + Iva() + Spedizione());
}
