/*
 * Turns a pro-forma sale into an invoice by copying its header and rows into the invoice's own
 * insert statements, without touching stock. Crea queues the whole sequence on one
 * crvSalvataggioDocumento: propose the number, insert the header, insert the rows under the
 * header's id, then write the mark on the sale. Segno builds that mark and SegnoSalvato reads it
 * back, so both rest on the same text column of vendite.
 */
#include "documents/sales/crvFatturaDaVendita.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvNumerazione.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include <wx/datetime.h>

wxString crvFatturaDaVendita::Segno(long numero, long anno) {
    return wxString::Format("Fattura %ld/%ld", numero, anno);
}

// Gives an empty text in three cases: the id does not read as a positive number, as with "-1", the
// read fails, or the column itself is empty. A caller cannot tell a failed read from a sale
// without a mark.
wxString crvFatturaDaVendita::SegnoSalvato(crvDatabase& db, const wxString& idVendita) {
    long id = crvNumeri::LeggiIntero(idVendita);
    wxString segno;
    if (id > 0 &&
        !db.LeggiTesto("SELECT campo_aggiuntivo_testo1 FROM vendite WHERE (vendite.id = ?);",
                       {static_cast<long long>(id)}, segno))
        segno.clear();
    return segno;
}

bool crvFatturaDaVendita::Crea(crvDatabase& db, const crvTestataVendita& v,
                               const wxString& idVendita, const arrayRigheVendite& righe,
                               Risultato& risultato, bool mostraErrore, wxString* errore) {
    crvPoliticaMagazzino nessunMovimento;
    crvSalvataggioDocumento s(db, nessunMovimento);
    risultato = Risultato();
    risultato.anno = crvNumerazione::AnnoCorrente();
    // Read inside the save's write lock: no other program can take it before the commit.
    crvNumerazione("fatture").ProponiNelSalvataggio(
        s, db, risultato.anno, risultato.numero,
        "Errore durante la ricerca del prossimo numero fatture: ");

    // The invoice's own statements, as its editor writes them.
    crvTestataFattura t;
    t.numero = wxString::Format("%ld", risultato.numero);
    t.anno = wxString::Format("%ld", risultato.anno);
    t.idCliente = v.idCliente;
    t.dataIso = wxDateTime::Now().Format("%Y-%m-%d");
    t.testoAggiuntivo = v.testoAggiuntivo;
    t.speseSpedizione = v.speseSpedizione;
    t.imponibile = v.imponibile;
    t.totale = v.totale;
    t.modalitaPagamento = v.modalitaPagamento;
    t.colli = v.colli;
    t.dataPagamentoIso = v.dataPagamentoIso;
    t.idAgente = "0";
    s.Esegui(crvSalvataggioFattura::InserisciTestata(t));
    // Read right after the header's insert and before the rows go in, since each row is stored
    // under this id.
    risultato.id = s.UltimoId();
    for (const RigaVendita& r : righe.Righe()) {
        RigaFattura f;
        // The assignment copies just the part shared by all document rows. What RigaVendita adds,
        // such as the key that ties it to its cost row, does not reach the invoice.
        static_cast<crvRigaDocumento&>(f) = r;
        s.Esegui(crvSalvataggioFattura::InserisciRiga(f, risultato.id));
    }
    long long id = crvNumeri::LeggiIntero(idVendita);
    // The mark belongs to the same save as the invoice, so a failure here also undoes the invoice.
    if (id > 0)
        s.Esegui({"UPDATE vendite SET campo_aggiuntivo_testo1=? WHERE (vendite.id = ?);",
                  {Segno(risultato.numero, risultato.anno), id},
                  "Errore durante l'aggiornamento della vendita: "});
    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    // The number and id were filled in along the way; after a failure they would name an invoice
    // that is not stored, so they go back to zero.
    if (!ok)
        risultato = Risultato();
    return ok;
}
