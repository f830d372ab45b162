// Two accounts of a user base kept from before logins were checked for it, whose logins the
// identification's key cannot tell apart.

#include "foundation/objects/tests/JournauxEssai.h"
#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>
#include <vector>

using namespace essai_serveur;

namespace {

using ComptesIndistincts = ServeurEssai;

// Both stay unknown (neither account can be chosen), and the administrators are told once
// which accounts they are; the others log in as before.
TEST_F(ComptesIndistincts, BothAreUnknownAndTheJournalNamesThemOnce) {
    TJournauxEnregistresEssai journaux;
    // The security journal's entries about such accounts, their detail.
    const auto entrees = [&] {
        std::vector<String> r;
        const String tete = u"Sécurité|";
        const String infos = u"|Comptes que l'identification ne distingue pas|";
        for (const String& l : journaux.Lignes)
            if (const size_t i = l.find(infos); l.starts_with(tete) && i != String::npos)
                r.push_back(l.substr(i + infos.size()));
        return r;
    };
    using namespace essai_utilisateurs;
    TBaseXiUtilisateurs& base = FGestion.Base();
    Affecter(base, AjouterUtilisateur(base, u"иван", u"Иванов", false, u"пароль-1"), GroupeModification, Profil);
    Affecter(base, AjouterUtilisateur(base, u"петр", u"Петров", false, u"пароль-2"), GroupeModification, Profil);

    for (int essai = 0; essai < 2; ++essai) {
        EXPECT_EQ(NouveauClient().Identifier(u"иван", u"пароль-1"), LoginInconnu);
        EXPECT_EQ(NouveauClient().Identifier(u"ПЕТР", u"пароль-2"), LoginInconnu);
    }
    const std::vector<String> dites = entrees();
    ASSERT_EQ(dites.size(), 1u);
    EXPECT_NE(dites[0].find(u"Иванов (иван)"), String::npos) << ToUtf8(dites[0]);
    EXPECT_NE(dites[0].find(u"Петров (петр)"), String::npos) << ToUtf8(dites[0]);
    EXPECT_EQ(NouveauClient().SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    EXPECT_EQ(entrees().size(), 1u);
}

} // namespace
