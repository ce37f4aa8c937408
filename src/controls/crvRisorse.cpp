#include "controls/crvRisorse.h"
#include "controls/crvRisorseIncorporate.h"
#include <wx/log.h>
#include <wx/mstream.h>
#include <cstring>
#include <map>

bool crvRisorse::Dati(const wxString& nome, const unsigned char*& dati, std::size_t& lunghezza) {
    const wxScopedCharBuffer cercato = nome.utf8_str();
    for (const crvRisorsaIncorporata* r = crvRisorseIncorporate; r->nome; ++r) {
        if (std::strcmp(r->nome, cercato.data()) == 0) {
            dati = r->dati;
            lunghezza = r->lunghezza;
            return true;
        }
    }
    return false;
}

void crvRisorse::RegistraPng() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

wxImage crvRisorse::Png(const wxString& nome) {
    const unsigned char* dati = nullptr;
    std::size_t lunghezza = 0;
    wxImage immagine;
    if (!Dati(nome, dati, lunghezza))
        return immagine;
    RegistraPng();
    wxLogNull senzaMessaggi; // fixed data: the decoder has nothing to tell the user
    wxMemoryInputStream flusso(dati, lunghezza);
    immagine.LoadFile(flusso, wxBITMAP_TYPE_PNG);
    return immagine;
}

wxBitmap crvRisorse::Bitmap(const wxString& nome) {
    // Every panel asks for the same few button pictures again: each is decoded and made
    // a bitmap once, and shared (a bitmap drawn on is copied first).
    static std::map<wxString, wxBitmap> fatte;
    auto it = fatte.find(nome);
    if (it == fatte.end()) {
        const wxImage immagine = Png(nome);
        it = fatte.emplace(nome, immagine.IsOk() ? wxBitmap(immagine) : wxBitmap()).first;
    }
    return it->second;
}
