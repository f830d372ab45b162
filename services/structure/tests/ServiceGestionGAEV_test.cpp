// Courses switched to variable-membership (GAEV) parts: through the data server one commit the
// other logged-in client receives and the journal replays, the refusals decoded with the base
// unchanged, the analyses local-only; in process the causes a switch meets.

#include "services/structure/tests/GroupesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_groupes;

// Class 4A in two partitions: "Langues" (Anglais, Allemand) and "Moitiés" (halves); class 4B with
// a partition "Options" (Latin); a course of every week taught to Anglais.
struct TStructureGaevEssai {
    explicit TStructureGaevEssai(TBaseGroupesEssai& AB) : B(AB), Pile(AB) {
        Classe4A = B.NouvelleClasse(u"4A");
        Classe4B = B.NouvelleClasse(u"4B");
        Langues = B.NouvellePartition(Classe4A, u"Langues");
        Anglais = B.NouvellePartie(Langues, u"Anglais");
        Allemand = B.NouvellePartie(Langues, u"Allemand");
        Moities = B.NouvellePartition(Classe4A, u"Moitiés", false, GAPDedoublement);
        Moitie1 = B.NouvellePartie(Moities, u"4A1", GAPDedoublement);
        Options = B.NouvellePartition(Classe4B, u"Options");
        Latin = B.NouvellePartie(Options, u"Latin");
        Cours = B.NouveauCoursPlace(CDomainePlein);
        B.Lier(Cours, Anglais, PartieDivision, CDomainePlein);
    }
    bool Gaev(uint32_t APartition) const { return B.Base()->XiPartition()->EstGaev(APartition); }

    TBaseGroupesEssai& B;
    TPartitionsEssai Pile;
    uint32_t Classe4A = 0, Classe4B = 0, Langues = 0, Anglais = 0, Allemand = 0, Moities = 0, Moitie1 = 0,
             Options = 0, Latin = 0, Cours = 0;
};

class ServiceGestionGAEVServeur : public GroupesServeur {};

} // namespace

TEST_F(ServiceGestionGAEVServeur, ACourseSwitchesToGaevInOneCommitAndRefusalsChangeNothing) {
    TStructureGaevEssai s(B);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionGAEV> service = Distant<IServiceGestionGAEV>(auteur);
    ComPtr<IServiceGestionGAEV> brut = Distant<IServiceGestionGAEV>(auteur, true);
    // A second course mixing the whole class 4B and its part Latin, which the first does not reach.
    const uint32_t mixte = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(mixte, s.Classe4B, Classe, CDomainePlein);
    B.Lier(mixte, s.Latin, PartieDivision, CDomainePlein);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    uintmax_t taille = TailleBase();

    // Refusals: nothing written.
    TXiPartition* partitions = B.Base()->XiPartition();
    const uint32_t identCours = B.Base()->XiCours()->IdentDeNumero(s.Cours);
    const uint32_t langues[] = {s.Langues};
    const uint32_t inconnue[] = {999999};
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr; // the whole message, when it is the service's own
    };
    const Cas cas[] = {
        {"a course with a whole class", [&] { service->ModifierGAEVDuCours(mixte, true, false, true, {}); },
         u"CRGAEV_CoursMixte"},
        {"partitions not passed", [&] { service->ModifierGAEVDuCours(s.Cours, true, false, false, {}); },
         u"Modifications des partitions non passées en paramètres interdite"},
        {"an unknown course", [&] { brut->ModifierGAEVDuCours(999999, true, false, true, {}); }},
        {"an unknown partition", [&] { brut->ModifierGAEVDuCours(identCours, true, false, false, inconnue); }},
        {"a consulting user",
         [&] { Distant<IServiceGestionGAEV>(lecteur)->ModifierGAEVDuCours(s.Cours, true, false, false, langues); }},
        {"the analyses from a peer", [&] { AppelerEnProcessusADistance(auteur, IServiceIntegriteGAEV::IID); },
         u"L'invocation à distance n'est pas autorisée pour ce type de service"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_FALSE(s.Gaev(s.Langues));

    // The course's partition passed: switched in one commit, the parts linked to the class's
    // other parts, inside the substitutes' lock.
    service->ModifierGAEVDuCours(s.Cours, true, false, false, langues);
    EXPECT_TRUE(s.Gaev(s.Langues));
    EXPECT_FALSE(s.Gaev(s.Moities));
    EXPECT_EQ(s.Pile.Liens.Nombre(IServiceGestionParties::kNumero_LierLaPartieAuxParties), 2u);
    EXPECT_EQ(s.Pile.Substituts->Verrouillages, 1);
    EXPECT_EQ(s.Pile.Substituts->Deverrouillages, 1);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille);
    EXPECT_FALSE(B.Base()->EnTransaction());

    auto relue = Relue("copie.tlx");
    const uint32_t n = relue->BaseXi->XiPartition()->NumeroDeIdent(partitions->IdentDeNumero(s.Langues));
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(relue->BaseXi->XiPartition()->EstGaev(n));
}

// The edge cases of a switch, each on a base of its own.
TEST(ServiceGestionGAEV, TheCausesASwitchMeets) {
    struct Cas {
        const char* Libelle;
        std::function<void(TStructureGaevEssai&)> Preparer;
        std::function<void(TStructureGaevEssai&, IServiceGestionGAEV*)> Appel;
        const char16_t* Refus; // nullptr when the switch passes
        std::function<void(TStructureGaevEssai&)> Verifier = {};
    };
    const Cas cas[] = {
        {"a whole class and a part", [](TStructureGaevEssai& s) { s.B.Lier(s.Cours, s.Classe4B, Classe, CDomainePlein); },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_CoursMixte"},
        {"two parts of one class", [](TStructureGaevEssai& s) { s.B.Lier(s.Cours, s.Moitie1, PartieDivision, CDomainePlein); },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_CoursPartiesMultiples"},
        {"a halved part reached through a group",
         [](TStructureGaevEssai& s) {
             const uint32_t g = s.B.NouveauGroupe(u"Mixte");
             s.B.Composer(g, s.Anglais, PartieDivision);
             s.B.Composer(g, s.Latin, PartieDivision);
             const uint32_t autre = s.B.NouveauCoursPlace(CDomainePlein);
             s.B.Lier(autre, s.Latin, PartieDivision, CDomainePlein);
             s.B.Lier(autre, s.Moitie1, PartieDivision, CDomainePlein);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_PartieFixe"},
        {"a group holding the part and a whole class, with two causes in order, no round after it",
         [](TStructureGaevEssai& s) {
             const uint32_t g = s.B.NouveauGroupe(u"Avec classe");
             s.B.Composer(g, s.Anglais, PartieDivision);
             s.B.Composer(g, s.Classe4B, Classe);
             s.B.Lier(s.Cours, s.Classe4B, Classe, CDomainePlein);
             // Reached only in the round after Anglais's, through its sibling.
             const uint32_t autre = s.B.NouveauCoursPlace(CDomainePlein);
             s.B.Lier(autre, s.Allemand, PartieDivision, CDomainePlein);
             s.B.Lier(autre, s.Moitie1, PartieDivision, CDomainePlein);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) {
             TCardinalDynArray autres;
             EXPECT_EQ(Supports<IServiceIntegriteGAEV>(g)->AnalyserPassageEnGAEV(s.Cours, autres),
                       (TypeCausesRefusGAEV{CRGAEV_CoursMixte}));
             s.B.Base()->XiRelationCoursRessource()->Supprimer(
                 s.B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(s.Cours, Classe)[0]);
             EXPECT_EQ(Supports<IServiceIntegriteGAEV>(g)->AnalyserPassageEnGAEV(s.Cours, autres),
                       (TypeCausesRefusGAEV{CRGAEV_GroupeMixte}));
             EXPECT_TRUE(autres.empty());
             g->ModifierGAEVDuCours(s.Cours, true, false, true, {});
         },
         u"CRGAEV_GroupeMixte"},
        {"a partition reached by propagation, not passed",
         [](TStructureGaevEssai& s) {
             const uint32_t g = s.B.NouveauGroupe(u"Pont");
             s.B.Composer(g, s.Anglais, PartieDivision);
             s.B.Composer(g, s.Latin, PartieDivision);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) {
             const uint32_t langues[] = {s.Langues};
             g->ModifierGAEVDuCours(s.Cours, true, false, false, langues);
         },
         u"Modifications des partitions non passées en paramètres interdite"},
        {"the partitions reached, propagated", [](TStructureGaevEssai& s) {
             const uint32_t g = s.B.NouveauGroupe(u"Pont");
             s.B.Composer(g, s.Anglais, PartieDivision);
             s.B.Composer(g, s.Latin, PartieDivision);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         nullptr, [](TStructureGaevEssai& s) {
             EXPECT_TRUE(s.Gaev(s.Langues));
             EXPECT_TRUE(s.Gaev(s.Options));
             EXPECT_FALSE(s.Gaev(s.Moities));
         }},
        {"a part outside the partition sharing a course with it",
         [](TStructureGaevEssai& s) { s.B.Integrite->Codes[{s.Anglais, s.Moitie1}] = 0x20; },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_LiensCours"},
        {"a part outside the partition in the way of substitutes, their removal refused",
         [](TStructureGaevEssai& s) { s.B.Integrite->Codes[{s.Anglais, s.Moitie1}] = 0x40; },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_LiensSubstitutsGenants"},
        {"a part outside the partition in the way of substitutes, their removal authorised",
         [](TStructureGaevEssai& s) { s.B.Integrite->Codes[{s.Anglais, s.Moitie1}] = 0x40; },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, true, true, {}); },
         nullptr, [](TStructureGaevEssai& s) { EXPECT_TRUE(s.Gaev(s.Langues)); }},
        {"a substitute with a whole class, its removal refused",
         [](TStructureGaevEssai& s) {
             const uint32_t substitut = s.B.NouveauCoursPlace(CDomainePlein, EnseignementRemplacement);
             s.B.Lier(substitut, s.Anglais, PartieDivision, CDomainePlein);
             s.B.Lier(substitut, s.Classe4B, Classe, CDomainePlein);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_CoursSubstitutMixte"},
        {"a substitute with a whole class, its removal authorised",
         [](TStructureGaevEssai& s) {
             const uint32_t substitut = s.B.NouveauCoursPlace(CDomainePlein, EnseignementRemplacement);
             s.B.Lier(substitut, s.Anglais, PartieDivision, CDomainePlein);
             s.B.Lier(substitut, s.Classe4B, Classe, CDomainePlein);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, true, true, {}); },
         nullptr, [](TStructureGaevEssai& s) {
             EXPECT_TRUE(s.Gaev(s.Langues));
             ASSERT_EQ(s.Pile.Substituts->Enleves.size(), 1u);
             EXPECT_TRUE(s.B.Cours(s.Pile.Substituts->Enleves[0]).DomaineCours.EstVide()) << "all its weeks lost";
         }},
        {"a pupil in two parts of the partition at the same time",
         [](TStructureGaevEssai& s) {
             TXiRelationRessourceEleve* t = s.B.Base()->XiRelationRessourceEleve();
             for (uint32_t partie : {s.Anglais, s.Allemand}) {
                 TypeRelationRessourceEleve r{};
                 t->RemplirArticleDefaut(r);
                 r.Ident = t->ProchainIdent();
                 r.GenreRessource = PartieDivision;
                 r.NumeroRessource = partie;
                 r.NumeroEleve = 1;
                 r.DateDebut = TDateTime(100);
                 r.DateFin = TDateTime(200);
                 t->CreerArticleSansControle(r);
             }
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, true, false, true, {}); },
         u"CRGAEV_LiensEleves"},
        {"back, a part whose pupil left it during the year",
         [](TStructureGaevEssai& s) {
             TypePartition p;
             s.B.Base()->XiPartition()->LireArticle(s.Langues, p);
             p.Gaev = true;
             s.B.Base()->XiPartition()->ModifierArticle(s.Langues, p);
             TXiRelationRessourceEleve* t = s.B.Base()->XiRelationRessourceEleve();
             const double debut = s.B.Base()->ParametresAnnee()->PremiereDate().Valeur;
             const double fin = s.B.Base()->ParametresAnnee()->DerniereDate().Valeur;
             auto lien = [&](TypeGenreRessource AGenre, uint32_t ARessource, double ADebut, double AFin) {
                 TypeRelationRessourceEleve r{};
                 t->RemplirArticleDefaut(r);
                 r.Ident = t->ProchainIdent();
                 r.GenreRessource = AGenre;
                 r.NumeroRessource = ARessource;
                 r.NumeroEleve = 1;
                 r.DateDebut = TDateTime(ADebut);
                 r.DateFin = TDateTime(AFin);
                 t->CreerArticleSansControle(r);
             };
             lien(Classe, s.Classe4A, debut, fin);
             lien(PartieDivision, s.Anglais, debut, debut + 60);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, false, false, true, {}); },
         u"CRNGAEV_ElevesNonConstants"},
        {"back, pupils constant",
         [](TStructureGaevEssai& s) {
             TypePartition p;
             s.B.Base()->XiPartition()->LireArticle(s.Langues, p);
             p.Gaev = true;
             s.B.Base()->XiPartition()->ModifierArticle(s.Langues, p);
         },
         [](TStructureGaevEssai& s, IServiceGestionGAEV* g) { g->ModifierGAEVDuCours(s.Cours, false, false, true, {}); },
         nullptr, [](TStructureGaevEssai& s) { EXPECT_FALSE(s.Gaev(s.Langues)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseGroupesEssai b;
        TStructureGaevEssai s(b);
        c.Preparer(s);
        ComPtr<IServiceGestionGAEV> g = b.Service<IServiceGestionGAEV>();
        const bool avant = s.Gaev(s.Langues);
        const String message = MessageDuRefus([&] { c.Appel(s, g.get()); });
        if (c.Refus) {
            EXPECT_EQ(message, c.Refus);
            EXPECT_EQ(s.Gaev(s.Langues), avant) << "nothing switched";
        } else {
            EXPECT_EQ(message, u"");
            if (c.Verifier) c.Verifier(s);
        }
        EXPECT_FALSE(b.Base()->EnTransaction());
    }
}

// A component's and a replacing resource's compatibility with a group's or course's GAEV use.
TEST(ServiceGestionGAEV, CompatibilityOfComponentsAndResources) {
    TBaseGroupesEssai b;
    TStructureGaevEssai s(b);
    TypePartition p;
    b.Base()->XiPartition()->LireArticle(s.Langues, p);
    p.Gaev = true;
    b.Base()->XiPartition()->ModifierArticle(s.Langues, p);
    const uint32_t gaev = b.NouveauGroupe(u"4A Anglais GAEV");
    b.Composer(gaev, s.Anglais, PartieDivision);
    const uint32_t fixe = b.NouveauGroupe(u"4B Latin");
    b.Composer(fixe, s.Latin, PartieDivision);
    const uint32_t vide = b.NouveauGroupe(u"Sans composante");
    const uint32_t allemand2 = b.NouvellePartie(b.NouvellePartition(s.Classe4B, u"Langues 4B", true), u"Allemand 4B");
    ComPtr<IServiceIntegriteGAEV> i;
    GetServiceDeListe(b.Liste.get(), i);
    const struct {
        const char* Cas;
        uint32_t Groupe;
        TypeGenreRessource Genre;
        uint32_t Composante;
        bool Attendu;
    } composantes[] = {
        {"another GAEV part of the same class", gaev, PartieDivision, s.Allemand, false},
        {"a GAEV part of another class", gaev, PartieDivision, allemand2, true},
        {"a fixed part into a GAEV group", gaev, PartieDivision, s.Latin, false},
        {"a GAEV part into a fixed group", fixe, PartieDivision, allemand2, false},
        {"a whole class into a fixed group", fixe, Classe, s.Classe4A, true},
        {"anything into a group without components", vide, PartieDivision, s.Allemand, true},
    };
    for (const auto& c : composantes) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(i->ComposanteCompatibleAvecGroupe(c.Groupe, c.Genre, c.Composante), c.Attendu);
    }
    // A GAEV course (Anglais): a part of its class may not join it, one of another class may; a
    // teacher always may; the part replaced alone leaves nothing to conflict with.
    const struct {
        const char* Cas;
        TypeGenreRessource Genre;
        uint32_t Nouvelle, Remplacee;
        bool Attendu;
    } ressources[] = {
        {"a GAEV part of the same class", PartieDivision, s.Allemand, 0, false},
        {"a GAEV part of another class", PartieDivision, allemand2, 0, true},
        {"a fixed part", PartieDivision, s.Latin, 0, false},
        {"the only part replaced", PartieDivision, s.Latin, s.Anglais, true},
        {"a teacher", Professeur, 1, 0, true},
    };
    for (const auto& c : ressources) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(i->RessourceCompatibleDansCours(c.Genre, c.Nouvelle, s.Cours, c.Remplacee, CDomainePlein), c.Attendu);
    }
    // A fixed part replacing the GAEV part over some of its weeks only leaves it in the course.
    EXPECT_FALSE(i->RessourceCompatibleDansCours(PartieDivision, s.Latin, s.Cours, s.Anglais, TBaseCoursEssai::Semaines(1, 10)));
}
