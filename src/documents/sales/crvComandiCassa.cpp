#include "documents/sales/crvComandiCassa.h"
#include "controls/crvNumeri.h"
#include <cmath>
#include <cstdio>

namespace {
// A whole number as "%.0f" writes it: no point, no grouping, the sign kept.
std::string Intero(double valore) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.0f", valore);
    return testo;
}

// An amount as "%.2f" writes it, without its decimal point: the cents, the sign kept.
std::string Centesimi(double valore) {
    std::string centesimi;
    for (char c : std::string(crvNumeri::Formatta2f(valore).utf8_str()))
        if (c != '.' && c != ',')
            centesimi += c;
    return centesimi;
}

char SenzaAccento(wxUniChar c) {
    const wchar_t* da = L"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖòóôõöÙÚÛÜùúûüÇçÑñÝýÿ";
    const char* a = "AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNnYyy";
    for (size_t i = 0; da[i]; ++i)
        if (static_cast<wchar_t>(c.GetValue()) == da[i])
            return a[i];
    return '?';
}
} // namespace

std::string crvComandiCassa::Apertura() {
    return "KXCL\n";
}

bool crvComandiCassa::ServeQuantita(const wxString& quantita) {
    return crvNumeri::LeggiReale(quantita) != 1.0;
}

std::string crvComandiCassa::RigaQuantita(const wxString& quantita) {
    return "KR" + Intero(crvNumeri::LeggiReale(quantita)) + "*\r\n";
}

std::string crvComandiCassa::RigaArticolo(const wxString& prezzo, const wxString& sconto1,
                                          const wxString& descrizione) {
    double p = crvNumeri::LeggiReale(prezzo);
    double netto = p - p / 100 * crvNumeri::LeggiReale(sconto1);
    return "KR" + Centesimi(netto) + "R1" + Ascii(descrizione.Left(LUNGHEZZA_DESCRIZIONE)) +
           "\r\n";
}

std::string crvComandiCassa::RigaImporto(const wxString& importo, const wxString& descrizione) {
    return "KR" + Centesimi(crvNumeri::LeggiReale(importo)) + "R1" +
           Ascii(descrizione.Left(LUNGHEZZA_DESCRIZIONE)) + "\r\n";
}

bool crvComandiCassa::IsQuantitaIntera(const wxString& quantita) {
    const double q = crvNumeri::LeggiReale(quantita);
    return q == std::trunc(q);
}

std::vector<std::string> crvComandiCassa::Righe(const std::vector<RigaScontrino>& righe) {
    std::vector<std::string> linee;
    for (const RigaScontrino& r : righe) {
        if (!IsQuantitaIntera(r.quantita)) {
            linee.push_back(RigaImporto(r.totale, r.descrizione));
            continue;
        }
        if (ServeQuantita(r.quantita))
            linee.push_back(RigaQuantita(r.quantita));
        linee.push_back(RigaArticolo(r.prezzo_unitario, r.sconto1, r.descrizione));
    }
    return linee;
}

std::string crvComandiCassa::Ascii(const wxString& testo) {
    std::string ascii;
    for (wxUniChar c : testo)
        ascii += c.IsAscii() ? static_cast<char>(c.GetValue()) : SenzaAccento(c);
    return ascii;
}
