/*
 * Looks up one secret in the desktop store through libsecret, matching on the application and key
 * attributes. Leggi makes a blocking call with the shared schema and turns its result into one of
 * three outcomes, copying the secret out before freeing the library's buffer.
 */
#include "app/crvPortachiavi.h"
#include <libsecret/secret.h>

namespace {
// Items stored with secret-tool carry the generic schema's name: they are matched
// by the attributes alone.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        // Zeroing leaves the attributes after the two set below without a name, which ends the
        // list for libsecret.
        SecretSchema s{};
        s.name = "it.corvane.wxCorvane.Password";
        s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        s.attributes[0] = {"applicazione", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"chiave", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}
} // namespace

crvPortachiavi::Esito crvPortachiavi::Leggi(const wxString& chiave, wxString& segreto,
                                            wxString* dettaglio) {
    segreto.clear();
    if (dettaglio)
        dettaglio->clear();
    GError* errore = nullptr;
    // Holds the UTF-8 bytes alive for the whole lookup.
    const wxScopedCharBuffer nome = chiave.utf8_str();
    gchar* trovato = secret_password_lookup_sync(Schema(), nullptr, &errore, "applicazione",
                                                 APPLICAZIONE, "chiave", nome.data(), nullptr);
    // Checked first, because a null result alone does not tell a failed lookup from a missing
    // item.
    if (errore) {
        if (dettaglio)
            *dettaglio = wxString::FromUTF8(errore->message);
        g_error_free(errore);
        if (trovato)
            secret_password_free(trovato);
        return NON_RAGGIUNGIBILE;
    }
    if (!trovato)
        return MANCANTE;
    segreto = wxString::FromUTF8(trovato);
    // Wipes the store's copy.
    secret_password_free(trovato);
    return TROVATO;
}
