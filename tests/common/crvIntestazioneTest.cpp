/*
 * Checks the letterhead printed at the top of a page: its lines, its logo, and how both behave
 * with long, missing or broken input. Each test first writes keys under "intestazione/" to the
 * application's configuration, then reads them back through crvIntestazione or prints them with a
 * small printout. Placement is checked on crvTestStampa's list of texts and pictures, in page
 * units; long text is checked on a real PDF, by the words found inside given rectangles. A key a
 * test leaves unwritten is expected to be absent when it starts.
 */
#include "app/crvApp.h"
#include "common/crvIntestazione.h"
#include "common/crvLogoPredefinito.h"
#include "common/crvPrintoutBase.h"
#include "controls/crvRisorse.h"
#include "common/crvDisegnoStampa.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/config.h>
#include <wx/ffile.h>

namespace {

// Its pages hold nothing but the letterhead, so a test can count the texts, words and pictures of
// a page and know that each belongs to it.
class crvPrintoutConIntestazione : public crvPrintoutBase {
public:
    crvPrintoutConIntestazione() : crvPrintoutBase("Printout Intestazione") {}

protected:
    // Two pages whatever the data: the logo test needs a second page in the same job, and the PDF
    // test expects exactly two.
    int Pianifica(wxDC&) override { return 2; }
    void DisegnaPagina(wxDC& dc, int) override { Intestazione().Disegna(dc); }
};

class crvIntestazioneTest : public crvTestAmbiente {
protected:
    wxConfigBase& Config() { return *wxGetApp().GetConfig(); }

    // A PNG of one colour.
    wxString ScriviPng(const wxString& nome, const wxColour& colore) {
        wxImage immagine(200, 80);
        immagine.SetRGB(wxRect(0, 0, 200, 80), colore.Red(), colore.Green(), colore.Blue());
        const wxString percorso = Percorso(nome);
        // The handler list is global to wxImage, so PNG is registered just when it is missing;
        // without it SaveFile cannot write the type.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(immagine.SaveFile(percorso, wxBITMAP_TYPE_PNG));
        return percorso;
    }
};

} // namespace

TEST_F(crvIntestazioneTest, LinesComeFromTheConfiguration) {
    Config().Write("intestazione/riga1", wxString::FromUTF8("di Mario Rossi & C."));
    Config().Write("intestazione/riga2", "Via Roma 1 - 00100 Roma");
    Config().Write("intestazione/riga4", "Tel. 06 123456");
    crvIntestazione intestazione = crvIntestazione::DallaConfigurazione();
    EXPECT_EQ(intestazione.Riga(1), "di Mario Rossi & C.");
    EXPECT_EQ(intestazione.Riga(2), "Via Roma 1 - 00100 Roma");
    EXPECT_EQ(intestazione.Riga(3), "");
    EXPECT_EQ(intestazione.Riga(4), "Tel. 06 123456");
    EXPECT_EQ(intestazione.Riga(5), "");
    // One past the last line (RIGHE is 5): the answer is an empty text, not a failure.
    EXPECT_EQ(intestazione.Riga(6), "");
    EXPECT_TRUE(intestazione.LogoPredefinito());

    // A null configuration is accepted: the lines are empty and there is still a valid picture to
    // draw.
    crvIntestazione senzaConfig(nullptr);
    EXPECT_EQ(senzaConfig.Riga(1), "");
    EXPECT_TRUE(senzaConfig.Logo().IsOk());
}

TEST_F(crvIntestazioneTest, LetterheadIsDrawnInItsPlaces) {
    Config().Write("intestazione/riga1", "di Mario Rossi");
    Config().Write("intestazione/riga2", L"Via Libertà 1");
    Config().Write("intestazione/riga3", "P.IVA 01234567890");
    Config().Write("intestazione/riga5", "IBAN IT00X0000000000000000000000");
    crvPrintoutConIntestazione printout;
    crvTestStampa stampa(printout);
    crvPaginaStampata pagina = stampa.Pagina(1);

    const crvTestoStampato* riga1 = pagina.Trova("di Mario Rossi");
    ASSERT_TRUE(riga1) << pagina.Elenco();
    EXPECT_EQ(riga1->x, 143);
    EXPECT_EQ(riga1->y, 35);
    EXPECT_DOUBLE_EQ(riga1->punti, 12);
    EXPECT_TRUE(riga1->grassetto);
    struct Attesa {
        const wchar_t* testo;
        int y;
    } attese[] = {{L"Via Libertà 1", 55},
                  {L"P.IVA 01234567890", 67},
                  {L"IBAN IT00X0000000000000000000000", 91}};
    for (const Attesa& a : attese) {
        const crvTestoStampato* t = pagina.Trova(a.testo);
        ASSERT_TRUE(t) << pagina.Elenco();
        EXPECT_EQ(t->x, 25);
        EXPECT_EQ(t->y, a.y);
        EXPECT_DOUBLE_EQ(t->punti, 7);
        EXPECT_TRUE(t->grassetto);
        EXPECT_EQ(t->colore, *wxBLACK);
    }
    ASSERT_EQ(pagina.immagini.size(), 1u);
    EXPECT_EQ(pagina.immagini[0].riquadro, crvIntestazione::RIQUADRO_LOGO);
}

TEST_F(crvIntestazioneTest, LogoFromFileIsDecodedOncePerJob) {
    const wxString logo = ScriviPng("logo.png", wxColour(0, 128, 0));
    Config().Write("intestazione/logo", logo);
    crvPrintoutConIntestazione printout;
    crvTestStampa stampa(printout);
    crvPaginaStampata prima = stampa.Pagina(1);
    ASSERT_EQ(prima.immagini.size(), 1u);
    EXPECT_EQ(prima.immagini[0].colore, wxColour(0, 128, 0));

    // The job read the file once: page 2 keeps the logo after the file is gone.
    ASSERT_TRUE(wxRemoveFile(logo));
    // Had page 2 opened the file again, it would have found none and drawn the built-in picture
    // instead of the green one.
    crvPaginaStampata seconda = stampa.Pagina(2);
    ASSERT_EQ(seconda.immagini.size(), 1u);
    EXPECT_EQ(seconda.immagini[0].colore, wxColour(0, 128, 0));
    EXPECT_EQ(seconda.immagini[0].riquadro, crvIntestazione::RIQUADRO_LOGO);
}

TEST_F(crvIntestazioneTest, MissingOrUnreadableLogoFallsBackToTheNeutralPicture) {
    // The neutral picture is the one built into the program.
    const wxImage incorporato = crvRisorse::Png("logo_predefinito");
    ASSERT_TRUE(incorporato.IsOk());
    EXPECT_EQ(incorporato.GetWidth(), crvLogoPredefinito::LARGHEZZA);
    EXPECT_EQ(incorporato.GetHeight(), crvLogoPredefinito::ALTEZZA);
    // The middle pixel stands for the whole neutral picture; the logo found on each printed page
    // is compared with it.
    const wxColour neutro = [] {
        wxImage i = crvLogoPredefinito::Immagine();
        return wxColour(i.GetRed(i.GetWidth() / 2, i.GetHeight() / 2),
                        i.GetGreen(i.GetWidth() / 2, i.GetHeight() / 2),
                        i.GetBlue(i.GetWidth() / 2, i.GetHeight() / 2));
    }();
    {
        // The inner block closes the file, so its bytes are on disk before a logo is loaded from
        // it.
        wxFFile rotto(Percorso("rotto.png"), "wb");
        // A correct PNG signature followed by plain text, so the file looks like a PNG until it is
        // decoded. The 30 bytes are 8 of signature, 21 of text and the closing zero.
        rotto.Write("\x89PNG\r\n\x1a\n questo non e' un png", 30);
    }
    const wxString casi[] = {wxString(), Percorso("manca.png"), Percorso("rotto.png"), Cartella()};
    for (const wxString& percorso : casi) {
        SCOPED_TRACE(percorso.utf8_str().data());
        // The empty case removes the key rather than writing an empty value, so it covers a
        // configuration that never named a logo.
        if (percorso.empty())
            Config().DeleteEntry("intestazione/logo");
        else
            Config().Write("intestazione/logo", percorso);
        crvIntestazione intestazione = crvIntestazione::DallaConfigurazione();
        EXPECT_TRUE(intestazione.LogoPredefinito());
        ASSERT_TRUE(intestazione.Logo().IsOk());
        EXPECT_EQ(intestazione.Logo().GetWidth(), crvLogoPredefinito::LARGHEZZA);
        EXPECT_EQ(intestazione.Logo().GetHeight(), crvLogoPredefinito::ALTEZZA);

        // The same fallback again through a print job, which gets its letterhead by way of the
        // printout and not from the object above.
        crvPrintoutConIntestazione printout;
        crvTestStampa stampa(printout);
        crvPaginaStampata pagina = stampa.Pagina(1);
        ASSERT_EQ(pagina.immagini.size(), 1u);
        EXPECT_EQ(pagina.immagini[0].colore, neutro);
    }
}

// Long company lines print whole in the letterhead: each in its own room while it fits
// there, else lines 2 to 5 share their block, one long line taking the room the others
// leave. Only what the block cannot hold at the least size is left out, and marked.
TEST_F(crvIntestazioneTest, LongLinesShareTheirBlockAndPrintWhole) {
    using crvTestDatiLunghi::Testo;
    const struct {
        const char* nome;
        wxString righe[crvIntestazione::RIGHE];
        bool segnato;
    } casi[] = {
        // The longest lines the document printouts are checked with.
        {"lunghe", {Testo(60, 1), Testo(120, 2), Testo(120, 3), Testo(120, 4), Testo(120, 5)}, false},
        {"una lunghissima", {"Ditta", Testo(400, 2), "P.IVA 01234567890", "", ""}, false},
        {"vuota in mezzo", {"Ditta", Testo(160, 3), "", Testo(110, 4), "IBAN IT00X"}, false},
        {"oltre il blocco", {"Ditta", "Via Roma 1", "", Testo(3000, 4), "IBAN IT00X"}, true},
    };
    const wxRect blocco(25, 55, crvIntestazione::DESTRA - 25, 4 * crvIntestazione::PASSO);
    const wxRect riga1(143, 35, crvIntestazione::DESTRA - 143, 20);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every line is written in each round, the empty ones too, or a long line of the case
        // before would stay in the configuration.
        for (int i = 0; i < crvIntestazione::RIGHE; ++i)
            Config().Write(wxString::Format("intestazione/riga%d", i + 1), c.righe[i]);
        crvPrintoutConIntestazione printout;
        const wxString pdf = Percorso("intestazione.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_EQ(pagine.size(), 2u);
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        const crvPaginaPdf primaRiga = crvTestPdf::Riquadro(printout, pagine[0], riga1);
        const crvPaginaPdf nelBlocco = crvTestPdf::Riquadro(printout, pagine[0], blocco);
        EXPECT_EQ(primaRiga.Testo(), c.righe[0]);
        // Nothing of the letterhead outside its rooms.
        EXPECT_EQ(primaRiga.parole.size() + nelBlocco.parole.size(), pagine[0].parole.size())
            << pagine[0].Testo();
        wxString attesa;
        for (int i = 1; i < crvIntestazione::RIGHE; ++i)
            if (!c.righe[i].empty())
                attesa += (attesa.empty() ? "" : " ") + c.righe[i];
        wxString letto = nelBlocco.Testo();
        if (!c.segnato) {
            EXPECT_EQ(letto, attesa);
            EXPECT_FALSE(letto.Contains(crvDisegnoStampa::SEGUE));
            continue;
        }
        ASSERT_TRUE(letto.EndsWith(crvDisegnoStampa::SEGUE)) << letto;
        // Takes off the mark, a single character, to leave just the company's text. That must be a
        // beginning of the joined lines: text may be cut at the end, never skipped in the middle.
        letto.RemoveLast();
        EXPECT_TRUE(attesa.StartsWith(letto)) << letto;
        EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("intestazione.png"), 150));
    }
}

// Lines that fit their own rooms keep their places, each made smaller alone, an empty
// one leaving its place empty.
TEST_F(crvIntestazioneTest, LinesThatFitTheirRoomsKeepTheirPlaces) {
    using crvTestDatiLunghi::Testo;
    // One line at 7 points, one smaller on one line, an empty one, a short one.
    const wxString righe[] = {Testo(40, 1), Testo(60, 2), Testo(95, 3), "", Testo(30, 5)};
    for (int i = 0; i < crvIntestazione::RIGHE; ++i)
        Config().Write(wxString::Format("intestazione/riga%d", i + 1), righe[i]);
    crvPrintoutConIntestazione printout;
    crvTestStampa stampa(printout);
    const crvPaginaStampata pagina = stampa.Pagina(1);
    for (int i : {1, 2, 4}) {
        const crvTestoStampato* t = pagina.Trova(righe[i]);
        ASSERT_TRUE(t) << pagina.Elenco();
        EXPECT_EQ(t->y, 55 + crvIntestazione::PASSO * (i - 1)) << pagina.Elenco();
        EXPECT_EQ(t->x, 25);
        // Checks both ways: the 95-character line must go below 7 points, and the other two must
        // not shrink along with it.
        EXPECT_EQ(t->punti < 7, i == 2) << t->testo;
    }
    // Five lines less the empty one: a line broken in two would make the count higher.
    EXPECT_EQ(pagina.testi.size(), 4u) << pagina.Elenco();
}
