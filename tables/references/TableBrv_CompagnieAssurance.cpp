#include "tables/references/TableBrv_CompagnieAssurance.h"

TLX_CLASS_IMPL(TXiCompagnieAssurance)

TXiCompagnieAssurance::TXiCompagnieAssurance() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
}
