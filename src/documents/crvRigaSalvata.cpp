#include "documents/crvRigaSalvata.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"

void crvRigaSalvata::LeggiFinoALotto(const crvRigaDb& v, crvRigaDocumento& r) {
    v.Prendi(0, r.id);
    v.Prendi(2, r.codice);
    v.Prendi(3, r.descrizione);
    v.Prendi(4, r.quantita);
    v.Prendi(5, r.prezzo_unitario);
    v.Prendi(6, r.iva_perc);
    v.Prendi(7, r.seriale_inizio);
    v.Prendi(8, r.seriale_fine);
    v.Prendi(9, r.unita_misura);
    v.Prendi(10, r.peso_lordo);
    v.Prendi(11, r.tara);
    v.Prendi(12, r.peso_netto);
    v.Prendi(13, r.colli);
    v.Prendi(14, r.lotto);
    r.stato = RIGA_INVARIATA;
}

void crvRigaSalvata::Leggi(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    v.Prendi(15, r.sconto);
    v.Prendi(16, r.sconto2);
}

void crvRigaSalvata::LeggiDDT(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    v.Prendi(16, r.codice_barre);
    r.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                    crvNumeri::LeggiReale(r.prezzo_unitario));
}

void crvRigaSalvata::LeggiOrdine(const crvRigaDb& v, crvRigaDocumento& r) {
    v.Prendi(0, r.id);
    v.Prendi(2, r.codice);
    v.Prendi(3, r.descrizione);
    v.Prendi(4, r.quantita);
    v.Prendi(5, r.data_consegna);
    v.Prendi(6, r.prezzo_unitario);
    v.Prendi(7, r.iva_perc);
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
