/*
 * Builds long repeatable texts and checks that printed pages show them. Both Verifica functions
 * first ask crvTestPdf for page faults, then take the page each row belongs to and look for its
 * texts there: VerificaLista word by word over the whole page, VerificaColonne text by text inside
 * one column. Page numbers start at 1 in the plan and in PagineCon's result, while the vectors of
 * pages are indexed from 0.
 */
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "common/crvPianoLista.h"
#include "common/crvPrintoutLista.h"
#include <algorithm>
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
    // A step of 7 over 18 words has no common factor, so all 18 come up before one repeats. Seed 0
    // starts "Ferramenta s.r.l. trafilati", seed 1 "inox acciaio Rossi"; seeds 18 apart give the
    // same text.
    for (size_t i = 0; s.length() < n; ++i)
        s += (s.empty() ? "" : " ") + wxString(parole[(i * 7 + size_t(seme) * 5) % quante]);
    // The cut may fall inside a word: 12 characters of seed 0 are "Ferramenta s", and 11 would end
    // in the blank, giving "Ferramentax".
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
    // Walks backwards, so the label's last occurrence is the one measured from.
    for (auto p = pagina.parole.rbegin(); p != pagina.parole.rend() && !e; ++p)
        if (p->testo == etichetta)
            e = &*p;
    if (!e)
        return false;
    // Same line means tops less than 1 unit apart. With a label ending at x 100, the amount must
    // start after 100 and before 112, which keeps out equal amounts in farther columns.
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
    // A list whose long texts wrap puts its rows where its plan says.
    const auto* lista = dynamic_cast<const crvPrintoutLista*>(&printout);
    // Page index of each row, filled first by plain division: with 20 rows a page, row 45 gets
    // index 2, the third page. A list with a plan overwrites these values below.
    std::vector<size_t> pagina(size_t(std::max(0, righe)));
    for (int r = 0; r < righe; ++r)
        pagina[size_t(r)] = size_t(r / righePerPagina);
    // The bound r < righe keeps a plan with more rows than the caller checks from writing past the
    // vector.
    if (lista)
        for (int p = 1; p <= lista->Piano().NumeroPagine(); ++p)
            for (int r = lista->Piano().PrimaRiga(p);
                 r < lista->Piano().PrimaRiga(p) + lista->Piano().RigheDellaPagina(p) && r < righe;
                 ++r)
                pagina[size_t(r)] = size_t(p - 1);
    for (int r = 0; r < righe; ++r) {
        const size_t p = pagina[size_t(r)];
        // Stops the check here, since the index is used on pagine just below.
        ASSERT_LT(p, pagine.size()) << r;
        // Each word: the reading order weaves a row's wrapped lines with its neighbours'.
        wxStringTokenizer parole(riga(r), " ", wxTOKEN_STRTOK);
        while (parole.HasMoreTokens()) {
            const wxString parola = parole.GetNextToken();
            EXPECT_TRUE(pagine[p].Trova(parola)) << "row " << r << " page " << p + 1 << ": "
                                                 << parola << "\n" << pagine[p].Testo();
        }
    }
}

void crvTestDatiLunghi::VerificaColonne(wxPrintout& printout,
                                        const std::vector<crvPaginaPdf>& pagine,
                                        const crvPianoLista& piano,
                                        const std::vector<Colonna>& colonne) {
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    // Must be fatal: the loop indexes pagine by the plan's page numbers.
    ASSERT_EQ(int(pagine.size()), piano.NumeroPagine());
    for (int p = 1; p <= piano.NumeroPagine(); ++p)
        for (const Colonna& c : colonne) {
            // Narrowed to the column, so wrapped lines of neighbouring columns do not come between
            // the words looked for.
            const crvPaginaPdf colonna = crvTestPdf::Colonna(printout, pagine[size_t(p - 1)],
                                                             c.xDa, c.xA);
            for (int r = piano.PrimaRiga(p); r < piano.PrimaRiga(p) + piano.RigheDellaPagina(p);
                 ++r)
                EXPECT_TRUE(colonna.Contiene(c.testo(r)))
                    << "row " << r << " page " << p << " column from " << c.xDa << ": "
                    << c.testo(r) << "\n" << colonna.Testo();
        }
}
