/*
 * Prepares the longest texts a printout may have to fit: SetUp stores the letterhead and the two
 * parties, while Dati and DatiFattura build the document that refers to them through m_id. Rows
 * come from RigaLunga, which derives them from their index, so the checks can find each one again
 * on the page.
 */
#include "documents/crvTestDocumentoPdf.h"
#include "controls/crvNumeri.h"
#include "app/crvApp.h"
#include <wx/config.h>

using crvTestDatiLunghi::Testo;

void crvTestDocumentoPdf::SetUp() {
    crvTestDocumenti::SetUp();
    wxConfigBase* config = wxGetApp().GetConfig();
    config->Write("intestazione/riga1", Testo(60, 1));
    for (int i = 2; i <= 5; ++i)
        config->Write(wxString::Format("intestazione/riga%d", i), Testo(120, i));
    m_ragioneSociale = Testo(200);
    const crvDatabase::Parametri valori = {m_ragioneSociale, Testo(150, 2), Testo(50, 3), "3510012345",
                              "PADOVA PD", "RSSMRA80A01G224KXYZ1", "IT01234567890123456X"};
    EXPECT_TRUE(Db().Esegui("INSERT INTO clienti(id,ragione_sociale,indirizzo,citta,cap,prov,cf,pi) "
                            "VALUES(1,?,?,?,?,?,?,?)",
                            valori))
        << Db().UltimoErrore();
    // The base fixture has already inserted a short supplier 1; it must go before the long one can
    // take the same id.
    EXPECT_TRUE(Db().Esegui("DELETE FROM fornitori WHERE id=1")) << Db().UltimoErrore();
    // Skips valori[5], the customer's cf, which this INSERT has no column for.
    EXPECT_TRUE(Db().Esegui("INSERT INTO fornitori(id,ragione_sociale,indirizzo,citta,cap,prov,pi) "
                            "VALUES(1,?,?,?,?,?,?)",
                            {valori[0], valori[1], valori[2], valori[3], valori[4], valori[6]}))
        << Db().UltimoErrore();
    m_id = "1";
}

void crvTestDocumentoPdf::RigaLunga(int i, crvRigaDocumento& r) {
    const wxString numero = wxString::Format("%d ", i);
    r.codice = i % 10 == 3 ? wxString::Format("%05d", i) + Testo(45, i).Upper()
                           : wxString::Format("COD-%05d-ART", i);
    // Without spaces the code stays a single word.
    r.codice.Replace(" ", "-");
    // The leading number counts towards the 150 characters: row 7 takes "7 " and 148 more.
    // VerificaLineeDelPiano finds rows by it.
    r.descrizione = numero + Testo(150 - numero.length(), i);
    r.quantita = i % 2 ? 1 : 12345.678;
    r.iva_perc = 22;
    r.unita_misura = "CONFEZ";
    r.prezzo_unitario = crvNumero::Digitato(crvTestDatiLunghi::IMPORTO);
    r.totale = crvNumero::Digitato(crvTestDatiLunghi::IMPORTO);
    r.sconto = 12.5;
    r.sconto2 = 100;
}

crvDatiStampaDocumentoCliente crvTestDocumentoPdf::Dati(int n) const {
    crvDatiStampaDocumentoCliente d;
    d.idCliente = m_id;
    d.numero = "1234567890";
    d.anno = "2026";
    d.data = "31/12/2026";
    d.righe = Righe<crvRigaDocumento>(n);
    // The totals are set directly and are not the sum of the rows, so they stay the same for any
    // n.
    d.imponibile = crvNumeri::LeggiReale(crvTestDatiLunghi::IMPORTO);
    d.speseSpedizione = 9999999.99;
    d.iva = crvNumeri::LeggiReale(crvTestDatiLunghi::IMPORTO);
    d.totale = crvNumeri::LeggiReale(crvTestDatiLunghi::IMPORTO);
    d.modalitaPagamento = Testo(200, 4);
    d.riferimento = Testo(50, 5);
    d.testoAggiuntivo = Testo(250, 6);
    d.colli = "1234567890";
    return d;
}

crvDatiStampaFattura crvTestDocumentoPdf::DatiFattura(int n) const {
    crvDatiStampaFattura f;
    // Copies only the shared base part; the invoice's own fields keep their defaults.
    static_cast<crvDatiStampaDocumentoCliente&>(f) = Dati(n);
    return f;
}
