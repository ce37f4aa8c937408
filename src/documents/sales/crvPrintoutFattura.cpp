#include "documents/sales/crvPrintoutFattura.h"

namespace {
crvDatiStampaDocumentoCliente Comuni(const crvDatiStampaFattura& f) {
    crvDatiStampaDocumentoCliente d;
    d.numero = f.numero;
    d.anno = f.anno;
    d.idCliente = f.idCliente;
    d.data = f.data;
    d.righe.assign(f.righe.begin(), f.righe.end());
    d.imponibile = f.imponibile;
    d.speseSpedizione = f.speseSpedizione;
    d.iva = f.iva;
    d.totale = f.totale;
    d.testoAggiuntivo = f.testoAggiuntivo;
    d.modalitaPagamento = f.modalitaPagamento;
    d.riferimento = f.riferimento;
    d.colli = f.colli;
    return d;
}
} // namespace

crvStileStampaDocumentoCliente crvPrintoutFattura::Stile() {
    crvStileStampaDocumentoCliente s;
    s.etichetteGrassetto = true;
    s.passoLinea = 10;
    s.distanzaRighe = 16;
    s.limiteRighe = 550;
    s.puntiRighe = PUNTI_RIGHE;
    s.larghezzaCodice = LARGHEZZA_CODICE;
    s.larghezzaDescrizione = LARGHEZZA_DESCRIZIONE;
    s.valuta = wxString::FromUTF8("€ ");
    s.etichettaTotale = "TOTALE";
    s.puntiValori = 8;
    s.totaliOgniPagina = false;
    s.piedeComeTotali = true;
    s.colli = true;
    s.firme = true;
    s.riferimentoConFirme = true;
    return s;
}

crvPrintoutFattura::crvPrintoutFattura(const wxString& titolo, const crvDatiStampaFattura& dati,
                                       crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, Comuni(dati), db, Stile()),
      m_notaCredito(dati.notaCredito) {}

crvPrintoutFattura::Titolo crvPrintoutFattura::TitoloStampa() const {
    if (m_notaCredito)
        return {"Nota di credito N.", 360, "NOTA DI CREDITO", wxRect(536, 105, 20, 6)};
    return {"Fattura N.", 420, "FATTURA", wxRect(466, 105, 90, 6)};
}
