// A Yes/No question shows the question icon in its own box (the GTK 3 message box
// draws none), with the buttons "Sì" and "No", and says which one the user pressed.
#include "controls/crvDomandaSiNo.h"
#include "support/crvTestDialoghi.h"
#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/msgdlg.h>
#include <algorithm>
#include <string>

namespace {
// The RGB bytes of the whole image, then its alpha bytes if it has them. The dimensions are not in
// the string, so equal strings mean equal pictures only once the sizes match: opaque 2x8 and 4x4
// images both give 48 bytes.
std::string Pixel(const wxBitmap& b) {
    const wxImage i = b.ConvertToImage();
    // The length is passed because a zero byte, as in black, would otherwise end the string.
    std::string dati(reinterpret_cast<const char*>(i.GetData()),
                     size_t(i.GetWidth()) * i.GetHeight() * 3);
    if (i.HasAlpha())
        dati.append(reinterpret_cast<const char*>(i.GetAlpha()),
                    size_t(i.GetWidth()) * i.GetHeight());
    return dati;
}
} // namespace

TEST(crvDomandaSiNo, TheBoxShowsTheQuestionIconAndTellsTheAnswer) {
    const wxBitmap domanda = wxArtProvider::GetMessageBoxIcon(wxICON_QUESTION);
    ASSERT_TRUE(domanda.IsOk());
    const struct {
        int risposta;
        long stile;
        bool si;
    } casi[] = {{wxID_YES, 0, true}, {wxID_NO, 0, false}, {wxID_YES, wxNO_DEFAULT, true}};
    for (const auto& c : casi) {
        crvTestDialoghi::Get().Azzera();
        // The answer is set before the call that shows the box.
        crvTestDialoghi::Get().Rispondi(c.risposta);
        EXPECT_EQ(crvDomandaSiNo::Si("Sicuro di voler eliminare la riga selezionata?",
                                     "Conferma eliminazione", c.stile),
                  c.si);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(box.titolo, "Conferma eliminazione");
        EXPECT_EQ(box.testo, "Sicuro di voler eliminare la riga selezionata?");
        // Masking with wxNO_DEFAULT also checks that it is absent when c.stile is 0.
        EXPECT_EQ(box.stile & (wxYES_NO | wxICON_MASK | wxNO_DEFAULT),
                  wxYES_NO | wxICON_QUESTION | c.stile);
        ASSERT_TRUE(box.icona.IsOk());
        EXPECT_EQ(box.icona.GetSize(), domanda.GetSize());
        EXPECT_TRUE(Pixel(box.icona) == Pixel(domanda));
        std::vector<wxString> pulsanti = box.pulsanti;
        // Sorted, so the buttons' order is not tested.
        std::sort(pulsanti.begin(), pulsanti.end());
        EXPECT_EQ(pulsanti, std::vector<wxString>({"No", wxString::FromUTF8("Sì")}));
    }
    crvTestDialoghi::Get().Azzera();
}
