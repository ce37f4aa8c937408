#pragma once
#include "controls/crvConversioni.h"

// The amounts of one commission row, by grid column, and how an edit of one of them
// moves the others: net = taxable - expenses - discounts, commission = net / 100 *
// percentage taken to the cent.
class crvCalcoloProvvigioni {
public:
    enum Colonna {
        IMPONIBILE = 4,
        SPESE = 5,
        SCONTI = 6,
        NETTO = 7,
        PERCENTUALE = 8,
        PROVVIGIONE = 9,
    };
    static bool IsImporto(int colonna) { return colonna >= IMPONIBILE && colonna <= PROVVIGIONE; }

    double& operator[](int colonna) { return m_valori[colonna - IMPONIBILE]; }
    double operator[](int colonna) const { return m_valori[colonna - IMPONIBILE]; }

    // Recomputes after the amount of column `colonna` changed (columns 0-3 move
    // nothing); the amount typed and every amount computed from it (net, discounts,
    // commission) is taken to the cent, the percentage is not. A percentage cannot
    // come from a zero net: it stays as it was.
    void Ricalcola(int colonna);

    // The commission on a net amount at a percentage, to the cent: it is stored as
    // it shows, so the commissions' total is the sum of the amounts shown.
    static double Provvigione(double netto, double percentuale) {
        return ImportoAlCentesimo(netto / 100 * percentuale);
    }

private:
    double m_valori[6] = {0, 0, 0, 0, 0, 0};
};
