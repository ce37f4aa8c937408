#include "controls/crvPulsanteImmagine.h"
#include "controls/crvRisorse.h"
#include "support/crvTestFinestra.h"
#include <gtest/gtest-spi.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
const int tipiPiccoli[] = {21, 23, 24, 25, 26, 27, 41, 43, 59, 60, 61, 63, 66, 71};

bool Piccolo(int tipo) {
    for (int t : tipiPiccoli)
        if (t == tipo)
            return true;
    return false;
}

std::string Pixel(const wxImage& img) {
    std::string dati(reinterpret_cast<const char*>(img.GetData()),
                     size_t(img.GetWidth()) * img.GetHeight() * 3);
    if (img.HasAlpha())
        dati.append(reinterpret_cast<const char*>(img.GetAlpha()),
                    size_t(img.GetWidth()) * img.GetHeight());
    return dati;
}

// The caption's area: inside the bevel, where a normal and a pressed key differ only
// by their caption.
wxImage Interno(const wxImage& img) {
    int h = img.GetHeight();
    return img.GetSubImage(wxRect(h / 2, 6, img.GetWidth() - h, h - 12));
}

// Columns of the caption's area holding dark (text) pixels.
int LarghezzaTesto(const wxImage& img) {
    wxImage interno = Interno(img);
    int primo = -1, ultimo = -1;
    for (int x = 0; x < interno.GetWidth(); ++x)
        for (int y = 0; y < interno.GetHeight(); ++y)
            if (interno.GetRed(x, y) < 60 && interno.GetGreen(x, y) < 60) {
                if (primo < 0)
                    primo = x;
                ultimo = x;
                break;
            }
    return primo < 0 ? 0 : ultimo - primo + 1;
}

class crvPulsanteImmagineTest : public crvTestFinestra {
protected:
    wxImage Normale(int tipo) {
        return CreaPulsanteImmagine(m_pannello, wxID_ANY, tipo)->GetBitmapLabel().ConvertToImage();
    }
    wxImage Premuto(int tipo) {
        return CreaPulsanteImmagine(m_pannello, wxID_ANY, tipo)
            ->GetBitmapPressed()
            .ConvertToImage();
    }
};
} // namespace

TEST_F(crvPulsanteImmagineTest, OgniTipoHaLeSueImmaginiDellaMisuraGiusta) {
    std::set<std::string> coppie;
    for (int tipo = 0; tipo <= 74; ++tipo) {
        if (tipo == 2)
            continue;
        wxBitmapButton* pulsante = CreaPulsanteImmagine(m_pannello, 100 + tipo, tipo);
        EXPECT_EQ(pulsante->GetId(), 100 + tipo);
        EXPECT_EQ(pulsante->GetParent(), m_pannello);
        EXPECT_TRUE(pulsante->HasFlag(wxBORDER_NONE)) << tipo;
        wxBitmap normale = pulsante->GetBitmapLabel(), premuto = pulsante->GetBitmapPressed();
        ASSERT_TRUE(normale.IsOk() && premuto.IsOk()) << tipo;
        wxSize misura = Piccolo(tipo) ? wxSize(125, 25) : wxSize(176, 35);
        EXPECT_EQ(normale.GetSize(), misura) << tipo;
        EXPECT_EQ(premuto.GetSize(), misura) << tipo;
        coppie.insert(Pixel(normale.ConvertToImage()) + Pixel(premuto.ConvertToImage()));
    }
    EXPECT_EQ(coppie.size(), 73u) << "74 kinds, 29 and 33 share their pair";
}

TEST_F(crvPulsanteImmagineTest, DDTDueTipiUgualiPulsanti) {
    EXPECT_EQ(Pixel(Normale(29)), Pixel(Normale(33)));
    EXPECT_EQ(Pixel(Premuto(29)), Pixel(Premuto(33)));
}

TEST_F(crvPulsanteImmagineTest, QuattroTipiCambianoDidascaliaPremuti) {
    for (int tipo : {27, 35, 53, 58})
        EXPECT_NE(Pixel(Interno(Normale(tipo))), Pixel(Interno(Premuto(tipo)))) << tipo;
    for (int tipo : {7, 29, 31, 54, 59, 74})
        EXPECT_EQ(Pixel(Interno(Normale(tipo))), Pixel(Interno(Premuto(tipo)))) << tipo;
    // "Crea fattura" pressed is one letter longer than "Crea fatura" at rest.
    EXPECT_GT(LarghezzaTesto(Premuto(58)), LarghezzaTesto(Normale(58)) + 3);
    EXPECT_LT(LarghezzaTesto(Premuto(58)), LarghezzaTesto(Normale(58)) + 10);
}

TEST_F(crvPulsanteImmagineTest, TastoRilevatoAPriposoIncavatoPremuto) {
    wxImage normale = Normale(7), premuto = Premuto(7);
    int x = normale.GetWidth() / 2, alto = 1, basso = normale.GetHeight() - 2;
    auto Luce = [](const wxImage& i, int x, int y) {
        return i.GetRed(x, y) + i.GetGreen(x, y) + i.GetBlue(x, y);
    };
    int faccia = 116 + 209 + 240;
    EXPECT_GT(Luce(normale, x, alto), faccia);
    EXPECT_LT(Luce(normale, x, basso), faccia);
    EXPECT_LT(Luce(premuto, x, alto), faccia);
    EXPECT_GT(Luce(premuto, x, basso), faccia);
    // Flat light-blue face, fully transparent corners.
    EXPECT_EQ(wxColour(normale.GetRed(25, 17), normale.GetGreen(25, 17), normale.GetBlue(25, 17)),
              wxColour(116, 209, 240));
    for (const wxImage& i : {normale, premuto}) {
        ASSERT_TRUE(i.HasAlpha());
        EXPECT_EQ(i.GetAlpha(0, 0), 0);
        EXPECT_EQ(i.GetAlpha(i.GetWidth() - 1, i.GetHeight() - 1), 0);
        EXPECT_EQ(i.GetAlpha(x, i.GetHeight() / 2), 255);
    }
}

TEST_F(crvPulsanteImmagineTest, PrendeIlColoreDelGenitore) {
    m_pannello->SetBackgroundColour(wxColour(153, 187, 215));
    wxBitmapButton* pulsante = CreaPulsanteImmagine(m_pannello, wxID_ANY, 7);
    EXPECT_EQ(pulsante->GetBackgroundColour(), wxColour(153, 187, 215));
    m_pannello->SetBackgroundColour(*wxRED);
    EXPECT_EQ(pulsante->GetBackgroundColour(), wxColour(153, 187, 215)) << "set once, at creation";
}

// The buttons of a kind share its pictures, made once: drawing on the picture one of them
// holds leaves every other's as it was.
TEST_F(crvPulsanteImmagineTest, LeImmaginiCondiviseNonSiSporcano) {
    wxBitmapButton* primo = CreaPulsanteImmagine(m_pannello, wxID_ANY, 7);
    const std::string aRiposo = Pixel(primo->GetBitmapLabel().ConvertToImage());
    const std::string premuto = Pixel(primo->GetBitmapPressed().ConvertToImage());
    wxBitmap disegnata = primo->GetBitmapLabel();
    {
        wxMemoryDC dc(disegnata);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
    }
    ASSERT_NE(Pixel(disegnata.ConvertToImage()), aRiposo)
        << "nothing drawn: the check shows nothing";
    wxBitmapButton* secondo = CreaPulsanteImmagine(m_pannello, wxID_ANY, 7);
    EXPECT_EQ(Pixel(secondo->GetBitmapLabel().ConvertToImage()), aRiposo);
    EXPECT_EQ(Pixel(secondo->GetBitmapPressed().ConvertToImage()), premuto);
    EXPECT_EQ(Pixel(primo->GetBitmapLabel().ConvertToImage()), aRiposo);
}

namespace {
// Every message logged while it is the target, at every level, debug included: the
// toolkit says so in a debug message each time it is given a second handler of a type
// it has, which it then throws away.
class crvRegistroMessaggi : public wxLog {
public:
    crvRegistroMessaggi() : m_prima(wxLog::SetActiveTarget(this)), m_livello(wxLog::GetLogLevel()) {
        wxLog::SetLogLevel(wxLOG_Max);
    }
    ~crvRegistroMessaggi() override {
        wxLog::SetLogLevel(m_livello);
        wxLog::SetActiveTarget(m_prima);
    }
    std::vector<wxString> messaggi;

protected:
    void DoLogRecord(wxLogLevel, const wxString& testo, const wxLogRecordInfo&) override {
        messaggi.push_back(testo);
    }

private:
    wxLog* m_prima;
    wxLogLevel m_livello;
};
} // namespace

// The toolkit keeps the first PNG handler whatever it is given later, so the handlers it
// holds cannot tell what the factory did; what it logs can. Without a PNG decoder the
// factory registers one; once there is one, it offers none again, and it logs nothing.
TEST_F(crvPulsanteImmagineTest, IlDecodificatorePngSiRegistraUnaVolta) {
    while (wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        ASSERT_TRUE(wxImage::RemoveHandler(png->GetName()));
    CreaPulsanteImmagine(m_pannello, wxID_ANY, 10);
    wxImageHandler* registrato = wxImage::FindHandler(wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(registrato);
    EXPECT_EQ(crvRisorse::Png("pulsante_73").GetSize(), wxSize(176, 35));

    size_t dalToolkit = 0;
    {
        crvRegistroMessaggi registro;
        // What the toolkit says when it is given a second handler: the fault shows.
        wxImage::AddHandler(new wxPNGHandler);
        dalToolkit = registro.messaggi.size();
        registro.messaggi.clear();
        for (int tipo : {7, 8, 10, 58, 74})
            CreaPulsanteImmagine(m_pannello, wxID_ANY, tipo);
        wxString detti;
        for (const wxString& m : registro.messaggi)
            detti += m + "\n";
        EXPECT_TRUE(registro.messaggi.empty()) << detti;
    }
    EXPECT_EQ(dalToolkit, 1u) << "the toolkit reports a handler it throws away";
    EXPECT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), registrato);
}

TEST_F(crvPulsanteImmagineTest, RisorseIncorporate) {
    const unsigned char* dati = nullptr;
    size_t lunghezza = 0;
    ASSERT_TRUE(crvRisorse::Dati("pulsante_58_premuto", dati, lunghezza));
    EXPECT_EQ(std::memcmp(dati, "\x89PNG", 4), 0);
    EXPECT_EQ(crvRisorse::Png("pulsante_58").GetSize(), wxSize(176, 35));
    EXPECT_FALSE(crvRisorse::Dati("pulsante_02", dati, lunghezza));
    EXPECT_FALSE(crvRisorse::Png("nessuna").IsOk());
    EXPECT_FALSE(crvRisorse::Bitmap("nessuna").IsOk());
}

TEST_F(crvPulsanteImmagineTest, UnTipoSenzaImmaginiDaUnPulsanteVuoto) {
    for (int tipo : {2, -1, 75}) {
        wxBitmapButton* pulsante = nullptr;
        EXPECT_NONFATAL_FAILURE(pulsante = CreaPulsanteImmagine(m_pannello, wxID_ANY, tipo),
                                "no picture for button kind");
        ASSERT_NE(pulsante, nullptr);
        EXPECT_EQ(pulsante->GetBitmapLabel().GetSize(), wxSize(176, 35));
    }
}
