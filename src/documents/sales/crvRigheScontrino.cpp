/*
 * Computes the amounts of receipt rows and decides which rows count as empty, so that they can be
 * created and removed by the same rule.
 */
#include "documents/sales/crvRigheScontrino.h"
#include "controls/crvConversioni.h"

// Not rounded; Importo rounds the result. 2 pieces at 10 with 15 percent off: 20 - 20 / 100 * 15 =
// 17.
double crvRigheScontrino::Totale(double quantita, double prezzo, double sconto1) {
    double lordo = quantita * prezzo;
    return lordo - lordo / 100 * sconto1;
}

double crvRigheScontrino::Importo(double quantita, double prezzo, double sconto1) {
    return ImportoAlCentesimo(Totale(quantita, prezzo, sconto1));
}

// The quantity is not looked at, since a new row from Vuota already has one.
bool crvRigheScontrino::IsVuota(const RigaScontrino& r) {
    return r.codice.empty() && r.descrizione.empty() && r.prezzo_unitario == crvNumero(0.0);
}

RigaScontrino crvRigheScontrino::Vuota(const crvNumero& quantita) {
    RigaScontrino r;
    r.quantita = quantita.Vuoto() ? crvNumero(1.0) : quantita;
    r.iva_perc = r.prezzo_unitario = r.totale = r.sconto1 = 0.0;
    r.stato = RIGA_NUOVA;
    r.compilata = false;
    return r;
}

void crvRigheScontrino::EliminaVuote(arrayRigheScontrini& righe) {
    size_t i = 0;
    while (i < righe.GetCount()) {
        // After a removal i stays put, because the next row has moved into its place.
        if (IsVuota(righe[i]))
            righe.Elimina(static_cast<long>(i));
        else
            ++i;
    }
}
