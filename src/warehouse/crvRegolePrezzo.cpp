#include "warehouse/crvRegolePrezzo.h"
#include <cmath>

namespace {
std::optional<double> Finito(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

std::optional<double> crvRegolePrezzo::Prezzo(double costoMedio, double ricarico) {
    return Finito(((ricarico + 100) * costoMedio) / 100);
}

std::optional<double> crvRegolePrezzo::MargineDaRicarico(double ricarico) {
    if (ricarico + 100 == 0)
        return std::nullopt;
    return Finito((ricarico * 100) / (ricarico + 100));
}

std::optional<double> crvRegolePrezzo::RicaricoDaMargine(double margine) {
    if (100 - margine == 0)
        return std::nullopt;
    return Finito((margine / (100 - margine)) * 100);
}

std::optional<double> crvRegolePrezzo::RicaricoDaPrezzo(double prezzoListino, double costoMedio) {
    if (costoMedio == 0)
        return std::nullopt;
    return Finito(((prezzoListino - costoMedio) * 100) / costoMedio);
}

crvRisultatoPrezzo crvRegolePrezzo::ListinoSoloConCosto(crvRisultatoPrezzo risultato,
                                                         double costoMedio) {
    if (costoMedio == 0)
        risultato.prezzoListino.reset();
    return risultato;
}

crvRisultatoPrezzo crvRegolePrezzo::DaCostoMedio(double costoMedio, double ricarico) {
    crvRisultatoPrezzo r;
    r.prezzoListino = Prezzo(costoMedio, ricarico);
    return r;
}

crvRisultatoPrezzo crvRegolePrezzo::DaIva(double costoMedio, double ricarico) {
    return DaRicarico(ricarico, costoMedio);
}

crvRisultatoPrezzo crvRegolePrezzo::DaPrezzoListino(double prezzoListino, double costoMedio) {
    crvRisultatoPrezzo r;
    r.ricarico = RicaricoDaPrezzo(prezzoListino, costoMedio);
    if (r.ricarico)
        r.margine = MargineDaRicarico(*r.ricarico);
    return r;
}

crvRisultatoPrezzo crvRegolePrezzo::DaMargine(double margine, double costoMedio) {
    crvRisultatoPrezzo r;
    r.ricarico = RicaricoDaMargine(margine);
    if (r.ricarico)
        r.prezzoListino = Prezzo(costoMedio, *r.ricarico);
    return r;
}

crvRisultatoPrezzo crvRegolePrezzo::DaRicarico(double ricarico, double costoMedio) {
    crvRisultatoPrezzo r;
    r.margine = MargineDaRicarico(ricarico);
    r.prezzoListino = Prezzo(costoMedio, ricarico);
    return r;
}
