#pragma once
#include "documents/crvRigaPagamento.h"

// One payment instalment of a pro-forma sale: the instalment record every document
// shares.
typedef crvRigaPagamento RigaPagamentoVendita;

typedef crvInsiemeRighe<RigaPagamentoVendita> arrayRighePagamentiVendite;
