#pragma once
#include <wx/string.h>
#include <vector>

class crvDatabase;

// Records printed price labels in magazzino.etichette_stampate: each label raises
// the count of every product with its barcode (a label without barcode names no
// product), then every count above its stock is cut back to the stock. One
// transaction: on the first failure its box is shown and nothing is stored.
class crvEtichetteStampate {
public:
    static const char* const SQL_AUMENTA;
    static const char* const SQL_RIDUCI;

    // One barcode per label printed.
    static bool Registra(crvDatabase& db, const std::vector<wxString>& codiciBarre);
};
