#include "documents/crvRigaSalvata.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"

void crvRigaSalvata::LeggiFinoALotto(const crvRigaDb& v, crvRigaDocumento& r) {
    r.id = v.Testo(0);
    r.codice = v.Testo(2);
    r.descrizione = v.Testo(3);
    r.quantita = v.Testo(4);
    r.prezzo_unitario = v.Testo(5);
    r.iva_perc = v.Testo(6);
    r.seriale_inizio = v.Testo(7);
    r.seriale_fine = v.Testo(8);
    r.unita_misura = v.Testo(9);
    r.peso_lordo = v.Testo(10);
    r.tara = v.Testo(11);
    r.peso_netto = v.Testo(12);
    r.colli = v.Testo(13);
    r.lotto = v.Testo(14);
    r.stato = RIGA_INVARIATA;
}

void crvRigaSalvata::Leggi(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    r.sconto = v.Testo(15);
    r.sconto2 = v.Testo(16);
}

void crvRigaSalvata::LeggiDDT(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    r.codice_barre = v.Testo(16);
    r.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                    crvNumeri::LeggiReale(r.prezzo_unitario));
}

void crvRigaSalvata::LeggiOrdine(const crvRigaDb& v, crvRigaDocumento& r) {
    r.id = v.Testo(0);
    r.codice = v.Testo(2);
    r.descrizione = v.Testo(3);
    r.quantita = v.Testo(4);
    r.data_consegna = v.Testo(5);
    r.prezzo_unitario = v.Testo(6);
    r.iva_perc = v.Testo(7);
    r.stato = RIGA_INVARIATA;
    r.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                    crvNumeri::LeggiReale(r.prezzo_unitario));
}

crvDatabase::Parametri crvRigaSalvata::Valori(const crvRigaDocumento& r, long long idDocumento) {
    auto Reale = [](const wxString& t) { return crvNumeri::LeggiReale(t); };
    auto RealeOZero = [&](const wxString& t) { return t.empty() ? 0.0 : Reale(t); };
    return {idDocumento,         r.codice,        r.descrizione,    Reale(r.quantita),
            Reale(r.prezzo_unitario), Reale(r.iva_perc), r.seriale_inizio, r.seriale_fine,
            r.unita_misura,      Reale(r.peso_lordo), Reale(r.tara),  Reale(r.peso_netto),
            RealeOZero(r.colli), r.lotto,         RealeOZero(r.sconto), RealeOZero(r.sconto2)};
}
