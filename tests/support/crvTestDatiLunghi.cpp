#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <gtest/gtest.h>
#include <wx/tokenzr.h>
#include <cmath>

const char* const crvTestDatiLunghi::IMPORTO = "12345678.90";

wxString crvTestDatiLunghi::Testo(size_t n, int seme) {
    static const char* const parole[] = {
        "Ferramenta", "Rossi",     "Bulloneria", "industriale", "viteria",  "inox",
        "Padova",     "s.r.l.",    "forniture",  "zincate",     "Veneto",   "utensili",
        "acciaio",    "commercio", "trafilati",  "Montegrotto", "idraulica", "minuteria"};
    const size_t quante = sizeof parole / sizeof parole[0];
    wxString s;
    for (size_t i = 0; s.length() < n; ++i)
        s += (s.empty() ? "" : " ") + wxString(parole[(i * 7 + size_t(seme) * 5) % quante]);
    s.Truncate(n);
    // No trailing blank: the text would be one character short of what it seems.
    if (s.EndsWith(" "))
        s.Last() = 'x';
    return s;
}

bool crvTestDatiLunghi::InizioSullaPagina(const crvPaginaPdf& pagina, const wxString& testo,
                                          size_t parole) {
    wxStringTokenizer t(testo, " ", wxTOKEN_STRTOK);
    wxString inizio;
    for (size_t i = 0; i < parole && t.HasMoreTokens(); ++i)
        inizio += (inizio.empty() ? "" : " ") + t.GetNextToken();
    return pagina.Contiene(inizio);
}

bool crvTestDatiLunghi::ImportoDopo(const crvPaginaPdf& pagina, const wxString& etichetta,
                                    const wxString& importo) {
    const crvParolaPdf* e = nullptr;
    for (auto p = pagina.parole.rbegin(); p != pagina.parole.rend() && !e; ++p)
        if (p->testo == etichetta)
            e = &*p;
    if (!e)
        return false;
    for (const crvParolaPdf& p : pagina.parole)
        if (p.testo == importo && std::abs(p.y0 - e->y0) < 1 && p.x0 > e->x1 && p.x0 < e->x1 + 12)
            return true;
    return false;
}

std::vector<int> crvTestDatiLunghi::PagineCon(const std::vector<crvPaginaPdf>& pagine,
                                              const wxString& testo) {
    std::vector<int> n;
    for (size_t i = 0; i < pagine.size(); ++i)
        if (pagine[i].Contiene(testo))
            n.push_back(int(i) + 1);
    return n;
}

void crvTestDatiLunghi::VerificaLista(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine,
                                      int righe, int righePerPagina,
                                      const std::function<wxString(int)>& riga) {
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    for (int r = 0; r < righe; ++r) {
        const size_t p = size_t(r / righePerPagina);
        ASSERT_LT(p, pagine.size()) << r;
        EXPECT_TRUE(pagine[p].Contiene(riga(r))) << "row " << r << " page " << p + 1 << ": "
                                                 << riga(r) << "\n" << pagine[p].Testo();
    }
}
