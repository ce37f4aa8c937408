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
    Somma(m_imponibile, totale);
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
    }
}

void crvTotaliDocumento::AggiungiSaldato(double importoSaldato) {
    Somma(m_saldato, ImportoAlCentesimo(importoSaldato));
}

void crvTotaliDocumento::ImpostaSpedizione(double spese) {
    m_spedizione = ImportoAlCentesimo(spese);
}

double crvTotaliDocumento::Imponibile() const {
    return ImportoAlCentesimo(m_imponibile);
}

double crvTotaliDocumento::Iva() const {
    // The shipping's VAT joins the rows' as they are summed: a row's more.
    double spedizione = m_spedizione / 100 * m_ivaSpedizione;
    if (m_modo == IVA_PER_RIGA)
        spedizione = ImportoAlCentesimo(spedizione);
    const double iva = m_iva + spedizione;
    return ImportoAlCentesimo(std::isfinite(iva) ? iva : m_iva);
}

double crvTotaliDocumento::Saldato() const {
    return ImportoAlCentesimo(m_saldato);
}

double crvTotaliDocumento::Totale() const {
    // The sum of the amounts as they are shown, taken to the cent again so that the
    // double added up is the one nearest to those cents.
    return ImportoAlCentesimo(Imponibile() + Iva() + Spedizione());
}
