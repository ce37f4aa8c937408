#include "app/crvApp.h"
#include "common/crvIntestazione.h"
#include "common/crvLogoPredefinito.h"
#include "common/crvPrintoutBase.h"
#include "controls/crvRisorse.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestStampa.h"
#include <wx/config.h>
#include <wx/ffile.h>

namespace {

class crvPrintoutConIntestazione : public crvPrintoutBase {
public:
    crvPrintoutConIntestazione() : crvPrintoutBase("Printout Intestazione") {}

protected:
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
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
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
    EXPECT_EQ(intestazione.Riga(6), "");
    EXPECT_TRUE(intestazione.LogoPredefinito());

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
    const wxColour neutro = [] {
        wxImage i = crvLogoPredefinito::Immagine();
        return wxColour(i.GetRed(i.GetWidth() / 2, i.GetHeight() / 2),
                        i.GetGreen(i.GetWidth() / 2, i.GetHeight() / 2),
                        i.GetBlue(i.GetWidth() / 2, i.GetHeight() / 2));
    }();
    {
        wxFFile rotto(Percorso("rotto.png"), "wb");
        rotto.Write("\x89PNG\r\n\x1a\n questo non e' un png", 30);
    }
    const wxString casi[] = {wxString(), Percorso("manca.png"), Percorso("rotto.png"), Cartella()};
    for (const wxString& percorso : casi) {
        SCOPED_TRACE(percorso.utf8_str().data());
        if (percorso.empty())
            Config().DeleteEntry("intestazione/logo");
        else
            Config().Write("intestazione/logo", percorso);
        crvIntestazione intestazione = crvIntestazione::DallaConfigurazione();
        EXPECT_TRUE(intestazione.LogoPredefinito());
        ASSERT_TRUE(intestazione.Logo().IsOk());
        EXPECT_EQ(intestazione.Logo().GetWidth(), crvLogoPredefinito::LARGHEZZA);
        EXPECT_EQ(intestazione.Logo().GetHeight(), crvLogoPredefinito::ALTEZZA);

        crvPrintoutConIntestazione printout;
        crvTestStampa stampa(printout);
        crvPaginaStampata pagina = stampa.Pagina(1);
        ASSERT_EQ(pagina.immagini.size(), 1u);
        EXPECT_EQ(pagina.immagini[0].colore, neutro);
    }
}
