#include "controls/crvNumeri.h"
#include "controls/crvConversioni.h"
#include <charconv>
#include <cmath>
#include <string>

namespace {
bool Cifra(wxUniChar c) {
    return c >= '0' && c <= '9';
}

wxString Fisso(double valore, int decimali) {
    // Big enough for the widest double in fixed form (309 digits) plus decimals.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed, decimali);
    return crvNumeri::DaAscii(buf, size_t(r.ptr - buf));
}
} // namespace

namespace {
// The leading number of the text as LeggiReale reads it, and the index just past it;
// false (and 0) when there is none or it is beyond a double's range.
bool Leggi(const wxString& testo, double& valore, size_t& fine) {
    std::string numero;
    size_t i = 0, n = testo.length();
    while (i < n && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < n && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }
    size_t cifre = 0;
    for (; i < n && Cifra(testo[i]); ++i, ++cifre)
        numero += char(testo[i].GetValue());
    if (i < n && testo[i] == '.') {
        // Points that a comma follows are thousands marks, the comma the decimal mark, as
        // a field takes "1.234,56" typed or pasted; without a comma the point is decimal.
        size_t j = i, dopo = 0;
        std::string intere;
        for (; j < n && (Cifra(testo[j]) || testo[j] == '.'); ++j)
            if (testo[j] != '.') {
                intere += char(testo[j].GetValue());
                ++dopo;
            }
        if (j < n && testo[j] == ',') {
            numero += intere;
            cifre += dopo;
            i = j;
        }
    }
    if (i < n && (testo[i] == '.' || testo[i] == ',')) {
        numero += '.';
        for (++i; i < n && Cifra(testo[i]); ++i, ++cifre)
            numero += char(testo[i].GetValue());
    }
    valore = 0;
    fine = i;
    if (cifre == 0)
        return false;
    if (i < n && (testo[i] == 'e' || testo[i] == 'E')) {
        size_t j = i + 1;
        std::string esponente = "e";
        if (j < n && (testo[j] == '+' || testo[j] == '-'))
            esponente += char(testo[j++].GetValue());
        size_t inizio = j;
        for (; j < n && Cifra(testo[j]); ++j)
            esponente += char(testo[j].GetValue());
        if (j > inizio) { // "3e" or "3e+" is just 3
            numero += esponente;
            fine = j;
        }
    }
    auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valore,
                             std::chars_format::general);
    // Out of range, too small or too large, it reads as 0 and is no number a cell draws.
    if (r.ec != std::errc() || !std::isfinite(valore)) {
        valore = 0;
        return false;
    }
    if (negativo)
        valore = -valore;
    return true;
}
} // namespace

double crvNumeri::LeggiReale(const wxString& testo) {
    double valore = 0;
    size_t fine = 0;
    return Leggi(testo, valore, fine) ? valore : 0;
}

bool crvNumeri::LeggiRealeIntero(const wxString& testo, double& valore) {
    size_t fine = 0;
    if (!Leggi(testo, valore, fine))
        return false;
    while (fine < testo.length() && (testo[fine] == ' ' || testo[fine] == '\t'))
        ++fine;
    return fine == testo.length();
}

long crvNumeri::LeggiIntero(const wxString& testo) {
    size_t i = 0, n = testo.length();
    while (i < n && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    std::string numero;
    if (i < n && (testo[i] == '+' || testo[i] == '-')) {
        if (testo[i] == '-')
            numero += '-';
        ++i;
    }
    for (; i < n && Cifra(testo[i]); ++i)
        numero += char(testo[i].GetValue());
    long valore = 0;
    auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    return r.ec == std::errc() ? valore : 0;
}

wxString crvNumeri::DaAscii(const char* testo, size_t lunghezza) {
    wchar_t largo[128];
    if (lunghezza > sizeof largo / sizeof largo[0])
        return wxString(std::wstring(testo, testo + lunghezza));
    for (size_t i = 0; i < lunghezza; ++i)
        largo[i] = static_cast<unsigned char>(testo[i]);
    return wxString(largo, lunghezza);
}

wxString crvNumeri::Formatta2f(double valore) {
    // Written from the cents the amount is rounded to, so its text is that amount.
    return std::isfinite(valore) ? Fisso(ImportoAlCentesimo(valore), 2) : Fisso(valore, 2);
}

wxString crvNumeri::Formatta4f(double valore) {
    return Fisso(valore, 4);
}

wxString crvNumeri::FormattaQuantita(double valore) {
    return Fisso(valore, 2);
}

wxString crvNumeri::FormattaEsatto(double valore) {
    if (!std::isfinite(valore))
        return "0";
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    return DaAscii(buf, size_t(r.ptr - buf));
}

wxString crvNumeri::FormattaG(double valore) {
    if (!std::isfinite(valore))
        return "0";
    // Fifteen significant digits as d.dddddddddddddde±x, then placed without exponent.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    std::string segno;
    if (s[0] == '-') {
        segno = "-";
        s.erase(0, 1);
    }
    size_t e = s.find('e');
    int esponente = std::stoi(s.substr(e + 1));
    std::string cifre = s.substr(0, 1) + s.substr(2, e - 2);
    while (cifre.size() > 1 && cifre.back() == '0')
        cifre.pop_back();
    if (cifre == "0")
        return segno.empty() ? wxString("0") : wxString("-0");
    std::string risultato;
    if (esponente < 0) {
        risultato = "0." + std::string(-esponente - 1, '0') + cifre;
    } else if (size_t(esponente) + 1 >= cifre.size()) {
        risultato = cifre + std::string(esponente + 1 - cifre.size(), '0');
    } else {
        risultato = cifre.substr(0, esponente + 1) + "." + cifre.substr(esponente + 1);
    }
    risultato.insert(0, segno);
    return DaAscii(risultato.data(), risultato.size());
}

wxString crvNumeri::FormattaPercentuale(double valore) {
    if (!std::isfinite(valore))
        return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, 6);
    return DaAscii(buf, size_t(r.ptr - buf));
}
