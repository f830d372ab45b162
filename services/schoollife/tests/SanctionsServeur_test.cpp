// The sanction and nature services behind the data server, called by logged-in clients over real
// loopback connections: a sanction, its precedent (its end lengthened, the pupil's meals of the new
// days cancelled), a punishment nature's deletion and a nature of each other list are each one commit
// the other client receives and a copy of the base file replays; refusals come back decoded with the
// base unchanged.

#include "services/schoollife/tests/SanctionsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class SanctionsServeur : public essai_services::TServeurBaseEssai<TBaseSanctionsEssai> {
protected:
    // Monday 3 November 2025, after the held clock.
    const double D = double(EncodeDate(2025, 11, 3));
};

TEST_F(SanctionsServeur, ASanctionItsPrecedentAndANaturesDeletionAreOneCommitEachReceivedAndReplayed) {
    TBaseXiBrv* X = B.Base();
    const uint32_t exclusion = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t eleve = B.NouvelEleve(u"Récidive");
    B.MangeurDeToutRepas(eleve);
    // The meal absences' calls, noted while their service is stood in.
    std::vector<std::pair<double, TypeGenreActionEtatAbsenceRepas>> repas;
    if (B.Repas) {
        B.Repas->Actions[IServiceAbsenceRepas::kNumero_CreerSupprimerOuModifierPourEleveNumeroALaDate] =
            [&](TCadreAppel c) {
                repas.emplace_back(double(*static_cast<TDateTime*>(c[2])),
                                   *static_cast<TypeGenreActionEtatAbsenceRepas*>(c[5]));
            };
    }
    const uint32_t precedente =
        B.Sanction(eleve, exclusion, EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 9));
    B.Service<IServiceSanction>()->ModifierDureeSursis(precedente, 2);
    const uint32_t retenue = B.NaturePunition(u"Retenue du soir");
    const uint32_t p1 = B.Punition(eleve, retenue), p2 = B.Punition(eleve, retenue);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    TypeSanction s{};
    X->XiSanction()->RemplirArticleDefaut(s);
    s.NumeroEleve = eleve;
    s.NumeroNatureSanction = exclusion;
    s.NumeroObjetDossier = B.ObjetDossier;
    s.DateDebut = TDateTime(D);
    s.DateFin = TDateTime(D + 2);
    uint32_t sanction = 0;
    Distant<IServiceSanction>(auteur)->Creer(s, sanction);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    ASSERT_TRUE(X->XiSanction()->Existe(sanction));
    EXPECT_EQ(B.LigneSanction(sanction).NombreDeJours, 3.0f);

    uint32_t lien = 0;
    repas.clear();
    Distant<IServiceRelationSanctionSanctionsPrecedentes>(auteur)->Creer(sanction, precedente, lien);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 2);
    EXPECT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisLeve);
    EXPECT_EQ(double(B.LigneSanction(sanction).DateFin), D + 4) << "lengthened by the revoked days";
    if (B.Repas) {
        // The old days' meals given back, then those of the five days taken away: two a day, the
        // lunch only on Wednesday (its afternoon is free).
        using TRepas = std::vector<std::pair<double, TypeGenreActionEtatAbsenceRepas>>;
        TRepas attendus;
        auto jours = [&](double AFin, TypeGenreActionEtatAbsenceRepas AAction) {
            for (double j = D; j <= AFin; ++j)
                attendus.insert(attendus.end(), j == D + 2 ? 1 : 2, {j, AAction});
        };
        jours(D + 2, tGEAR_Enleve);
        jours(D + 4, tGEAR_Ajoute);
        EXPECT_EQ(repas, attendus);
    }

    Distant<IServiceNaturePunition>(auteur)->Supprimer(retenue);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit";
    EXPECT_FALSE(X->XiNaturePunition()->Existe(retenue));
    EXPECT_FALSE(X->XiPunition()->Existe(p1));
    EXPECT_FALSE(X->XiPunition()->Existe(p2));
    // A nature of each other list made by the client: one commit each.
    uint32_t decision = 0, support = 0, blame = 0;
    Distant<IServiceNature>(auteur)->Creer(u"Passage anticipé", decision);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; })) << "one commit";
    Distant<IServiceNatureSupport>(auteur)->Creer(u"Poste partagé", support);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; })) << "one commit";
    Distant<IServiceNatureSanction>(auteur)->Creer(u"Blâme écrit", GS_Blame, blame);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 6; })) << "one commit";
    ASSERT_TRUE(X->XiNatureSanction()->Existe(blame));
    EXPECT_EQ(X->XiNatureSanction()->GetArticleExistant(blame)->Contenu().GenreSanction, GS_Blame);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_FALSE(X->EnTransaction());

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t sanctionRelue = r->XiSanction()->NumeroDeIdent(X->XiSanction()->IdentDeNumero(sanction));
    ASSERT_NE(sanctionRelue, 0u);
    EXPECT_EQ(double(r->XiSanction()->GetArticleExistant(sanctionRelue)->Contenu().DateFin), D + 4);
    const uint32_t precedenteRelue =
        r->XiSanction()->NumeroDeIdent(X->XiSanction()->IdentDeNumero(precedente));
    EXPECT_EQ(r->XiSanction()->GetArticleExistant(precedenteRelue)->Contenu().Sursis, GSU_SursisLeve);
    EXPECT_EQ(r->XiRelationSanctionSanctionsPrecedentes()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiNaturePunition()->NombreArticles(), X->XiNaturePunition()->NombreArticles());
    EXPECT_EQ(r->XiPunition()->NombreArticles(), X->XiPunition()->NombreArticles());
    EXPECT_NE(r->XiNature()->NumeroDeIdent(X->XiNature()->IdentDeNumero(decision)), 0u);
    EXPECT_NE(r->XiNatureSupport()->NumeroDeIdent(X->XiNatureSupport()->IdentDeNumero(support)), 0u);
    EXPECT_NE(r->XiNatureSanction()->NumeroDeIdent(X->XiNatureSanction()->IdentDeNumero(blame)), 0u);
}

// A definitive exclusion typed by mistake and deleted gives the pupil his place back: the exit date it
// set goes in the deletion's one commit. An exit date changed since, or another definitive exclusion,
// keeps the pupil out; the change of year's emptying of the table lets those who left stay left.
TEST_F(SanctionsServeur, ADefinitiveExclusionDeletedGivesBackTheExitDateItSet) {
    const uint32_t renvoi = B.NatureSanction(u"Renvoi définitif", GS_ExclusionDefinitive);
    const TDateTime debut = EncodeDate(2025, 11, 10), ailleurs = EncodeDate(2025, 12, 19);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSanction> sanctions = Distant<IServiceSanction>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&] { return essaitcp::Attendre([&] { return Notifications(autre) == ++vues; }); };
    auto exclure = [&](uint32_t AEleve) {
        TypeSanction s{};
        B.Base()->XiSanction()->RemplirArticleDefaut(s);
        s.NumeroEleve = AEleve;
        s.NumeroNatureSanction = renvoi;
        s.NumeroObjetDossier = B.ObjetDossier;
        s.DateDebut = debut;
        s.NombreDeJours = 1;
        uint32_t n = 0;
        sanctions->Creer(s, n);
        EXPECT_TRUE(unCommit());
        EXPECT_EQ(double(B.Eleve(AEleve).DateSortieEtablissement), double(debut));
        return n;
    };
    auto sortie = [&](uint32_t AEleve) { return double(B.Eleve(AEleve).DateSortieEtablissement); };

    const uint32_t erreur = B.NouvelEleve(u"Innocent");
    sanctions->Supprimer(exclure(erreur));
    ASSERT_TRUE(unCommit()) << "one commit";
    EXPECT_EQ(sortie(erreur), 0.0);

    const uint32_t parti = B.NouvelEleve(u"Parti ailleurs");
    const uint32_t sienne = exclure(parti);
    Distant<IServiceEleve>(auteur)->ModifierDateSortieEtablissement(parti, ailleurs, true);
    ASSERT_TRUE(unCommit());
    sanctions->Supprimer(sienne);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(sortie(parti), double(ailleurs));

    const uint32_t deux = B.NouvelEleve(u"Deux fois");
    const uint32_t premiere = exclure(deux);
    exclure(deux);
    sanctions->Supprimer(premiere);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(sortie(deux), double(debut));

    const uint32_t renvoye = B.NouvelEleve(u"Renvoyé");
    exclure(renvoye);
    EXPECT_EQ(sanctions->SupprimerToutes(OOT_AnnulerSiErreur), nullptr);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiSanction()->NombreArticles(), 0u);
    EXPECT_EQ(sortie(renvoye), double(debut));
    EXPECT_EQ(sortie(deux), double(debut));
}

TEST_F(SanctionsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* X = B.Base();
    const uint32_t exclusion = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t eleve = B.NouvelEleve(u"Sanctionné");
    const uint32_t sanction = B.Sanction(eleve, exclusion, TDateTime(D), TDateTime(D + 2));
    const uint32_t supprimee = B.Sanction(eleve, exclusion, TDateTime(D + 7), TDateTime(D + 7));
    const uint32_t identSupprimee = X->XiSanction()->IdentDeNumero(supprimee);
    const uint32_t predefinie = X->XiNaturePunition()->NatureExclusionCours();
    ASSERT_NE(predefinie, 0u) << "a new base holds the predefined natures";
    TypeProfesseur p{};
    X->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"Martin";
    p.Ident = 5000; // an ident no pupil holds
    X->XiProfesseur()->CreerArticleSansControle(p);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSanction> brut = Distant<IServiceSanction>(auteur, true);

    // Another client deletes a sanction first.
    essaitcp::Traiter(50);
    Distant<IServiceSanction>(autre)->Supprimer(supprimee);
    ASSERT_TRUE(essaitcp::Attendre(
        [&] { return Notifications(auteur) >= 1 && !X->XiSanction()->Existe(supprimee); }));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t nombreSanctions = X->XiSanction()->NombreArticles();
    const uint32_t nombreNatures = X->XiNaturePunition()->NombreArticles();
    const TypeSanction avant = B.LigneSanction(sanction);
    const uint32_t identNature = X->XiNatureSanction()->IdentDeNumero(exclusion);
    const uint32_t identObjet = X->XiObjetDossier()->IdentDeNumero(B.ObjetDossier);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };
    const Cas cas[] = {
        {"a consulting user's suspension",
         [&] { Distant<IServiceSanction>(lecteur)->ModifierSursis(sanction, GSU_SursisTotal); }},
        {"a consulting user's nature deletion",
         [&] { Distant<IServiceNatureSanction>(lecteur)->Supprimer(exclusion); }},
        {"an unknown pupil's day",
         [&] {
             brut->AjouterModifierOuSupprimerDeLEleveALaDate(999999, TDateTime(D + 3), identNature,
                                                             identObjet, 0);
         }},
        {"a teacher's ident for a pupil",
         [&] {
             brut->AjouterModifierOuSupprimerDeLEleveALaDate(5000, TDateTime(D + 3), identNature, identObjet,
                                                             0);
         }},
        {"a sanction another client just deleted", [&] { brut->ModifierCommentaire(identSupprimee, u"Vu"); }},
        {"a suspension beyond its range",
         [&] { Distant<IServiceSanction>(auteur)->ModifierSursis(sanction, TypeGenreSursis(7)); }},
        {"the predefined course exclusion",
         [&] { Distant<IServiceNaturePunition>(auteur)->Supprimer(predefinie); }, u"article par défaut"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Message) {
            EXPECT_NE(message.find(c.Message), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(X->XiSanction()->NombreArticles(), nombreSanctions);
    EXPECT_EQ(X->XiNaturePunition()->NombreArticles(), nombreNatures);
    EXPECT_EQ(B.LigneSanction(sanction).Sursis, avant.Sursis);
    EXPECT_EQ(double(B.LigneSanction(sanction).DateFin), double(avant.DateFin));
    EXPECT_FALSE(X->EnTransaction());
}

} // namespace
