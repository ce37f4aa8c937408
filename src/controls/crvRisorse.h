#pragma once
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>
#include <cstddef>

// The pictures built into the program (res/immagini), by name.
class crvRisorse {
public:
    // The PNG bytes of the picture; false when no picture has that name.
    static bool Dati(const wxString& nome, const unsigned char*& dati, std::size_t& lunghezza);
    // The decoded picture, or an invalid image when no picture has that name.
    static wxImage Png(const wxString& nome);
    static wxBitmap Bitmap(const wxString& nome);

    // Makes sure PNG can be decoded; the first call registers the decoder.
    static void RegistraPng();
};
