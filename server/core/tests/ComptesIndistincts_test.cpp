// Two accounts of a user base kept from before logins were checked for it, whose logins the
// identification's key cannot tell apart.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// The security journal's entries.
class TJournauxComptesEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    TLX_CLASS(TJournauxComptesEssai, TObjetInterfacable)
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxComptesEssai() : TObjetInterfacable(true) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String&, const String& AInfos, const String& ADetail, uint32_t) override {
        if (ACategorie == u"Sécurité" && AInfos == u"Comptes que l'identification ne distingue pas")
            Entrees.push_back(ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>&) override {}
    void GetNomFichier(uint8_t, String&) override {}
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Entrees;
};
TLX_CLASS_IMPL(TJournauxComptesEssai)

using ComptesIndistincts = ServeurEssai;

// Both stay unknown (neither account can be chosen), and the administrators are told once
// which accounts they are; the others log in as before.
TEST_F(ComptesIndistincts, BothAreUnknownAndTheJournalNamesThemOnce) {
    ComPtr<TJournauxComptesEssai> journaux(new TJournauxComptesEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
    using namespace essai_utilisateurs;
    TBaseXiUtilisateurs& base = FGestion.Base();
    Affecter(base, AjouterUtilisateur(base, u"иван", u"Иванов", false, u"пароль-1"), GroupeModification, Profil);
    Affecter(base, AjouterUtilisateur(base, u"петр", u"Петров", false, u"пароль-2"), GroupeModification, Profil);

    for (int essai = 0; essai < 2; ++essai) {
        EXPECT_EQ(NouveauClient().Identifier(u"иван", u"пароль-1"), LoginInconnu);
        EXPECT_EQ(NouveauClient().Identifier(u"ПЕТР", u"пароль-2"), LoginInconnu);
    }
    ASSERT_EQ(journaux->Entrees.size(), 1u);
    EXPECT_NE(journaux->Entrees[0].find(u"Иванов (иван)"), String::npos) << ToUtf8(journaux->Entrees[0]);
    EXPECT_NE(journaux->Entrees[0].find(u"Петров (петр)"), String::npos) << ToUtf8(journaux->Entrees[0]);
    EXPECT_EQ(NouveauClient().SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    EXPECT_EQ(journaux->Entrees.size(), 1u);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

} // namespace
