/*
 * Takes each text from the base table and converts column 0 alone from its stored date, so
 * emptiness there is judged on the converted text.
 */
#include "accounts/crvTabellaResocontoABlocchi.h"
#include "controls/crvConversioni.h"

wxString crvTabellaResocontoABlocchi::GetValue(int riga, int colonna) {
    const wxString testo = Testo(riga, colonna);
    return colonna == 0 ? ConvertiDataDaIso(testo) : testo;
}

bool crvTabellaResocontoABlocchi::IsEmptyCell(int riga, int colonna) {
    // A stored date that is not one shows empty.
    return colonna == 0 ? GetValue(riga, colonna).empty()
                        : crvTabellaQuery::IsEmptyCell(riga, colonna);
}
