#include "server/core/ControleurAccesBaseTlx.h"

#include "data/persistence/ExceptionNet.h"
#include "users/BasesUtilisateurs.h"

TLX_CLASS_IMPL(TControleurAccesBaseTlx)

void TControleurAccesBaseTlx::Controler() {
    TInfoUtilisateurLogue* info = TBasesUtilisateurs::LoginLocalBase(FNumeroBase, String());
    if (!info || !info->EstConnecte()) throw EExceptionControlePostLecture(String());
}
