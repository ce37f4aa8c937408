#include "documents/sales/crvPrintoutNotaVendita.h"
#include "common/crvDisegnoStampa.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include <wx/dc.h>

namespace {
// The quantity's column runs from the line at 330 to the one at 365; it is
// right-aligned at 350 while it fits there.
constexpr int DESTRA_QUANTITA = 350, LINEA_QUANTITA = 330, LINEA_PREZZO = 365;
} // namespace

crvStileStampaDocumentoCliente crvPrintoutNotaVendita::Stile() {
    crvStileStampaDocumentoCliente s;
    s.intestazione = false;
    s.ParteSuUnaRiga();
    s.titoloParteGrassetto = false;
    s.xVarcoParte = 48;
    s.larghezzaVarcoParte = 39;
    s.lineeVerticali = {120, 330, 365, 460};
    s.colonne = {{20, 100, "Seriale"},
                 {120, 210, "Descrizione"},
                 {330, 30, "Q.ta"},
                 {365, 95, "Prezzo unit. euro"},
                 {460, 96, "Importo euro"}};
    s.puntiTitoliColonne = PUNTI;
    s.passoLinea = 12;
    s.distanzaRighe = 20;
    // An 8-point line is about ten units high: it must end above the frame at 605.
    s.limiteRighe = 594;
    s.limiteCoda = 594;
    s.puntiRighe = PUNTI;
    s.colonnaCodice = 100;
    s.larghezzaCodice = LARGHEZZA_SERIALI;
    s.xDescrizione = 125;
    s.larghezzaDescrizione = LARGHEZZA_DESCRIZIONE;
    s.xTotali = 460;
    s.larghezzaTotali = 96;
    s.destraEtichette = 455;
    s.puntiEtichette = PUNTI;
    s.etichettaTotale = "TOTALE";
    s.puntiValori = PUNTI;
    s.ivaNeiTotali = false;
    s.totaliOgniPagina = false;
    s.puntiPiede = PUNTI;
    s.varcoPagamento = wxRect(38, 665, 112, 10);
    s.titoloPagamento = wxPoint(40, 663);
    s.firme = true;
    return s;
}

crvPrintoutNotaVendita::crvPrintoutNotaVendita(const wchar_t* titolo,
                                               const crvPanelOperazioniNoteVendita* editor,
                                               crvDatabase* db)
    : crvPrintoutNotaVendita(titolo, Dati(*editor), db) {}

crvPrintoutNotaVendita::crvPrintoutNotaVendita(const wchar_t* titolo,
                                               const crvDatiStampaNotaVendita& dati,
                                               crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo ? wxString(titolo) : wxString(), dati, db, Stile()) {}

crvDatiStampaNotaVendita crvPrintoutNotaVendita::Dati(const crvPanelOperazioniNoteVendita& e) {
    crvDatiStampaNotaVendita d;
    d.idCliente = e.GetIdCliente();
    d.data = e.GetData();
    d.righe.assign(e.GetRighe().Righe().begin(), e.GetRighe().Righe().end());
    d.testoAggiuntivo = e.GetTestoAggiuntivo();
    d.imponibile = e.GetImponibile();
    d.speseSpedizione = e.GetSpeseSpedizione();
    d.totale = e.GetTotale();
    d.modalitaPagamento = e.GetModalitaPagamento();
    return d;
}

wxFont crvPrintoutNotaVendita::FontIniziale() const {
    return wxFont(wxFontInfo(PUNTI).Family(wxFONTFAMILY_SWISS));
}

wxString crvPrintoutNotaVendita::TestoCodice(const crvRigaDocumento& r) const {
    return r.seriale_inizio + " " + r.seriale_fine;
}

wxArrayString crvPrintoutNotaVendita::RigheCodice(const wxDC& dc, const crvRigaDocumento& r,
                                                  const wxString& seriali) const {
    if (dc.GetTextExtent(r.seriale_inizio).x <= LARGHEZZA_SERIALI &&
        dc.GetTextExtent(r.seriale_fine).x <= LARGHEZZA_SERIALI)
        return SpezzaTesto(dc, seriali, LARGHEZZA_SERIALI);
    // The wrap would cut a number in two: each on a line of its own, whole, made
    // smaller if it must.
    wxArrayString righe;
    righe.Add(r.seriale_inizio);
    righe.Add(r.seriale_fine);
    return righe;
}

void crvPrintoutNotaVendita::StampaValori(wxDC& dc, const crvRigaDocumento& r, int y) {
    // A quantity too wide for its place takes the column up to the line at its right.
    const wxString quantita = crvDisegnoStampa::Cifra(r.quantita);
    if (dc.GetTextExtent(quantita).x <= DESTRA_QUANTITA - LINEA_QUANTITA - 2)
        ValoreADestra(dc, quantita, DESTRA_QUANTITA, y);
    else
        ValoreADestra(dc, quantita, LINEA_PREZZO - 2, y);
    ValoreADestra(dc, Euro(r.prezzo_unitario, 2), 455, y);
    ValoreADestra(dc, Euro(r.totale, 2), 551, y);
}
