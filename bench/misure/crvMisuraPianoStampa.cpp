// Page plans of 1000-row printouts whose descriptions wrap (150 characters each, over
// two or three lines): the quote (the customer documents' printout) and the invoice.
// The floor is the same texts measured once each, whole, on the same kind of context
// in the rows' font: what a plan cannot do with less.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutBase.h"
#include "db/crvDatabase.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvPrintoutPreventivi.h"
#include <wx/dcmemory.h>

namespace {
const char* const PAROLE[] = {"guarnizione", "alluminio", "raccordo", "filettato", "zincato",
                              "inox",        "flangia",   "tubo",     "valvola",   "sfera",
                              "ottone",      "nichelato", "per",      "con",       "attacco"};

// Row i: its code and a 150-character description of trade words and row numbers.
void Testi(int i, wxString& codice, wxString& descrizione) {
    codice = wxString::Format("P%06d", i);
    descrizione.clear();
    for (int k = 0; descrizione.length() < 150; ++k)
        descrizione += (k % 3 == 2 ? wxString::Format("%dx%d", i % 97, k + i % 13)
                                   : wxString(PAROLE[(i * 7 + k * 5) % 15])) +
                       " ";
    descrizione.Truncate(150);
}

template <class Riga> std::vector<Riga> Righe() {
    std::vector<Riga> righe(1000);
    for (int i = 0; i < 1000; ++i) {
        Testi(i, righe[i].codice, righe[i].descrizione);
        righe[i].quantita = 1.0;
        righe[i].prezzo_unitario = righe[i].totale = 12.5;
    }
    return righe;
}

crvDatabase& Db(const wxString& file) {
    static crvDatabase db;
    if (!db.IsAperto() && !db.Apri(file))
        crvFallisciMisura("piano stampa: " + db.UltimoErrore());
    return db;
}

void Preventivo(const wxString& file) {
    Finestra(file);
    static crvDatiStampaDocumentoCliente dati = [] {
        crvDatiStampaDocumentoCliente d;
        d.numero = "1";
        d.anno = "2025";
        d.idCliente = "1";
        d.righe = Righe<crvRigaDocumento>();
        return d;
    }();
    crvPrintoutPreventivi printout("Printout Preventivo", dati, &Db(file));
    if (printout.NumeroPagine() < 50)
        crvFallisciMisura("piano stampa: too few pages for 1000 wrapped rows");
}

void Fattura(const wxString& file) {
    Finestra(file);
    static crvDatiStampaFattura dati = [] {
        crvDatiStampaFattura d;
        d.numero = "1";
        d.anno = "2025";
        d.idCliente = "1";
        d.righe = Righe<crvRigaDocumento>();
        return d;
    }();
    crvPrintoutFattura printout("Printout Fattura", dati, &Db(file));
    if (printout.NumeroPagine() < 40)
        crvFallisciMisura("piano stampa: too few pages for 1000 wrapped rows");
}

// The floor: a context of the logical page in the rows' font, each code and each
// description measured once.
void Pavimento(const wxString& file) {
    Finestra(file);
    static const std::vector<crvRigaDocumento> righe = Righe<crvRigaDocumento>();
    wxBitmap foglio(crvPrintoutBase::PAGINA_STANDARD.x, crvPrintoutBase::PAGINA_STANDARD.y);
    wxMemoryDC dc(foglio);
    crvDisegnoStampa::ImpostaFont(dc, wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold()));
    crvDisegnoStampa::Font(dc, 7, false);
    long somma = 0;
    for (const crvRigaDocumento& r : righe)
        somma += dc.GetTextExtent(r.codice).x + dc.GetTextExtent(r.descrizione).x;
    if (somma <= 0)
        crvFallisciMisura("piano stampa (nudo): nothing measured");
}

crvRegistraMisura preventivo({"piano_stampa_preventivo_1000",
                              "page plan of a 1000-row quote printout, 150-character descriptions",
                              Preventivo, Pavimento});
crvRegistraMisura fattura({"piano_stampa_fattura_lunga_1000",
                           "page plan of a 1000-row invoice printout, 150-character descriptions",
                           Fattura, Pavimento});
} // namespace
