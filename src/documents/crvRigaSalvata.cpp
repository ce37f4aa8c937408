#include "documents/crvRigaSalvata.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"

namespace {
// Column i into the field: the text read is handed over, not copied once more.
void Prendi(wxString& campo, wxString letto) {
    campo.swap(letto);
}
} // namespace

void crvRigaSalvata::LeggiFinoALotto(const crvRigaDb& v, crvRigaDocumento& r) {
    Prendi(r.id, v.Testo(0));
    Prendi(r.codice, v.Testo(2));
    Prendi(r.descrizione, v.Testo(3));
    Prendi(r.quantita, v.Testo(4));
    Prendi(r.prezzo_unitario, v.Testo(5));
    Prendi(r.iva_perc, v.Testo(6));
    Prendi(r.seriale_inizio, v.Testo(7));
    Prendi(r.seriale_fine, v.Testo(8));
    Prendi(r.unita_misura, v.Testo(9));
    Prendi(r.peso_lordo, v.Testo(10));
    Prendi(r.tara, v.Testo(11));
    Prendi(r.peso_netto, v.Testo(12));
    Prendi(r.colli, v.Testo(13));
    Prendi(r.lotto, v.Testo(14));
    r.stato = RIGA_INVARIATA;
}

void crvRigaSalvata::Leggi(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    Prendi(r.sconto, v.Testo(15));
    Prendi(r.sconto2, v.Testo(16));
}

void crvRigaSalvata::LeggiDDT(const crvRigaDb& v, crvRigaDocumento& r) {
    LeggiFinoALotto(v, r);
    Prendi(r.codice_barre, v.Testo(16));
    r.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                    crvNumeri::LeggiReale(r.prezzo_unitario));
}

void crvRigaSalvata::LeggiOrdine(const crvRigaDb& v, crvRigaDocumento& r) {
    Prendi(r.id, v.Testo(0));
    Prendi(r.codice, v.Testo(2));
    Prendi(r.descrizione, v.Testo(3));
    Prendi(r.quantita, v.Testo(4));
    Prendi(r.data_consegna, v.Testo(5));
    Prendi(r.prezzo_unitario, v.Testo(6));
    Prendi(r.iva_perc, v.Testo(7));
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
