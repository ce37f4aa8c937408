#pragma once
#include "controls/crvNumero.h"
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// The fields every sales or purchase document row has. Numbers are held as read from
// the file or computed, every digit, and become text only where they are drawn;
// `totale` and the five price fields are never stored. A document whose rows carry
// more derives from this.
struct crvRigaDocumento {
    wxString codice;
    wxString codice_barre;
    wxString descrizione;
    crvNumero quantita;
    crvNumero iva_perc;
    wxString unita_misura;
    crvNumero peso_lordo;
    crvNumero tara;
    crvNumero peso_netto;
    crvNumero colli;
    crvNumero prezzo_unitario;
    crvNumero totale;
    wxString id;
    wxString lotto;
    crvNumero sconto;
    crvNumero sconto2;
    int stato = RIGA_NUOVA;
    wxString seriale_inizio;
    wxString seriale_fine;
    // Delivery date of an ordered row, free text as typed.
    wxString data_consegna;
    // Price information, recomputed from the database, never saved.
    crvNumero prezzo_ultimo;
    crvNumero prezzo_listino;
    crvNumero prezzo_listino2;
    crvNumero costo_acquisto;
    crvNumero costo_medio;
};
