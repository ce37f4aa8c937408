#pragma once
#include "common/crvComposizioneQuery.h"
#include <wx/string.h>
#include <vector>

// The open instalments (empty settlement date) of one document family, by due date:
// due date, counterpart, number, year, method, amount, settled amount. The family is
// named by the chooser mode of its documents.
class crvQueryScadenziario {
public:
    // False for a mode that names no family with instalments.
    static bool IsTipoNoto(int tipo);
    // Customers for invoices and pro-forma sales, suppliers for the purchase side.
    static bool IsFornitore(int tipo);
    // "Cliente" or "Fornitore".
    static wxString EtichettaControparte(int tipo);
    // "Scadenziario fatture", ...; empty for an unknown mode.
    static wxString Titolo(int tipo);

    // inizio, fine: stored dates, empty for no bound (both inclusive); nome: part of
    // the counterpart's name, '%' and '_' standing for any text and any character. By
    // due date, then as the instalments were written.
    static crvComposizioneQuery Query(int tipo, const wxString& inizio, const wxString& fine,
                                      const wxString& nome);
    // The sums of the amounts and of the settled amounts over the same rows, each value
    // read as the grid's text reads (its leading number, a comma as the point) and
    // taken to the cent as the grid shows it.
    static std::vector<wxString> Somme(int tipo);
    // The box's text when the schedule cannot be read.
    static wxString TestoErrore();
};
