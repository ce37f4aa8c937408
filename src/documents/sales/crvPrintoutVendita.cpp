#include "documents/sales/crvPrintoutVendita.h"
#include "documents/sales/crvPrintoutFattura.h"
#include <algorithm>

crvStileStampaDocumentoCliente crvPrintoutVendita::Stile() {
    crvStileStampaDocumentoCliente s = crvPrintoutFattura::Stile();
    // The customer box, all of it said here: the caption in 7 points bold in the opening
    // at 45; the labels in 7 points regular at 135, 148, 161, 174 and 187; the values in
    // bold, the name wrapped from 128 twelve units a line, the others at 152, 165, 178
    // and 191, from x 80 and, beside "Prov." and "C.F.", from 205.
    s.puntiCliente = 7;
    s.titoloParteGrassetto = true;
    s.xVarcoParte = 45;
    s.larghezzaVarcoParte = 42;
    s.etichetteGrassetto = false;
    s.yEtichette = {135, 148, 161, 174, 187};
    const int valori[5] = {128, 152, 165, 178, 191};
    std::copy(valori, valori + 5, s.yCliente);
    s.xValori = 80;
    s.xValoriDestra = 205;
    s.ragioneSocialeACapo = true;
    return s;
}

crvPrintoutVendita::crvPrintoutVendita(const wxString& titolo, const crvDatiStampaFattura& dati,
                                       crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()) {}

crvPrintoutVendita::Titolo crvPrintoutVendita::TitoloStampa() const {
    return {"DDT N.", 420, "DDT", wxRect(426, 105, 110, 6)};
}
