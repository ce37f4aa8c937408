/*
 * Turns the raw bytes of a fixed-width file into customer records without touching files or the
 * database. Leggi runs the steps in order: Decodifica makes text, Righe splits it, a check rejects
 * null characters, and Clienti pairs each header with the line after it. The functions keep no
 * state, and bad input comes back as false with a message in errore.
 */
#include "app/crvTracciatoClienti.h"
#include "db/crvRigaDb.h"
#include <wx/strconv.h>
#include <algorithm>

namespace {
// The length is passed explicitly because some marks contain zero bytes, at which a plain C string
// would end.
bool IniziaCon(const std::string& byte, const char* bom, size_t n) {
    return byte.size() >= n && byte.compare(0, n, bom, n) == 0;
}

// Decodes what follows a byte-order mark; false when the bytes do not fit it.
bool DecodificaCon(const wxMBConv& conv, const std::string& byte, size_t da, size_t unita,
                   wxString& testo) {
    const size_t n = byte.size() - da;
    // A file cut in the middle of a code unit is rejected: 5 bytes after a UTF-16 mark leave a
    // remainder of 1.
    if (n % unita != 0)
        return false;
    if (n == 0) {
        testo.clear();
        return true;
    }
    testo = wxString(byte.data() + da, conv, n);
    // There were bytes to convert, so empty text means that the conversion failed.
    return !testo.empty();
}

const wchar_t* TESTO_NON_VALIDO =
    L"Il file scelto non è un file di testo leggibile.\nNessun cliente è stato importato.";
} // namespace

bool crvTracciatoClienti::Decodifica(const std::string& byte, wxString& testo, wxString& errore) {
    bool ok = true;
    // The UTF-32 little-endian mark begins with the UTF-16 one, FF FE, so it has to be tested
    // before it.
    if (IniziaCon(byte, "\xFF\xFE\x00\x00", 4))
        ok = DecodificaCon(wxMBConvUTF32LE(), byte, 4, 4, testo);
    else if (IniziaCon(byte, "\x00\x00\xFE\xFF", 4))
        ok = DecodificaCon(wxMBConvUTF32BE(), byte, 4, 4, testo);
    else if (IniziaCon(byte, "\xEF\xBB\xBF", 3))
        testo = crvDecodificaTesto(byte.data() + 3, static_cast<int>(byte.size() - 3));
    else if (IniziaCon(byte, "\xFF\xFE", 2))
        ok = DecodificaCon(wxMBConvUTF16LE(), byte, 2, 2, testo);
    else if (IniziaCon(byte, "\xFE\xFF", 2))
        ok = DecodificaCon(wxMBConvUTF16BE(), byte, 2, 2, testo);
    else
        testo = crvDecodificaTesto(byte.data(), static_cast<int>(byte.size()));
    if (!ok) {
        testo.clear();
        errore = TESTO_NON_VALIDO;
        return false;
    }
    return true;
}

std::vector<wxString> crvTracciatoClienti::Righe(const wxString& testo) {
    const wchar_t* p = testo.wc_str();
    const size_t n = testo.length();
    std::vector<wxString> righe;
    // Only a reservation: a file with bare CR line ends just makes the vector grow.
    righe.reserve(static_cast<size_t>(std::count(p, p + n, L'\n')) + 1);
    size_t inizio = 0;
    // A final line end adds no empty line, while blank lines in the middle are kept.
    while (inizio < n) {
        size_t fine = inizio;
        while (fine < n && p[fine] != L'\r' && p[fine] != L'\n')
            ++fine;
        righe.emplace_back(p + inizio, fine - inizio);
        // Takes CR LF as one line end. In "A\r\nB" the scan stops at 1, moves to 2, and the next
        // line starts at 3.
        if (fine + 1 < n && p[fine] == L'\r' && p[fine + 1] == L'\n')
            ++fine;
        inizio = fine + 1;
    }
    return righe;
}

wxString crvTracciatoClienti::Campo(const wxString& riga, size_t inizio, size_t larghezza) {
    if (inizio >= riga.length())
        return wxString();
    return riga.Mid(inizio, larghezza);
}

bool crvTracciatoClienti::IsTestata(const wxString& riga) {
    return riga.length() >= 2 && riga[1] == '0';
}

std::vector<crvClienteImportato> crvTracciatoClienti::Clienti(const std::vector<wxString>& righe) {
    std::vector<crvClienteImportato> clienti;
    size_t i = 0;
    while (i < righe.size()) {
        const wxString& testata = righe[i];
        // Lines that are neither a header nor the one right after it are skipped.
        if (!IsTestata(testata)) {
            ++i;
            continue;
        }
        // The line after a header is its address, whatever it holds.
        const wxString seconda = i + 1 < righe.size() ? righe[i + 1] : wxString();
        crvClienteImportato c;
        // Offsets count decoded characters from 0, not bytes, so accented letters do not shift the
        // columns.
        c.ragioneSociale = Campo(testata, 10, 42);
        c.cf = Campo(testata, 84, 27);
        c.pi = Campo(testata, 111, 12);
        c.indirizzo = Campo(seconda, 52, 31);
        // Covers positions 83 to 87; position 88 is not read, and the town starts at 89.
        c.cap = Campo(seconda, 83, 5);
        c.citta = Campo(seconda, 89, 26);
        c.prov = Campo(seconda, 115, 2);
        clienti.push_back(c);
        // Steps over the address line too, so a 0 in its second position does not make it a
        // header. A header on the last line still gives a customer, with empty address fields.
        i += 2;
    }
    return clienti;
}

bool crvTracciatoClienti::Leggi(const std::string& byte, std::vector<crvClienteImportato>& clienti,
                                wxString& errore) {
    clienti.clear();
    wxString testo;
    if (!Decodifica(byte, testo, errore))
        return false;
    std::vector<wxString> righe = Righe(testo);
    // A NUL would cut the stored text short wherever it is read back.
    for (size_t i = 0; i < righe.size(); ++i)
        if (righe[i].find(wxUniChar(0)) != wxString::npos) {
            errore.Printf(L"Il file scelto non è un file di testo: la riga %zu contiene un "
                          L"carattere nullo.\nNessun cliente è stato importato.",
                          i + 1);
            return false;
        }
    // Assigned only after every check, so a failure leaves the list empty as cleared at the start.
    clienti = Clienti(righe);
    return true;
}
