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

double AlCentesimo(double valore) {
    const double c = ArrotondaDueDecimali(valore);
    return std::isfinite(c) ? c : 0;
}
} // namespace

void crvTotaliDocumento::AggiungiRiga(double totale, double ivaPerc) {
    Somma(m_imponibile, totale);
    const double iva = totale / 100 * ivaPerc;
    switch (m_modo) {
    case IVA_PER_RIGA: {
        // The running sum stays at two decimals.
        const double riga = ArrotondaDueDecimali(iva);
        if (std::isfinite(riga)) {
            const double nuova = ArrotondaDueDecimali(riga + m_iva);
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
    Somma(m_saldato, AlCentesimo(importoSaldato));
}

void crvTotaliDocumento::ImpostaSpedizione(double spese) {
    m_spedizione = std::isfinite(spese) ? AlCentesimo(spese) : 0;
}

double crvTotaliDocumento::Imponibile() const {
    return AlCentesimo(m_imponibile);
}

double crvTotaliDocumento::Iva() const {
    return AlCentesimo(m_iva);
}

double crvTotaliDocumento::Saldato() const {
    return AlCentesimo(m_saldato);
}

double crvTotaliDocumento::Totale() const {
    // The sum of the amounts as they are shown, taken to the cent again so that the
    // double added up is the one nearest to those cents.
    const double t = Imponibile() + Iva() + Spedizione();
    return std::isfinite(t) ? AlCentesimo(t) : 0;
}
