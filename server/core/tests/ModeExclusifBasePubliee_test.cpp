#include "server/core/ModeExclusif.h"
#include "server/core/ModeExclusifBasePubliee.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

namespace {

// A list of services holding only a group-copy service that counts its synchronisations.
class TCopiesGroupesEssai : public TObjetInterfacable,
                            public virtual IServiceCopieGroupeUtilisateur,
                            public virtual IListeServicesInvocables {
    TLX_CLASS(TCopiesGroupesEssai, TObjetInterfacable)
    TLX_INTERFACES(IServiceCopieGroupeUtilisateur, IListeServicesInvocables)
public:
    TCopiesGroupesEssai() : TObjetInterfacable(false) {}
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IServiceCopieGroupeUtilisateur::IID
                       ? ComPtr<IInterface>(static_cast<IServiceCopieGroupeUtilisateur*>(this))
                       : nullptr;
    }
    void ModifierNom(uint32_t, const String&) override {}
    void Supprimer(uint32_t) override {}
    void Synchroniser(bool AEtCopieUtilisateur) override {
        if (Refuser) throw Exception(u"refus");
        Synchronisations.push_back(AEtCopieUtilisateur);
    }
    std::vector<bool> Synchronisations;
    bool Refuser = false;
};

} // namespace

TLX_CLASS_IMPL(TCopiesGroupesEssai)

TEST(ModeExclusifBasePubliee, CopiesAreSynchronisedWhenTheModeEndsWithoutKeepingTheLocks) {
    std::unique_ptr<TBaseXiUtilisateurs> base = TBaseXi::Creer<TBaseXiUtilisateurs>(0, 1);
    TCopiesGroupesEssai copies;
    base->SetListeServices(&copies);
    TGestionnaireInvocateursMultiples evenements;
    TGestionChangementsModeExclusifSurBasePublieeBRV gestion(base.get(), nullptr, &evenements);
    auto& changement = evenements.Creer<TEvenementChangementModeExclusif>();

    changement.Invoquer(true, GCME_Serveur, 4, 1, false, 0);  // taken: nothing to copy
    changement.Invoquer(false, GCME_Connexion, 4, 1, false, 4); // one connection's change: not the base's
    changement.Invoquer(false, GCME_Serveur, 4, 1, true, 0);  // ended, locks kept
    EXPECT_TRUE(copies.Synchronisations.empty());
    changement.Invoquer(false, GCME_Serveur, 4, 1, false, 0);
    EXPECT_EQ(copies.Synchronisations, std::vector<bool>{true});
    // A failure of the copies does not undo the end of the mode.
    copies.Refuser = true;
    EXPECT_NO_THROW(changement.Invoquer(false, GCME_Serveur, 4, 1, false, 0));
    base->SetListeServices(nullptr);
}
