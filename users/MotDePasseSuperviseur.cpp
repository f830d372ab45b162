#include "users/MotDePasseSuperviseur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BasesUtilisateurs.h"

namespace {

class TMotDePasseSuperviseurBase : public TObjetInterfacable, public virtual IMotDePasseSuperviseur {
    TLX_CLASS(TMotDePasseSuperviseurBase, TObjetInterfacable)
    TLX_INTERFACES(IMotDePasseSuperviseur)
public:
    TMotDePasseSuperviseurBase() : TObjetInterfacable(true) {}
    bool LireMotDePasseSuperviseur(TypeMotDePasseChiffre& AMotDePasse) override {
        if (!GetGestionBaseUtilisateurs()) return false;
        TypeUtilisateur superviseur;
        if (TBasesUtilisateurs::UtilisateurSPR(superviseur) == 0) return false;
        // A supervisor without a password yet gives none: an empty one would open the login.
        if (superviseur.MotDePasse.FValeurChiffree.empty() ||
            superviseur.MotDePasse.MemeValeurQue(StringView(u"")))
            return false;
        AMotDePasse = superviseur.MotDePasse;
        return true;
    }
};

} // namespace

TLX_CLASS_IMPL(TMotDePasseSuperviseurBase)

void InstallerMotDePasseSuperviseur() {
    if (!ExtensionDe<IMotDePasseSuperviseur>())
        TSingletonDictionnaireExtensions::AjouterExtension(
            IMotDePasseSuperviseur::IID,
            static_cast<IMotDePasseSuperviseur*>(new TMotDePasseSuperviseurBase));
}
