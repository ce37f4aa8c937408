#pragma once
#include <wx/string.h>

// The catalogue's FTP server in the configuration (127.0.0.1 on `porta`, the user);
// the password, unless `password` is null, in the test's own secret store as the
// administrator puts it there.
void crvImpostaFtpSito(unsigned short porta, const wxString& utente = "vardo",
                       const char* password = "s3gr3t0!");
