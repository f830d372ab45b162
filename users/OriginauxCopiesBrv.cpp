// The school base's stored copies of groups and users reach their originals in the current user
// base through what this unit installs at static initialisation.

#include "storedtables/tables/NetTableBrv_CopieUtilisateur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

namespace {

TXiClientServeur_* GroupesOriginauxCopiesBrv() {
    return GetXiGroupeUtilisateurs();
}

TXiClientServeur_* UtilisateursOriginauxCopiesBrv() {
    return GetXiUtilisateur();
}

String NomGroupeOriginalCopieBrv(uint32_t ANumero) {
    TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
    return groupes && groupes->Existe(ANumero) ? groupes->GetArticleExistant(ANumero)->Contenu().Nom : String();
}

void NomPrenomOriginalCopieBrv(uint32_t ANumero, String& ANom, String& APrenom) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs || !utilisateurs->Existe(ANumero)) return;
    const TypeUtilisateur utilisateur = utilisateurs->GetArticleExistant(ANumero)->Contenu();
    ANom = utilisateur.Nom;
    APrenom = utilisateur.Prenom;
}

constexpr TypeOriginauxCopiesBrv cOriginauxCopiesBrv{&GroupesOriginauxCopiesBrv, &UtilisateursOriginauxCopiesBrv,
                                                     &NomGroupeOriginalCopieBrv, &NomPrenomOriginalCopieBrv};

struct TInscriptionOriginauxCopiesBrv {
    TInscriptionOriginauxCopiesBrv() { InstallerOriginauxCopiesBrv(&cOriginauxCopiesBrv); }
    ~TInscriptionOriginauxCopiesBrv() { InstallerOriginauxCopiesBrv(nullptr); }
} g_inscriptionOriginauxCopiesBrv;

} // namespace
