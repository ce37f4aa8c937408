#pragma once
#include "documents/sales/RigaScontrino.h"
#include <wx/string.h>
#include <string>
#include <vector>

// The command lines the cash register takes, byte for byte. The register reads
// 7-bit characters: texts are brought to ASCII here and nowhere else.
class crvComandiCassa {
public:
    static constexpr int PORTA_CASSA = 2; // the third serial port
    static constexpr int BAUD_CASSA = 2400;
    static constexpr const char* FORMATO_CASSA = "7E1";
    static constexpr int PAUSA_CASSA_MS = 1000;
    static constexpr size_t LUNGHEZZA_DESCRIZIONE = 15;

    // "KXCL\n", sent when a receipt editor opens.
    static std::string Apertura();
    // False for a quantity of exactly 1: only the item line is sent then.
    static bool ServeQuantita(const wxString& quantita);
    // "KR" + quantity as a whole number + "*" CR LF.
    static std::string RigaQuantita(const wxString& quantita);
    // "KR" + net unit price in cents + "R1" + first 15 characters of the
    // description + CR LF.
    static std::string RigaArticolo(const wxString& prezzo, const wxString& sconto1,
                                    const wxString& descrizione);
    // "KR" + an amount in cents + "R1" + first 15 characters of the description +
    // CR LF, with no quantity line: the one line of a row whose quantity is not whole.
    static std::string RigaImporto(const wxString& importo, const wxString& descrizione);
    // False for a quantity with a fraction, which the register cannot take.
    static bool IsQuantitaIntera(const wxString& quantita);
    // The lines of every row, in order. A row of a whole quantity goes as a quantity
    // line (unless it is 1) and its unit price; any other row goes as one line at the
    // row's own amount (`totale`, as the receipt shows and stores it), so the register
    // charges what the receipt holds.
    static std::vector<std::string> Righe(const std::vector<RigaScontrino>& righe);
    // One ASCII character for each character of the text: accented letters lose
    // their accent, anything else outside ASCII becomes '?'.
    static std::string Ascii(const wxString& testo);
};
