/*
 * Checks how fixed-width text lines become customer records. The tests build a file in memory,
 * mostly from Testata (header line) and Indirizzo (address line), turn it into bytes and pass it
 * to the parser. A customer comes from a header and the line straight after it, so most cases vary
 * what that second line holds. Fields are cut by character position and keep their padding, which
 * is why expected values carry trailing spaces or are stripped first.
 */
#include "app/crvTracciatoClienti.h"
#include "app/crvTracciatoProva.h"
#include <gtest/gtest.h>

using crvProvaTracciato::Indirizzo;
using crvProvaTracciato::Testata;

namespace {
// For input that must parse. A refusal is recorded with the parser's message but doesn't stop the
// caller, so callers check the size before indexing the result.
std::vector<crvClienteImportato> Leggi(const std::string& byte) {
    std::vector<crvClienteImportato> clienti;
    wxString errore;
    EXPECT_TRUE(crvTracciatoClienti::Leggi(byte, clienti, errore)) << errore;
    return clienti;
}
std::string Utf8(const wxString& s) {
    return std::string(s.utf8_str());
}
} // namespace

TEST(crvTracciatoClienti, FieldsAtTheirPositionsWithTheirFillerSpaces) {
    // The first pair ends in LF and the second in CRLF, so a stray CR must not end up in a field
    // or hide a header.
    std::string file = Utf8(Testata("ROSSI MARIO", "RSSMRA70A01H501U", "01234567890") + "\n" +
                            Indirizzo("VIA ROMA 1", "00100", "ROMA", "RM") + "\n" +
                            Testata("D'AMICO SRL", "", "11111111111") + "\r\n" +
                            Indirizzo("PIAZZA DUOMO 2", "20100", "MILANO", "MI") + "\r\n");
    auto clienti = Leggi(file);
    ASSERT_EQ(clienti.size(), 2u);
    // Widths include the filler: 11 letters plus 31 spaces make 42, and the 16-character code
    // below plus 11 makes 27.
    EXPECT_EQ(clienti[0].ragioneSociale, "ROSSI MARIO" + wxString(31, ' '));
    EXPECT_EQ(clienti[0].ragioneSociale.length(), 42u);
    EXPECT_EQ(clienti[0].cf, "RSSMRA70A01H501U" + wxString(11, ' '));
    EXPECT_EQ(clienti[0].pi, "01234567890 ");
    EXPECT_EQ(clienti[0].indirizzo, "VIA ROMA 1" + wxString(21, ' '));
    EXPECT_EQ(clienti[0].cap, "00100");
    EXPECT_EQ(clienti[0].citta, "ROMA" + wxString(22, ' '));
    EXPECT_EQ(clienti[0].prov, "RM");
    EXPECT_EQ(clienti[1].ragioneSociale.Strip(), "D'AMICO SRL");
    // A field left empty inside a full-length line comes back as all spaces, not as an empty
    // string.
    EXPECT_EQ(clienti[1].cf, wxString(27, ' '));
    EXPECT_EQ(clienti[1].citta.Strip(), "MILANO");
}

TEST(crvTracciatoClienti, HowLinesPairUp) {
    const wxString a = Testata("PRIMO", "", ""), b = Testata("SECONDO", "", "");
    const wxString ind = Indirizzo("VIA UNO", "12345", "TORINO", "TO");
    const wxString altro = "X1 riga che non e' una testata";
    struct Caso {
        const char* nome;
        wxString file;
        size_t numero;
        wxString primoIndirizzo;
    } casi[] = {
        // the second header is taken as the first one's address line
        {"two headers", a + "\n" + b + "\n" + ind + "\n", 1, b.Mid(52, 31)},
        {"header last", altro + "\n" + a, 1, ""},
        {"header last, newline", a + "\n", 1, ""},
        {"other lines skipped", altro + "\n\n" + a + "\n" + ind + "\n" + altro + "\n", 1,
         ind.Mid(52, 31)},
        {"CR only", a + "\r" + ind + "\r" + b + "\r" + ind, 2, ind.Mid(52, 31)},
        {"blank line as address", a + "\n\n" + b + "\n" + ind, 2, ""},
        {"no header", altro + "\n" + ind + "\n", 0, ""},
        {"empty file", "", 0, ""},
    };
    // A failed ASSERT leaves the whole test, so the cases after it don't run; the name tells which
    // one stopped it.
    for (const Caso& c : casi) {
        auto clienti = Leggi(Utf8(c.file));
        ASSERT_EQ(clienti.size(), c.numero) << c.nome;
        // With no customers expected there is no first element to read.
        if (c.numero) {
            EXPECT_EQ(clienti[0].indirizzo, c.primoIndirizzo) << c.nome;
        }
    }
}

TEST(crvTracciatoClienti, ShortAndOverLongLines) {
    // a line ending inside a field gives what is there, one ending before it nothing
    auto clienti = Leggi(" 0        ROSSI\nVIA\n" + std::string(" 0") + "\n" +
                         std::string(52, ' ') + "VIA CORTA");
    // The name starts at column 10 and the address at column 52, so "VIA" ends too early to give
    // an address, while 52 spaces put "VIA CORTA" exactly at its start. The bare " 0" still counts
    // as a header, with empty fields.
    ASSERT_EQ(clienti.size(), 2u);
    EXPECT_EQ(clienti[0].ragioneSociale, "ROSSI");
    EXPECT_EQ(clienti[0].cf, "");
    EXPECT_EQ(clienti[0].indirizzo, "");
    EXPECT_EQ(clienti[1].ragioneSociale, "");
    EXPECT_EQ(clienti[1].indirizzo, "VIA CORTA");
    EXPECT_EQ(clienti[1].cap, "");

    // a one-character line is never a header
    EXPECT_TRUE(Leggi("0\n0\n").empty());

    // what lies beyond the last field is ignored
    const wxString lunga = Testata("LUNGO", "CF", "PI") + wxString(5000, 'Z');
    // Text after the last field must not lengthen it: the "PI" field stays at 12 characters
    // despite the 5000 that follow.
    clienti = Leggi(Utf8(lunga + "\n" + Indirizzo("VIA", "1", "C", "PR") + wxString(9000, 'Q')));
    ASSERT_EQ(clienti.size(), 1u);
    EXPECT_EQ(clienti[0].pi, "PI" + wxString(10, ' '));
    EXPECT_EQ(clienti[0].prov, "PR");
}

TEST(crvTracciatoClienti, EncodingsAndPositionsInCharacters) {
    // The two accented letters take two bytes each in UTF-8, so cutting by bytes would shift the
    // next field by two. All the letters used exist in ISO-8859-1, which that conversion needs.
    const wxString nome = L"CAFFÈ DELL'ORSO SÌ";
    const wxString testo =
        Testata(nome, "CF", "PI") + "\n" + Indirizzo(L"VIA ÀNCORA", "1", L"FORLÌ", "FC");
    std::string latino(testo.mb_str(wxConvISO8859_1));
    std::string utf16("\xFF\xFE", 2);
    // Writes each character low byte first, so È (U+00C8) becomes C8 00. One unit per character is
    // enough because none lies above U+FFFF.
    for (wxUniChar c : testo) {
        utf16 += char(c.GetValue() & 0xFF);
        utf16 += char(c.GetValue() >> 8);
    }
    struct Caso {
        const char* nome;
        std::string byte;
    } casi[] = {
        {"UTF-8", Utf8(testo)},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + Utf8(testo)},
        {"ISO-8859-1", latino},
        {"UTF-16LE with BOM", utf16},
    };
    for (const Caso& c : casi) {
        auto clienti = Leggi(c.byte);
        ASSERT_EQ(clienti.size(), 1u) << c.nome;
        EXPECT_EQ(clienti[0].ragioneSociale.Strip(), nome) << c.nome;
        EXPECT_EQ(clienti[0].cf.Strip(), "CF") << c.nome;
        EXPECT_EQ(clienti[0].citta.Strip(), L"FORLÌ") << c.nome;
        EXPECT_EQ(clienti[0].prov, "FC") << c.nome;
    }
}

TEST(crvTracciatoClienti, BytesThatAreNotTextAreRefused) {
    // A complete customer precedes the bad third line, so the case shows that one NUL refuses the
    // whole file, not just its own record. The NUL is added with an explicit length, since a plain
    // literal would end at it.
    std::string conNul = Utf8(Testata("UNO", "", "") + "\n" + Indirizzo("VIA", "", "", ""));
    conNul += "\n";
    conNul += Utf8(Testata("DUE", "", ""));
    conNul += std::string("\0", 1) + "\n";
    struct Caso {
        const char* nome;
        std::string byte;
        const wchar_t* testo;
    } casi[] = {
        {"NUL on line 3", conNul, L"la riga 3 contiene un carattere nullo"},
        {"NUL alone", std::string("\0", 1), L"la riga 1 contiene un carattere nullo"},
        {"odd UTF-16", std::string("\xFF\xFE\x41\x00\x42", 5), L"non è un file di testo leggibile"},
    };
    for (const Caso& c : casi) {
        // Starts with one element so that the emptiness check proves a refusal clears what the
        // caller passed in.
        std::vector<crvClienteImportato> clienti(1);
        wxString errore;
        EXPECT_FALSE(crvTracciatoClienti::Leggi(c.byte, clienti, errore)) << c.nome;
        EXPECT_TRUE(clienti.empty()) << c.nome;
        EXPECT_TRUE(errore.Contains(c.testo)) << c.nome << ": " << errore.utf8_str();
        EXPECT_TRUE(errore.Contains(L"Nessun cliente è stato importato")) << c.nome;
    }
}
