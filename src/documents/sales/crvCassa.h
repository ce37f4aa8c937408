#pragma once
#include <functional>
#include <string>
#include <vector>

// One transmission to the cash register: the port is opened, each line is sent and
// followed by the register's pause, the port is closed. Nothing is read back.
class crvCassa {
public:
    // Called when the port cannot be opened; the lines are then sent to nothing
    // (the pauses still run) so the receipt can be saved all the same.
    using Avviso = std::function<void()>;

    static void Trasmetti(const std::vector<std::string>& linee, const Avviso& avviso);

    // The pause after each line (the register needs it); tests record it instead.
    using Pausa = std::function<void(int millisecondi)>;
    static void ImpostaPausa(Pausa pausa);
};
