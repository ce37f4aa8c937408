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
    static bool ServeQuantita(double quantita);
    // "KR" + quantity as a whole number + "*" CR LF.
    static std::string RigaQuantita(double quantita);
    // The quantity as that line gives it to the register: the whole number.
    static std::string QuantitaIntera(double quantita);
    // "KR" + net unit price in cents + "R1" + first 15 characters of the
    // description + CR LF.
    static std::string RigaArticolo(double prezzo, double sconto1, const wxString& descrizione);
    // "KR" + an amount in cents + "R1" + first 15 characters of the description +
    // CR LF, with no quantity line: the one line of a row the register would charge
    // otherwise than the receipt.
    static std::string RigaImporto(double importo, const wxString& descrizione);
    // True when the quantity line and the unit price line charge exactly the row's
    // amount (`totale`, as the receipt shows and stores it): a whole quantity times the
    // net unit price in cents makes the amount's cents. A quantity with a fraction, or
    // a price or discount whose cents the unit price would round, does not.
    static bool IsPerQuantita(const RigaScontrino& riga);
    // The lines of every row, in order: a row IsPerQuantita goes as a quantity line
    // (unless the quantity is 1) and its unit price; any other as one line at its
    // amount. The register so charges, row by row, what the receipt holds.
    static std::vector<std::string> Righe(const std::vector<RigaScontrino>& righe);
    // The lines of one row, as Righe sends it.
    static std::vector<std::string> LineeRiga(const RigaScontrino& riga);
    // How far the register got with rows of which it took the first `linee` lines
    // whole: the rows it took whole, and whether it also took the quantity line of the
    // next row without its item (a quantity left waiting there multiplies the next
    // item charged).
    struct Avanzamento {
        size_t righe = 0;
        bool quantitaSospesa = false;
    };
    static Avanzamento RighePrese(const std::vector<RigaScontrino>& righe, size_t linee);
    // One ASCII character for each character of the text: accented letters lose
    // their accent, anything else outside ASCII becomes '?'.
    static std::string Ascii(const wxString& testo);
};
