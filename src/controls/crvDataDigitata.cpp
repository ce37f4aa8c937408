/*
 * Cuts a typed day/month/year text at its first two slashes and, when the values pass the range
 * checks, joins the pieces as year-month-day. The constructor stops at the first piece it cannot
 * take, leaving the rest at zero defaults that the checks reject, so a partial date gives the
 * empty text.
 */
#include "controls/crvDataDigitata.h"
#include <cerrno>
#include <climits>

bool crvDataDigitata::Numerico(const wxString& pezzo) {
    if (pezzo.empty())
        return false;
    size_t i = (pezzo[0] == '+' || pezzo[0] == '-') ? 1 : 0;
    for (; i < pezzo.length(); ++i)
        if (pezzo[i] < '0' || pezzo[i] > '9')
            return false;
    return true;
}

bool crvDataDigitata::Valore(const wxString& pezzo, long& valore) {
    size_t i = 0;
    bool negativo = false;
    if (i < pezzo.length() && (pezzo[i] == '+' || pezzo[i] == '-')) {
        negativo = pezzo[i] == '-';
        ++i;
    }
    size_t inizio = i;
    // Accumulate as a negative number so LONG_MIN fits.
    long v = 0;
    for (; i < pezzo.length() && pezzo[i] >= '0' && pezzo[i] <= '9'; ++i) {
        long cifra = long(pezzo[i].GetValue() - '0');
        // Tested before multiplying, since signed overflow is undefined. With a 64-bit long,
        // -922337203685477580 followed by 8 reaches LONG_MIN and passes; followed by 9 the bound
        // truncates to -922337203685477579 and the text is refused.
        if (v < (LONG_MIN + cifra) / 10)
            return false;
        v = v * 10 - cifra;
    }
    if (i == inizio)
        return false;
    if (!negativo) {
        // LONG_MIN has no positive counterpart to negate into; valore stays untouched on failure.
        if (v == LONG_MIN)
            return false;
        v = -v;
    }
    valore = v;
    return true;
}

wxString crvDataDigitata::DueCifre(const wxString& pezzo) {
    long v;
    // "5", "+5" and "005" all become "05". A negative value enters too: "-3" becomes "0-3", which
    // Valore reads as 0, so the range checks refuse it.
    if (pezzo != "0" && Valore(pezzo, v) && v <= 9)
        return wxString::Format("0%ld", v);
    return pezzo;
}

crvDataDigitata::crvDataDigitata(const wxString& testo)
    : m_giorno("0"), m_mese("0"), m_anno("0000") {
    int barra = testo.Find('/');
    if (barra == wxNOT_FOUND)
        return;
    wxString giorno = testo.Left(barra);
    if (!Numerico(giorno))
        return;
    m_giorno = DueCifre(giorno);
    wxString resto = testo.Mid(barra + 1);
    int seconda = resto.Find('/');
    // "5/3" ends here with the month still "0".
    if (seconda == wxNOT_FOUND)
        return;
    wxString mese = resto.Left(seconda);
    if (!Numerico(mese))
        return;
    m_mese = DueCifre(mese);
    wxString anno = resto.Mid(seconda + 1);
    // A third slash stays in this piece, so "5/3/2024/1" keeps the year "0000".
    if (Numerico(anno))
        m_anno = anno;
}

namespace {
// mese indexes the table, so it must already be 1-12.
int GiorniDelMese(long mese, long anno) {
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool bisestile = anno % 4 == 0 && (anno % 100 != 0 || anno % 400 == 0);
    return mese == 2 && bisestile ? 29 : giorni[mese - 1];
}
} // namespace

bool crvDataDigitata::FormaValida() const {
    long g, m, a;
    return Valore(m_giorno, g) && Valore(m_mese, m) && Valore(m_anno, a) && m >= 1 && m <= 12 &&
           g >= 1 && g <= 31 && a > 0;
}

bool crvDataDigitata::Valida() const {
    long g, m, a;
    // FormaValida goes first to guard that index; 31/2/2024 passes it and fails here, 31 against
    // 29.
    return FormaValida() && Valore(m_giorno, g) && Valore(m_mese, m) && Valore(m_anno, a) &&
           g <= GiorniDelMese(m, a);
}

wxString crvDataDigitata::Iso() const {
    return Valida() ? m_anno + "-" + m_mese + "-" + m_giorno : wxString();
}

wxString crvDataDigitata::IsoDellaForma() const {
    return FormaValida() ? m_anno + "-" + m_mese + "-" + m_giorno : wxString();
}

bool crvDataDigitata::FormaAccettabile(const wxString& testo) {
    if (testo.empty())
        return true;
    int barra = testo.Find('/');
    if (barra == wxNOT_FOUND)
        return Numerico(testo);
    if (!Numerico(testo.Left(barra)))
        return false;
    wxString resto = testo.Mid(barra + 1);
    if (resto.empty())
        return true;
    int seconda = resto.Find('/');
    if (seconda == wxNOT_FOUND)
        return Numerico(resto);
    if (!Numerico(resto.Left(seconda)))
        return false;
    wxString anno = resto.Mid(seconda + 1);
    return anno.empty() || Numerico(anno);
}

bool crvDataDigitata::VuotaOValida(const wxString& testo) {
    return testo.empty() || crvDataDigitata(testo).Valida();
}

bool crvDataDigitata::Completa(const wxString& testo) {
    // "//2024" counts as complete, so ComeDigitataValida refuses it, while "5/3/" passes as
    // unfinished.
    return testo.Freq('/') == 2 && !testo.AfterLast('/').empty();
}

bool crvDataDigitata::ComeDigitataValida(const wxString& testo) {
    return !Completa(testo) || crvDataDigitata(testo).Valida();
}
