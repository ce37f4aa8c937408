#pragma once
#include "documents/crvInsiemeRighe.h"
#include <wx/string.h>

// The fields every sales or purchase document row has. Values are texts as the
// database renders them or as the editor wrote them; `totale` and the five price
// fields are never stored. A document whose rows carry more derives from this.
struct crvRigaDocumento {
    wxString codice;
    wxString codice_barre;
    wxString descrizione;
    wxString quantita;
    wxString iva_perc;
    wxString unita_misura;
    wxString peso_lordo;
    wxString tara;
    wxString peso_netto;
    wxString colli;
    wxString prezzo_unitario;
    wxString totale;
    wxString id;
    wxString lotto;
    wxString sconto;
    wxString sconto2;
    int stato = RIGA_NUOVA;
    wxString seriale_inizio;
    wxString seriale_fine;
    // Delivery date of an ordered row, free text as typed.
    wxString data_consegna;
    // Price information, recomputed from the database, never saved.
    wxString prezzo_ultimo;
    wxString prezzo_listino;
    wxString prezzo_listino2;
    wxString costo_acquisto;
    wxString costo_medio;
};
