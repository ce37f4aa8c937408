/*
 * Opens the FVS list by calling the main window directly, stores documents through the save code
 * and reads the first column of the list back as one string.
 */
#include "documents/sales/crvTestFVS.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvSalvataggioFVS.h"
#include "support/crvTestEventi.h"

crvPanelFVS* crvTestFVS::ApriListaFVS() {
    m_frame->ApriPanelFVSDaPrincipale();
    crvTest::SvuotaEventi();
    return ListaFVS();
}

RigaFVS crvTestFVS::RigaFVSDa(const RigaFattura& r) {
    RigaFVS f;
    // Copies just the crvRigaDocumento part; the fields RigaFVS adds keep their initial values.
    static_cast<crvRigaDocumento&>(f) = r;
    return f;
}

long long crvTestFVS::FVSSalvata(long numero, long anno, long long cliente,
                                 const std::vector<RigaFattura>& righe, const wxString& totale) {
    crvTestataFattura t;
    t.numero = wxString::Format("%ld", numero);
    t.anno = wxString::Format("%ld", anno);
    t.idCliente = wxString::Format("%lld", cliente);
    t.dataIso = wxString::Format("%ld-03-07", anno);
    t.speseSpedizione = 10;
    t.imponibile = 0;
    // The total is the caller's and is not worked out from the rows, so the two may disagree.
    t.totale = crvNumeri::LeggiReale(totale);
    t.idAgente = "0";
    arrayRigheFVS a;
    for (const RigaFattura& r : righe)
        a.Add(RigaFVSDa(r));
    wxString id = "-1";
    EXPECT_TRUE(crvSalvataggioFVS::Salva(Db(), t, id, a));
    return crvNumeri::LeggiIntero(id);
}

wxString crvTestFVS::NumeriFVS() {
    wxString s;
    // Rows holding 3 and 2 give "3 2", and a grid without rows gives an empty string.
    for (int r = 0; r < ListaFVS()->Griglia()->GetNumberRows(); ++r)
        s += (r ? " " : "") + ListaFVS()->Griglia()->GetCellValue(r, 0);
    return s;
}
