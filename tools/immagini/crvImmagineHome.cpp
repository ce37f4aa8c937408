// The home panel's picture: a warehouse with its loading bay open on shelves of
// boxes, a delivery van at the door and a pallet of boxes, under a pale sky.
// 762 x 352, RGB without alpha.
#include "crvGeneratoreImmagini.h"
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <memory>

namespace {

const int LARGHEZZA = 762, ALTEZZA = 352;
// Ground line, with y growing downwards: 352 - 292 leaves 60 pixels of yard below it.
const double SUOLO = 292;

// With no border given, wxNullColour fails IsOk() and the transparent pen is used. The brush and
// pen stay set on the context afterwards, so code that draws directly after a call has to set its
// own.
void Rettangolo(wxGraphicsContext* gc, double x, double y, double w, double h, wxColour riempi,
                wxColour bordo = wxNullColour, double spessore = 1) {
    gc->SetBrush(wxBrush(riempi));
    gc->SetPen(bordo.IsOk() ? wxPen(bordo, spessore) : *wxTRANSPARENT_PEN);
    gc->DrawRectangle(x, y, w, h);
}

// (x, y) is the top left corner. The body goes first, as tape and label are painted over it: in a
// 30 x 24 box the tape covers x + 13 to x + 17 and the label is 10 wide, starting at y + 14.
void Scatola(wxGraphicsContext* gc, double x, double y, double w, double h) {
    Rettangolo(gc, x, y, w, h, wxColour(201, 155, 96), wxColour(140, 100, 55));
    // packing tape and a label
    Rettangolo(gc, x + w / 2 - 2, y, 4, h, wxColour(226, 196, 140));
    Rettangolo(gc, x + 4, y + h - 10, w / 3, 6, wxColour(245, 245, 240));
}

// Covers the whole canvas, sky down to SUOLO and ground below it, so it has to be drawn before
// everything else.
void Cielo(wxGraphicsContext* gc) {
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, SUOLO, wxColour(153, 187, 215),
                                               wxColour(236, 244, 250)));
    gc->DrawRectangle(0, 0, LARGHEZZA, SUOLO);
    // hills far away
    wxGraphicsPath colline = gc->CreatePath();
    colline.MoveToPoint(0, 250);
    // In each curve the last pair is the end point and the first two pairs are control points, so
    // the ridge passes through (330, 240) but not through (120, 200).
    colline.AddCurveToPoint(120, 200, 230, 215, 330, 240);
    colline.AddCurveToPoint(430, 262, 560, 200, 762, 232);
    // Down to the ground line and back along it, so that the fill lies between ridge and ground.
    colline.AddLineToPoint(762, SUOLO);
    colline.AddLineToPoint(0, SUOLO);
    colline.CloseSubpath();
    gc->SetBrush(wxBrush(wxColour(170, 196, 170)));
    gc->FillPath(colline);
    // ground and the yard
    Rettangolo(gc, 0, SUOLO, LARGHEZZA, ALTEZZA - SUOLO, wxColour(150, 152, 150));
    Rettangolo(gc, 0, SUOLO, LARGHEZZA, 4, wxColour(120, 122, 120));
    gc->SetPen(wxPen(wxColour(235, 235, 225), 3));
    // Dashes of 36 with gaps of 34; the last starts at 720 and ends at 756, inside the picture.
    for (double x = 20; x < LARGHEZZA; x += 70)
        gc->StrokeLine(x, 325, x + 36, 325);
}

void Magazzino(wxGraphicsContext* gc) {
    // The height is taken from SUOLO, 292 - 110 = 182, so the wall stands on the ground line if
    // that moves.
    const double x = 60, y = 110, w = 430, h = SUOLO - 110;
    // corrugated wall
    Rettangolo(gc, x, y, w, h, wxColour(214, 218, 222), wxColour(120, 126, 132), 2);
    gc->SetPen(wxPen(wxColour(190, 195, 200), 1));
    for (double sx = x + 8; sx < x + w; sx += 8)
        gc->StrokeLine(sx, y + 2, sx, y + h - 2);
    // roof
    wxGraphicsPath tetto = gc->CreatePath();
    // The eaves stick out 18 on both sides and sit 4 below the wall's top, hiding its upper
    // outline; the ridge is at (275, 68).
    tetto.MoveToPoint(x - 18, y + 4);
    tetto.AddLineToPoint(x + w / 2, y - 42);
    tetto.AddLineToPoint(x + w + 18, y + 4);
    tetto.CloseSubpath();
    gc->SetBrush(wxBrush(wxColour(70, 96, 128)));
    gc->SetPen(wxPen(wxColour(45, 62, 84), 2));
    gc->DrawPath(tetto);
    // sign
    Rettangolo(gc, x + w / 2 - 80, y + 12, 160, 26, wxColour(45, 62, 84));
    gc->SetFont(wxFont(wxFontInfo(wxSize(0, 17)).FaceName("DejaVu Sans").Bold()),
                wxColour(240, 244, 248));
    double tw = 0, th = 0;
    // The extent depends on the font, so it is measured after SetFont; y + 25 is the middle of the
    // sign, which runs from y + 12 to y + 38.
    gc->GetTextExtent("MAGAZZINO", &tw, &th);
    gc->DrawText("MAGAZZINO", x + w / 2 - tw / 2, y + 25 - th / 2);
    // loading bay, open on the shelves
    const double px = x + 40, py = y + 56, pw = 230, ph = h - 56;
    Rettangolo(gc, px, py, pw, ph, wxColour(88, 84, 78), wxColour(60, 60, 60), 3);
    // Shelves fall at y 196, 236 and 276, the next being below the bay's floor at 292. Boxes start
    // at x 114 and step by 38, five to a shelf: a sixth would end at 334, past the limit of 324.
    // Each box is 24 high and placed at ry - 24, so it rests on its shelf.
    for (double ry = py + 30; ry < py + ph; ry += 40) {
        Rettangolo(gc, px + 6, ry, pw - 12, 5, wxColour(230, 140, 40));
        for (double bx = px + 14; bx + 30 < px + pw - 6; bx += 38)
            Scatola(gc, bx, ry - 24, 30, 24);
    }
    // The uprights come after the shelves so that they cover the shelf ends at 106 and 324.
    Rettangolo(gc, px + 6, py + 4, 4, ph - 4, wxColour(60, 110, 170));
    Rettangolo(gc, px + pw - 10, py + 4, 4, ph - 4, wxColour(60, 110, 170));
    // rolled-up door
    Rettangolo(gc, px - 4, py - 10, pw + 8, 12, wxColour(160, 166, 172), wxColour(110, 116, 122));
    // office windows
    for (int i = 0; i < 2; ++i)
        Rettangolo(gc, x + 300 + i * 60, y + 70, 44, 36, wxColour(190, 220, 240),
                   wxColour(110, 116, 122), 2);
    Rettangolo(gc, x + 320, y + 130, 50, h - 130, wxColour(120, 90, 60), wxColour(80, 60, 40), 2);
}

void Furgone(wxGraphicsContext* gc) {
    // The base is 26 below the ground line, which puts the van in front of the warehouse. Its body
    // starts at 452 and overlaps the wall, which ends at 490, so it must be drawn later.
    const double x = 452, base = SUOLO + 26;
    // body and cab
    gc->SetBrush(wxBrush(wxColour(250, 250, 250)));
    gc->SetPen(wxPen(wxColour(90, 96, 104), 2));
    gc->DrawRoundedRectangle(x, base - 96, 160, 80, 6);
    // The cab reuses the body's brush and pen, so it has to be drawn before the Rettangolo calls
    // change them.
    wxGraphicsPath cabina = gc->CreatePath();
    cabina.MoveToPoint(x + 160, base - 16);
    cabina.AddLineToPoint(x + 160, base - 78);
    cabina.AddLineToPoint(x + 200, base - 78);
    cabina.AddLineToPoint(x + 226, base - 46);
    cabina.AddLineToPoint(x + 226, base - 16);
    cabina.CloseSubpath();
    gc->DrawPath(cabina);
    Rettangolo(gc, x + 168, base - 72, 30, 24, wxColour(170, 205, 230), wxColour(90, 96, 104));
    // stripe in the program's colours
    Rettangolo(gc, x + 2, base - 56, 156, 10, wxColour(116, 209, 240));
    Rettangolo(gc, x + 2, base - 46, 156, 4, wxColour(70, 96, 128));
    // wheels
    for (double cx : {x + 40, x + 186}) {
        gc->SetBrush(wxBrush(wxColour(40, 40, 44)));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawEllipse(cx - 17, base - 34, 34, 34);
        gc->SetBrush(wxBrush(wxColour(180, 184, 190)));
        gc->DrawEllipse(cx - 7, base - 24, 14, 14);
    }
}

void Bancale(wxGraphicsContext* gc) {
    // The pallet spans 686 to 756, between the van's nose at 678 and the picture's edge at 762.
    // Two boxes stand on its top at base - 8, and the third rests on theirs at base - 38, across
    // the gap between them.
    const double x = 686, base = SUOLO + 18;
    Rettangolo(gc, x, base - 8, 70, 8, wxColour(170, 130, 80), wxColour(120, 90, 50));
    Scatola(gc, x + 2, base - 38, 32, 30);
    Scatola(gc, x + 36, base - 38, 32, 30);
    Scatola(gc, x + 18, base - 66, 32, 28);
}

std::vector<crvImmagineDisegnata> ImmagineHome() {
    wxImage img(LARGHEZZA, ALTEZZA);
    {
        // The context has to be destroyed before img is used, as that is when its drawing is sure
        // to have reached the image; hence the inner block.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(img));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Cielo(gc.get());
        Magazzino(gc.get());
        Furgone(gc.get());
        Bancale(gc.get());
    }
    // ClearAlpha may be called only on an image that has an alpha channel.
    if (img.HasAlpha())
        img.ClearAlpha();
    return {{"principale", img}};
}

crvRegistraDisegno registra("immagine della pagina principale", ImmagineHome);

} // namespace
