// The nature services in process: a deleted nature takes what points to it through the owners'
// services (punishments and sanctions deleted, links and teachers left without a nature), a
// failure there keeps the nature, predefined natures are refused, and the templates are checked
// before anything is written.

#include "data/persistence/ResultatBase.h"
#include "services/schoollife/tests/SanctionsEssai.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

class ServicesNatures : public ::testing::Test {
protected:
    TBaseSanctionsEssai B;
    TBaseXiBrv* X = B.Base();
};

TEST_F(ServicesNatures, DeletingANatureTakesWhatPointsToItThroughItsOwner) {
    const uint32_t eleve = B.NouvelEleve(u"Puni");
    const uint32_t retenue = B.NaturePunition(u"Retenue du soir"), autre = B.NaturePunition(u"Lignes");
    const uint32_t p1 = B.Punition(eleve, retenue), p2 = B.Punition(eleve, retenue),
                   gardee = B.Punition(eleve, autre);
    const uint32_t blame = B.NatureSanction(u"Blâme écrit", GS_Blame);
    const uint32_t sanction = B.Sanction(eleve, blame, EncodeDate(2025, 10, 20), EncodeDate(2025, 10, 20));

    TypeNiveau niveau{};
    X->XiNiveau()->RemplirArticleDefaut(niveau);
    niveau.Libelle = u"Seconde";
    TypeOrientation orientation{};
    X->XiOrientation()->RemplirArticleDefaut(orientation);
    orientation.Libelle = u"Générale";
    uint32_t decision = 0, lien = 0;
    B.Service<IServiceNature>()->Creer(u"Passage anticipé", decision);
    B.Service<IServiceRelationOrientationNiveau>()->Creer(
        X->XiOrientation()->CreerArticle(orientation), X->XiNiveau()->CreerArticle(niveau), decision, lien);

    uint32_t support = 0;
    B.Service<IServiceNatureSupport>()->Creer(u"Poste partagé", support);
    const uint32_t prof = B.NouveauProfesseur(u"Durand");
    ModifierLigneLue<TypeProfesseur>(X->XiProfesseur(), prof,
                                     [&](TypeProfesseur& p) { p.NumeroNatureSupport = support; });

    B.Service<IServiceNaturePunition>()->Supprimer(retenue);
    EXPECT_FALSE(X->XiNaturePunition()->Existe(retenue));
    EXPECT_FALSE(X->XiPunition()->Existe(p1));
    EXPECT_FALSE(X->XiPunition()->Existe(p2));
    EXPECT_TRUE(X->XiPunition()->Existe(gardee)) << "another nature's punishment stays";

    B.Service<IServiceNatureSanction>()->Supprimer(blame);
    EXPECT_FALSE(X->XiNatureSanction()->Existe(blame));
    EXPECT_FALSE(X->XiSanction()->Existe(sanction));

    B.Service<IServiceNature>()->Supprimer(decision);
    EXPECT_FALSE(X->XiNature()->Existe(decision));
    ASSERT_TRUE(X->XiRelationOrientationNiveau()->Existe(lien)) << "the link stays, without nature";
    EXPECT_EQ(X->XiRelationOrientationNiveau()->GetArticleExistant(lien)->Contenu().NumeroNature, 0u);

    B.Service<IServiceNatureSupport>()->Supprimer(support);
    EXPECT_FALSE(X->XiNatureSupport()->Existe(support));
    EXPECT_EQ(X->XiProfesseur()->GetArticleExistant(prof)->Contenu().NumeroNatureSupport, 0u);
    EXPECT_FALSE(X->EnTransaction());
}

TEST_F(ServicesNatures, AFailedCascadeKeepsTheNatureAndItsPunishments) {
    const uint32_t eleve = B.NouvelEleve(u"Puni");
    const uint32_t nature = B.NaturePunition(u"Retenue du soir");
    const uint32_t seule = B.Punition(eleve, nature), p = B.Punition(eleve, nature);
    // The second punishment's own cascade fails: its file's element has no service here.
    TypeElementDossier e{};
    X->XiElementDossier()->RemplirArticleDefaut(e);
    e.NumeroDossier = 1;
    e.GenreElement = GE_Punition;
    e.NumeroElement = p;
    e.Ident = X->XiElementDossier()->ProchainIdent();
    const uint32_t element = X->XiElementDossier()->CreerArticleSansControle(e);
    EXPECT_THROW(B.Service<IServiceNaturePunition>()->Supprimer(nature), Exception);
    EXPECT_TRUE(X->XiNaturePunition()->Existe(nature));
    EXPECT_TRUE(X->XiPunition()->Existe(seule)) << "rolled back with the nature";
    EXPECT_TRUE(X->XiPunition()->Existe(p));
    EXPECT_FALSE(X->EnTransaction());

    // Without that element the same deletion goes through.
    X->XiElementDossier()->Supprimer(element);
    B.Service<IServiceNaturePunition>()->Supprimer(nature);
    EXPECT_FALSE(X->XiNaturePunition()->Existe(nature));
    EXPECT_FALSE(X->XiPunition()->Existe(seule));
    EXPECT_FALSE(X->XiPunition()->Existe(p));
}

TEST_F(ServicesNatures, PredefinedNaturesAreRefusedAsDefaultArticles) {
    // A new base holds the predefined rows; the first of each list's origin is taken, else made.
    auto predefinie = [](auto* ATable, auto AOrigine, const String& ALibelle) {
        using T = std::remove_cvref_t<decltype(ATable->GetArticleExistant(0)->Contenu())>;
        for (uint32_t n : ATable->TousLesNumeros())
            if (ATable->GetArticleExistant(n)->Contenu().OrigineCreation == AOrigine) return n;
        T r{};
        ATable->RemplirArticleDefaut(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return ATable->CreerArticle(r);
    };
    const uint32_t exclusion =
        predefinie(X->XiNaturePunition(), OCNP_Pre_ExclusionCours, u"Exclusion de cours");
    const uint32_t avertissement = predefinie(
        X->XiNatureSanction(), TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement, u"Avertissement");
    const uint32_t redoublement =
        predefinie(X->XiNature(), TypeOrigineCreationNature::OCN_Pre_Redoublement, u"Redoublement");
    const uint32_t bmp = predefinie(X->XiNatureSupport(), OCNS_Pre_BMP, u"BMP");
    const TypeNaturePunition exclusionAvant = X->XiNaturePunition()->GetArticleExistant(exclusion)->Contenu();
    const TypeGenreSanction genreAvertissement =
        X->XiNatureSanction()->GetArticleExistant(avertissement)->Contenu().GenreSanction;
    const String bmpAvant = X->XiNatureSupport()->GetArticleExistant(bmp)->Contenu().Libelle;
    const uint32_t eleve = B.NouvelEleve(u"Exclu");
    const uint32_t punition = B.Punition(eleve, exclusion);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"deleting the course exclusion", [&] { B.Service<IServiceNaturePunition>()->Supprimer(exclusion); }},
        {"renaming it", [&] { B.Service<IServiceNaturePunition>()->ModifierLibelle(exclusion, u"Autre"); }},
        {"changing its genre",
         [&] { B.Service<IServiceNaturePunition>()->ModifierGenre(exclusion, GP_TIG); }},
        {"deleting the warning", [&] { B.Service<IServiceNatureSanction>()->Supprimer(avertissement); }},
        {"changing the warning's genre",
         [&] { B.Service<IServiceNatureSanction>()->ModifierGenre(avertissement, GS_Blame); }},
        {"deleting a predefined decision", [&] { B.Service<IServiceNature>()->Supprimer(redoublement); }},
        {"renaming a predefined support",
         [&] { B.Service<IServiceNatureSupport>()->ModifierLibelle(bmp, u"X"); }},
        {"deleting a predefined support", [&] { B.Service<IServiceNatureSupport>()->Supprimer(bmp); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(c.Appel));
    }
    EXPECT_EQ(X->XiNaturePunition()->GetArticleExistant(exclusion)->Contenu().Libelle,
              exclusionAvant.Libelle);
    EXPECT_EQ(X->XiNaturePunition()->GetArticleExistant(exclusion)->Contenu().GenrePunition,
              exclusionAvant.GenrePunition);
    EXPECT_EQ(X->XiNatureSanction()->GetArticleExistant(avertissement)->Contenu().GenreSanction,
              genreAvertissement);
    EXPECT_TRUE(X->XiNature()->Existe(redoublement));
    EXPECT_EQ(X->XiNatureSupport()->GetArticleExistant(bmp)->Contenu().Libelle, bmpAvant);
    EXPECT_TRUE(X->XiPunition()->Existe(punition)) << "its punishments untouched";
    EXPECT_FALSE(X->EnTransaction());
}

TEST_F(ServicesNatures, TemplatesAreCheckedBeforeAnythingIsWrittenAndZeroClearsThem) {
    TypeLettreTypeCP l{};
    X->XiLettreType()->RemplirArticleDefaut(l);
    l.Libelle = u"Convocation";
    l.Ident = X->XiLettreType()->ProchainIdent();
    const uint32_t lettre = X->XiLettreType()->CreerArticleSansControle(l);
    ComPtr<IServiceNaturePunition> natures = B.Service<IServiceNaturePunition>();
    uint32_t a = 0, b = 0;
    natures->Creer(u"Retenue du mercredi", GP_Retenues, a);
    natures->Creer(u"Travail au CDI", GP_TIG, b);
    EXPECT_EQ(X->XiNaturePunition()->GetArticleExistant(a)->Contenu().GenrePunition, GP_Retenues);
    const uint32_t deux[] = {a, b};
    EXPECT_FALSE(natures->ModifierLettreTypeTableau(deux, lettre, OOT_AnnulerSiErreur));
    for (uint32_t n : deux)
        EXPECT_EQ(X->XiNaturePunition()->GetArticleExistant(n)->Contenu().NumeroLettreType, lettre);

    EXPECT_THROW(natures->ModifierLettreType(a, 999999), EExceptionArticleInexistant);
    EXPECT_THROW(natures->ModifierSMSType(a, 999999), EExceptionArticleInexistant);
    EXPECT_EQ(X->XiNaturePunition()->GetArticleExistant(a)->Contenu().NumeroLettreType, lettre)
        << "unchanged";
    natures->ModifierLettreType(a, 0);
    EXPECT_EQ(X->XiNaturePunition()->GetArticleExistant(a)->Contenu().NumeroLettreType, 0u) << "cleared";

    // A genre beyond its enumeration would be stored as a value no rule knows.
    uint32_t n = 0;
    EXPECT_THROW(natures->Creer(u"Inconnue", TypeGenrePunition(9), n), Exception);
    EXPECT_THROW(B.Service<IServiceNatureSanction>()->Creer(u"Inconnue", TypeGenreSanction(12), n),
                 Exception);
    EXPECT_FALSE(X->EnTransaction());
}

} // namespace
