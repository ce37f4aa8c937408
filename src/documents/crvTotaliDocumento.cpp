#include "documents/crvTotaliDocumento.h"
#include "controls/crvConversioni.h"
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
    double iva = ArrotondaDueDecimali(totale / 100 * ivaPerc);
    if (std::isfinite(iva)) {
        double nuova = ArrotondaDueDecimali(iva + m_iva);
        if (std::isfinite(nuova))
            m_iva = nuova;
    }
}

void crvTotaliDocumento::AggiungiSaldato(double importoSaldato) {
    Somma(m_saldato, importoSaldato);
}

void crvTotaliDocumento::ImpostaSpedizione(double spese) {
    m_spedizione = std::isfinite(spese) ? spese : 0;
}

double crvTotaliDocumento::Totale() const {
    double t = m_imponibile + m_iva + m_spedizione;
    return std::isfinite(t) ? t : 0;
}
