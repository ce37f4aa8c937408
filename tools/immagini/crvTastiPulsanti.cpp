// The keys of the picture buttons: a light-blue pill on a transparent background,
// raised (light bevel top-left, dark bottom-right) at rest and pushed in (bevel
// reversed) while pressed, with its caption centred in black serif type.
// Writes pulsante_NN.png and pulsante_NN_premuto.png for every kind with its own
// pictures (kind 33 uses the pictures of kind 29; kind 2 has none).
#include "crvGeneratoreImmagini.h"
#include <wx/font.h>
#include <wx/graphics.h>
#include <algorithm>
#include <memory>
#include <cmath>

namespace {

// One button kind, which yields two pictures; tipo becomes the number in their file names.
struct Tasto {
    int tipo;
    const char* didascalia;
    const char* didascaliaPremuto; // nullptr: the same
    bool piccolo;                  // 125 x 25 instead of 176 x 35
};

const Tasto tasti[] = {
    {0, "Clienti", nullptr, false},
    {1, "Fatture", nullptr, false},
    {3, "Fornitori", nullptr, false},
    {4, "Forniture", nullptr, false},
    {5, "Magazzino", nullptr, false},
    {6, "Esci", nullptr, false},
    {7, "OK", nullptr, false},
    {8, "Annulla", nullptr, false},
    {9, "Aggiorna", nullptr, false},
    {10, "Nuovo", nullptr, false},
    {11, "Modifica", nullptr, false},
    {12, "Elimina", nullptr, false},
    {13, "Visualizza", nullptr, false},
    {14, "Seleziona", nullptr, false},
    {15, "Fatture cliente", nullptr, false},
    {16, "Note vendita cliente", nullptr, false},
    {17, "Nuova", nullptr, false},
    {18, "Seriali", nullptr, false},
    {19, "Carico/Scarico", nullptr, false},
    {20, "Prodotti da ordinare", nullptr, false},
    {21, "Scelta prodotto", nullptr, true},
    {22, "Stampa", nullptr, false},
    {23, "Scelta cliente", nullptr, true},
    {24, "Nuova riga", nullptr, true},
    {25, "Modifica riga", nullptr, true},
    {26, "Elimina riga", nullptr, true},
    {27, "Scelta Fornitore", "Scelta fornitore", true},
    {28, "Nota vendita", nullptr, false},
    {29, "DDT", nullptr, false},
    {30, "Ordini cliente", nullptr, false},
    {31, "Aggiungi alla fattura", nullptr, false},
    {32, "Crea", nullptr, false},
    {34, "Stampa lista", nullptr, false},
    {35, "Ordini fornitore", "Ordini fornitori", false},
    {36, "Stampa etichette", nullptr, false},
    {37, "Preventivi", nullptr, false},
    {38, "Ricevute", nullptr, false},
    {39, "Ricevute cliente", nullptr, false},
    {40, "Agenti", nullptr, false},
    {41, "Scelta agente", nullptr, true},
    {42, "Provvigioni", nullptr, false},
    {43, "Nessuno", nullptr, true},
    {44, "FVS", nullptr, false},
    {45, "Prestazioni", nullptr, false},
    {46, "Visualizza lista", nullptr, false},
    {47, "Precedente", nullptr, false},
    {48, "Successivo", nullptr, false},
    {49, "Altre vendite", nullptr, false},
    {50, "Scadenziario", nullptr, false},
    {51, "Scontrini", nullptr, false},
    {52, "Vendite", nullptr, false},
    {53, "Mostra totali", "mostra totali", false},
    {54, "Nascondi totali", nullptr, false},
    {55, "Uscite", nullptr, false},
    {56, "Stampa listino", nullptr, false},
    {57, "Estratto conto", nullptr, false},
    {58, "Crea fatura", "Crea fattura", false},
    {59, "Nuova", nullptr, true},
    {60, "Modifica", nullptr, true},
    {61, "Elimina", nullptr, true},
    {62, "Crea sito", nullptr, false},
    {63, "Pagato contanti", nullptr, true},
    {64, "Prefattura", nullptr, false},
    {65, "Operatori", nullptr, false},
    {66, "Non stampate", nullptr, true},
    {67, "Studenti", nullptr, false},
    {68, "Allievi", nullptr, false},
    {69, "Docenti", nullptr, false},
    {70, "Stampa situazione", nullptr, false},
    {71, "Crea uscita sped.", nullptr, true},
    {72, "Collaboratori", nullptr, false},
    {73, "Appuntamenti", nullptr, false},
    {74, "Stampa scontrino", nullptr, false},
};

// Channels run from 0 to 255 but are kept as doubles, so that mixing and summing samples lose
// nothing before the final rounding.
struct Colore {
    double r, g, b;
};
const Colore faccia{116, 209, 240};
const Colore chiaro{234, 248, 252};
const Colore scuro{47, 58, 62};

// Linear mix: t = 0 gives a and t = 1 gives b. Halfway from faccia to scuro the red is 116 + (47 -
// 116) * 0.5 = 81.5.
Colore Mescola(Colore a, Colore b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The pill and its bevel, each pixel averaged over 4 x 4 samples for smooth edges.
wxImage Pillola(int larghezza, int altezza, bool premuto) {
    // Half the height, so the ends are full half circles: 17.5 for the large key and 12.5 for the
    // small one.
    const double raggio = altezza / 2.0;
    const double bordo = altezza >= 30 ? 3.5 : 2.6;
    const int n = 4;
    wxImage img(larghezza, altezza);
    img.InitAlpha();
    for (int y = 0; y < altezza; ++y) {
        for (int x = 0; x < larghezza; ++x) {
            double r = 0, g = 0, b = 0;
            int dentro = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625
                    // and 0.875 within the pixel.
                    double px = x + (sx + 0.5) / n, py = y + (sy + 0.5) / n;
                    // Nearest point on the pill's middle line, which runs from 17.5 to 158.5 on a
                    // 176 x 35 key. Along the straight part vx is 0 and only the height counts;
                    // beyond it the distance is to the centre of the round end. The width must not
                    // be less than the height, or clamp would get its bounds reversed.
                    double cx = std::clamp(px, raggio, larghezza - raggio);
                    double vx = px - cx, vy = py - raggio;
                    double distanza = std::hypot(vx, vy);
                    if (distanza > raggio)
                        continue;
                    ++dentro;
                    double profondita = raggio - distanza;
                    Colore c = faccia;
                    // Only the rim within bordo of the outline is shaded; the test for a distance
                    // above 0 protects the division below.
                    if (profondita < bordo && distanza > 0) {
                        // Light comes from the top left: outlines facing it are light.
                        double luce = -(vx + vy) / distanza / std::sqrt(2.0);
                        // The gain brings the straight edges to full strength: at the top edge
                        // luce is 0.707, times 1.45 is 1.03, clamped to 1, and the bottom edge
                        // gets -1. Towards the top right or bottom left it is 0, so the bevel
                        // fades into the face colour there.
                        luce = std::clamp(luce * 1.45, -1.0, 1.0);
                        if (premuto)
                            luce = -luce;
                        // Full strength at the outline, falling to 0.7 at the bevel's inner side;
                        // halfway in it is 0.85.
                        double forza = std::fabs(luce) * (1.0 - 0.3 * profondita / bordo);
                        c = Mescola(faccia, luce > 0 ? chiaro : scuro, forza);
                    }
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            }
            // No sample fell inside the pill: the pixel is made transparent, and skipping the rest
            // avoids dividing by zero.
            if (dentro == 0) {
                img.SetRGB(x, y, 0, 0, 0);
                img.SetAlpha(x, y, 0);
                continue;
            }
            // The colour is averaged over the inside samples only, so edge pixels aren't darkened
            // by the outside; coverage goes into alpha instead. With 4 of 16 samples inside, alpha
            // is 63.75, rounded to 64.
            img.SetRGB(x, y, (unsigned char)std::lround(r / dentro),
                       (unsigned char)std::lround(g / dentro),
                       (unsigned char)std::lround(b / dentro));
            img.SetAlpha(x, y, (unsigned char)std::lround(255.0 * dentro / (n * n)));
        }
    }
    return img;
}

// The caption centred in black serif type, smaller when it would not fit.
void Didascalia(wxImage& img, const wxString& testo, bool piccolo) {
    // Destroyed when the function returns, so the caption is in the image by the time the caller
    // copies it.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(img));
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // Leaves three quarters of the height free in all, keeping text off the round ends: 149.75 of
    // 176 pixels, or 106.25 of 125.
    const double spazio = img.GetWidth() - img.GetHeight() * 0.75;
    double w = 0, h = 0;
    // Tries each pixel size downwards and stops at the first that fits. w and h then belong to the
    // font still set on the context, which the centring below relies on. If even 9 is too wide,
    // the caption is drawn at 9 anyway.
    for (int pixel = piccolo ? 15 : 20; pixel >= 9; --pixel) {
        wxFont font(
            wxFontInfo(wxSize(0, pixel)).Family(wxFONTFAMILY_ROMAN).FaceName("DejaVu Serif"));
        gc->SetFont(font, *wxBLACK);
        gc->GetTextExtent(testo, &w, &h);
        if (w <= spazio)
            break;
    }
    gc->DrawText(testo, std::round((img.GetWidth() - w) / 2),
                 std::round((img.GetHeight() - h) / 2));
}

std::vector<crvImmagineDisegnata> TastiPulsanti() {
    std::vector<crvImmagineDisegnata> immagini;
    for (const Tasto& t : tasti) {
        int larghezza = t.piccolo ? 125 : 176, altezza = t.piccolo ? 25 : 35;
        // Two digits at least, so kind 3 gives pulsante_03 and, when pressed, pulsante_03_premuto.
        wxString nome = wxString::Format("pulsante_%02d", t.tipo);
        wxImage normale = Pillola(larghezza, altezza, false);
        Didascalia(normale, t.didascalia, t.piccolo);
        // Drawn anew rather than derived from the resting key, since the reversed bevel and
        // perhaps the caption differ.
        wxImage premuto = Pillola(larghezza, altezza, true);
        Didascalia(premuto, t.didascaliaPremuto ? t.didascaliaPremuto : t.didascalia, t.piccolo);
        immagini.push_back({nome, normale});
        immagini.push_back({nome + "_premuto", premuto});
    }
    return immagini;
}

// Only stores the function pointer during static initialisation; the drawing runs later from
// OnRun, when the table and colours above are ready.
crvRegistraDisegno registra("tasti dei pulsanti", TastiPulsanti);

} // namespace
