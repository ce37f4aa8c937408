/*
 * Runs a local FTP server for tests as a separate Python process, using the pyftpdlib script
 * embedded below. The constructor starts it and waits for a small file through which the script
 * reports its port, then keeps the port and the process id; the destructor ends the process. The
 * last argument, fine, selects how the server misbehaves, such as refusing an upload or staying
 * silent. PortaChiusa needs no server and gives a port where a connection should fail.
 */
#include "warehouse/crvServerFtpProva.h"
#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/socket.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace {
// Binds port 0, writes the port it got once it listens, serves until killed.
const char* const SCRIPT = R"(
import logging, os, sys, threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer
radice, file_porta, utente, password, permessi, fine = sys.argv[1:7]
# A server left behind by a test that died stops by itself.
threading.Timer(60, os._exit, [0]).start()
# How an upload ends once the client closes its data connection: 'conferma' with 226,
# 'rifiuta' with a 451, 'interrompi' by dropping the control connection without a word,
# 'tace' by saying nothing and keeping the connection.
class DTPProva(DTPHandler):
    def close(self):
        finito = (not self._closed and self.receive and self._resp is not None
                  and self._resp[0].startswith('226'))
        if finito and fine == 'rifiuta':
            self._resp = ('451 Spazio su disco esaurito.', self._resp[1])
        elif finito and fine in ('interrompi', 'tace'):
            self._resp = None
        canale = self.cmd_channel
        super().close()
        if finito and fine == 'interrompi':
            canale.close()
# 'senza_saluto': connections are taken but never greeted; 'muto_su_stor': the upload
# command gets no reply.
class HandlerProva(FTPHandler):
    dtp_handler = DTPProva
    def handle(self):
        if fine != 'senza_saluto':
            super().handle()
    def ftp_STOR(self, file, mode='w'):
        if fine != 'muto_su_stor':
            return super().ftp_STOR(file, mode)
logging.getLogger('pyftpdlib').addHandler(logging.NullHandler())
logging.getLogger('pyftpdlib').propagate = False
autorizzazioni = DummyAuthorizer()
autorizzazioni.add_user(utente, password, radice, perm=permessi)
# 'cartella_negata': the user may not enter /ingrosso (550 to its CWD).
if fine == 'cartella_negata':
    autorizzazioni.override_perm(utente, os.path.join(radice, 'ingrosso'), 'lr', recursive=True)
HandlerProva.authorizer = autorizzazioni
HandlerProva.auth_failed_timeout = 0.05
server = FTPServer(('127.0.0.1', 0), HandlerProva)
with open(file_porta + '.tmp', 'w') as f:
    f.write(str(server.address[1]))
os.rename(file_porta + '.tmp', file_porta)
server.serve_forever()
)";
} // namespace

// Problems are reported with ADD_FAILURE, which marks the test as failed but does not stop it, so
// the constructor then returns without assigning m_porta.
crvServerFtpProva::crvServerFtpProva(const wxString& radice, const wxString& utente,
                                     const wxString& password, const wxString& permessi,
                                     const wxString& fine) {
    const wxString filePorta = wxFileName(radice, ".porta").GetFullPath();
    // A file left by an earlier server in the same folder would end the wait below at once and
    // give an old port.
    if (wxFileName::FileExists(filePorta))
        wxRemoveFile(filePorta);
    const wxString python = "/usr/bin/python3";
    if (!wxFileName::FileExists(python)) {
        ADD_FAILURE() << "no /usr/bin/python3 (tools/setup-debian.sh installs it)";
        return;
    }
    // With -c, Python puts "-c" in sys.argv[0], so radice is argument 1 and fine is argument 6.
    // The order must match the script's unpacking of sys.argv[1:7].
    const wxString argomenti[] = {python,    "-c",   SCRIPT,   radice,
                                  filePorta, utente, password, permessi, fine};
    // The list must end with a null pointer, hence ten slots for nine arguments. Passing an array
    // also means that spaces and line breaks in the arguments need no quoting.
    const wxChar* argv[std::size(argomenti) + 1];
    for (size_t i = 0; i < std::size(argomenti); ++i)
        argv[i] = argomenti[i].wc_str();
    argv[std::size(argomenti)] = nullptr;
    m_pid = wxExecute(argv, wxEXEC_ASYNC);
    if (m_pid <= 0) {
        ADD_FAILURE() << "cannot start the FTP server";
        m_pid = 0;
        return;
    }
    // Bounded, and long: on a loaded machine Python takes seconds to start.
    wxStopWatch attesa;
    // The script writes the port to a .tmp file and then renames it, so once this name exists its
    // content is complete.
    while (!wxFileName::FileExists(filePorta) && attesa.Time() < 60000)
        wxMilliSleep(20);
    wxFFile file(filePorta, "r");
    wxString testo;
    unsigned long porta = 0;
    // The upper limit keeps the cast below from cutting the number. On failure m_pid stays set, so
    // the destructor still ends a process that started but never reported a port.
    if (!file.IsOpened() || !file.ReadAll(&testo) || !testo.ToULong(&porta) || porta > 65535) {
        ADD_FAILURE() << "the FTP server did not start: is python3-pyftpdlib installed? "
                         "(tools/setup-debian.sh installs it)";
        return;
    }
    m_porta = static_cast<unsigned short>(porta);
    // The file lies in the folder the server shows to its clients, so it is removed before a test
    // can list it.
    wxRemoveFile(filePorta);
}

crvServerFtpProva::~crvServerFtpProva() {
    if (m_pid > 0)
        wxProcess::Kill(int(m_pid), wxSIGTERM);
}

unsigned short crvServerFtpProva::PortaChiusa() {
    // A port the system hands out and that is closed again at once.
    wxIPV4address indirizzo;
    indirizzo.Hostname("127.0.0.1");
    indirizzo.Service(0);
    // Stays 0 if the socket cannot be bound.
    unsigned short porta = 0;
    {
        // Binding to port 0 lets the system choose, so the real number has to be read back with
        // GetLocal. The inner block destroys the socket, and so closes the port, before the
        // function returns.
        wxSocketServer server(indirizzo, wxSOCKET_REUSEADDR);
        wxIPV4address locale;
        if (server.IsOk() && server.GetLocal(locale))
            porta = locale.Service();
    }
    return porta;
}
