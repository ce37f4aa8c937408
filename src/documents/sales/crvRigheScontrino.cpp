#include "documents/sales/crvRigheScontrino.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"

double crvRigheScontrino::Totale(const wxString& quantita, const wxString& prezzo,
                                 const wxString& sconto1) {
    double lordo = crvNumeri::LeggiReale(quantita) * crvNumeri::LeggiReale(prezzo);
    return lordo - lordo / 100 * crvNumeri::LeggiReale(sconto1);
}

double crvRigheScontrino::Importo(const wxString& quantita, const wxString& prezzo,
                                   const wxString& sconto1) {
    return ImportoAlCentesimo(Totale(quantita, prezzo, sconto1));
}

bool crvRigheScontrino::IsVuota(const RigaScontrino& r) {
    return r.codice.empty() && r.descrizione.empty() && r.prezzo_unitario == "0";
}

RigaScontrino crvRigheScontrino::Vuota(const wxString& quantita) {
    RigaScontrino r;
    r.quantita = quantita.empty() ? wxString("1") : quantita;
    r.iva_perc = r.prezzo_unitario = r.totale = r.sconto1 = "0";
    r.stato = RIGA_NUOVA;
    r.compilata = false;
    return r;
}

void crvRigheScontrino::EliminaVuote(arrayRigheScontrini& righe) {
    size_t i = 0;
    while (i < righe.GetCount()) {
        if (IsVuota(righe[i]))
            righe.Elimina(static_cast<long>(i));
        else
            ++i;
    }
}
