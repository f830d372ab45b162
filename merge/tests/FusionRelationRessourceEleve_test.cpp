// Pupils' memberships and the links between class parts carried into a destination that has
// classes, parts and pupils of its own: written through the destination's services after its
// checks, met again by a second run.

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/DateTime.h"
#include "merge/FusionBasesTlx.h"
#include "merge/ParametreTlxFusion.h"
#include "merge/tables/FusionRelationPartiesDeClasse.h"
#include "merge/tables/FusionRelationRessourceEleve.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_relation_ressource_eleve {

class FusionRelationRessourceEleve : public ::testing::Test, protected TClassesEssai {
protected:
    // In both bases: pupils Ana and Bob, class 3A split into halves (D1, D2) and languages
    // (Anglais, Espagnol), and class 3B.
    FusionRelationRessourceEleve() {
        for (TBaseBrvFusionEssai* b : {&Source, &Destination}) {
            TParties& p = b == &Source ? Src : Dest;
            p.Ana = conseils_essai::Eleve(*b->Base(), u"Ana");
            p.Bob = conseils_essai::Eleve(*b->Base(), u"Bob");
            p.TroisA = Classe(*b, u"3A");
            p.TroisB = Classe(*b, u"3B");
            const uint32_t demi = Partition(*b, p.TroisA, u"Demi");
            const uint32_t langues = Partition(*b, p.TroisA, u"Langues");
            p.D1 = Partie(*b, demi, u"D1");
            p.D2 = Partie(*b, demi, u"D2");
            p.Anglais = Partie(*b, langues, u"Anglais");
            p.Espagnol = Partie(*b, langues, u"Espagnol");
        }
        Source.Base()->ParametresAnnee()->DatesDuDomaine(CDomainePlein, Debut, Fin);
    }
    ComPtr<IErreur> Fusionner(TypeParametreTlxFusion* ARecord = nullptr) {
        return FusionnerClassesEssai(Source, Destination, MF_Fusion, [](TFusionBases& f) {
            const TypeModesFusion modes{MF_Fusion, MF_Conversion};
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeEleve, TXiEleve>(
                [](TXiEleve* t) { return t->IndexIdentite; }));
            f.AjouterFusionTable(new TFusionRelationPartiesDeClasse(modes));
            f.AjouterFusionTable(new TFusionRelationRessourceEleve(modes));
        }, ARecord);
    }
    static void Inscrire(TBaseBrvFusionEssai& B, uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                         TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve l{};
        B.Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = ADebut;
        l.DateFin = AFin;
        ASSERT_NE(B.Base()->XiRelationRessourceEleve()->CreerArticle(l), 0u);
    }
    static void Lier(TBaseBrvFusionEssai& B, uint32_t AP1, uint32_t AP2) {
        TypeRelationPartiesDeClasse r{};
        B.Base()->XiRelationPartiesDeClasse()->RemplirArticleDefaut(r);
        r.NumeroPartie1 = AP1;
        r.NumeroPartie2 = AP2;
        ASSERT_NE(B.Base()->XiRelationPartiesDeClasse()->CreerArticle(r), 0u);
    }
    // A base's memberships and class-part links, by names.
    static std::set<std::string> Lignes(TBaseXiBrv* B) {
        auto partie = [&](uint32_t n) { return ToUtf8(B->XiPartieDeClasse()->GetArticle(n, 2)->Contenu().Nom); };
        std::set<std::string> lignes;
        for (uint32_t n : *B->XiRelationRessourceEleve()) {
            TypeRelationRessourceEleve r{};
            B->XiRelationRessourceEleve()->LireArticle(n, r);
            TypeEleve e{};
            B->XiEleve()->LireArticle(r.NumeroEleve, e);
            std::string ressource;
            if (r.GenreRessource == ::Classe) {
                TypeClasse k{};
                B->XiClasse()->LireArticle(r.NumeroRessource, k);
                ressource = "classe " + ToUtf8(k.Nom);
            } else if (r.GenreRessource == PartieDivision)
                ressource = "partie " + partie(r.NumeroRessource);
            else
                ressource = "groupe";
            lignes.insert(ToUtf8(e.Nom) + " " + ressource);
        }
        for (uint32_t n : *B->XiRelationPartiesDeClasse()) {
            TypeRelationPartiesDeClasse r{};
            B->XiRelationPartiesDeClasse()->LireArticle(n, r);
            lignes.insert("lien " + partie(r.NumeroPartie1) + " " + partie(r.NumeroPartie2));
        }
        return lignes;
    }

    struct TParties {
        uint32_t Ana, Bob, TroisA, TroisB, D1, D2, Anglais, Espagnol;
    };
    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    TParties Src{}, Dest{};
    TDateTime Debut, Fin;
};

// A membership the destination refuses is listed, with why, among the run's errors (the
// driver's report); the other rows land.
TEST_F(FusionRelationRessourceEleve, UnEleveDejaDansUneClasseNEnRecoitPasUneAutre) {
    Inscrire(Destination, Dest.Bob, ::Classe, Dest.TroisB, Debut, Fin);
    Inscrire(Source, Src.Ana, ::Classe, Src.TroisA, Debut, Fin);
    Inscrire(Source, Src.Bob, ::Classe, Src.TroisA, Debut, Fin);
    Inscrire(Source, Src.Ana, PartieDivision, Src.D1, Debut, Fin);

    const std::string refus = "Erreur pendant la fusion\nArticle non fusionné, l'inscription de Bob à la classe 3A du " +
                              ToUtf8(DateToStr(Debut)) + " au " + ToUtf8(DateToStr(Fin)) +
                              " : l'élève est déjà dans la classe 3B sur ces dates";
    const ComPtr<IErreur> resultat = Fusionner();
    EXPECT_EQ(TexteFusionEssai(resultat), refus);
    EXPECT_TRUE(TFusionBasesTlx::AvecErreursArticles(resultat.get()));
    EXPECT_FALSE(TFusionBasesTlx::AvecAutresErreurs(resultat.get())) << "the run itself went through";
    const std::set<std::string> apres = Lignes(Destination.Base());
    EXPECT_TRUE(apres.count("Ana classe 3A"));
    EXPECT_TRUE(apres.count("Ana partie D1"));
    EXPECT_TRUE(apres.count("Bob classe 3B"));
    EXPECT_FALSE(apres.count("Bob classe 3A")) << "Bob is already in 3B over those dates";

    EXPECT_EQ(TexteFusionEssai(Fusionner()), refus);
    EXPECT_EQ(Lignes(Destination.Base()), apres) << "merged again: nothing added";
    EXPECT_EQ(Destination.Base()->XiRelationRessourceEleve()->NombreArticles(),
              uint32_t(std::count_if(apres.begin(), apres.end(),
                                     [](const std::string& l) { return l.rfind("lien", 0) != 0; })));
}

// A membership the destination's service refuses (dated outside the destination's year) is
// listed with the service's refusal; the others land.
TEST_F(FusionRelationRessourceEleve, UneInscriptionQueLeServiceRefuseEstSignaleeAvecSonRefus) {
    TDateTime finDest = TDateTime(Debut.Valeur + 120);
    Destination.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, finDest, Debut);
    Inscrire(Source, Src.Ana, ::Classe, Src.TroisA, Debut, TDateTime(Debut.Valeur + 60));
    Inscrire(Source, Src.Bob, ::Classe, Src.TroisB, TDateTime(Debut.Valeur + 200), Fin);

    // Its dates are in order: the reason is the destination's year they lie outside.
    EXPECT_EQ(TexteFusionEssai(Fusionner()),
              "Erreur pendant la fusion\nArticle non fusionné, l'inscription de Bob à la classe 3B du " +
                  ToUtf8(DateToStr(TDateTime(Debut.Valeur + 200))) + " au " + ToUtf8(DateToStr(Fin)) +
                  " : Les dates sont hors de l'année scolaire (du " + ToUtf8(DateToStr(Debut)) + " au " +
                  ToUtf8(DateToStr(finDest)) + ")");
    const std::set<std::string> apres = Lignes(Destination.Base());
    EXPECT_TRUE(apres.count("Ana classe 3A"));
    EXPECT_FALSE(apres.count("Bob classe 3B"));
}

TEST_F(FusionRelationRessourceEleve, UnLienEntreDeuxPartiesQuiPartagentUnGroupeNEstPasFusionne) {
    Groupe(Destination, u"Mixte", {Dest.D2, Dest.Espagnol});
    Lier(Source, Src.D1, Src.Anglais);
    Lier(Source, Src.D2, Src.Espagnol);
    // Linked the other way in the destination: the checks are not asked, the link is made.
    Lier(Destination, Dest.Anglais, Dest.D2);
    Lier(Source, Src.D2, Src.Anglais);

    const std::string refus =
        "Erreur pendant la fusion\nArticle non fusionné, le lien entre les parties D2 et Espagnol : "
        "elles sont dans un même groupe";
    EXPECT_EQ(TexteFusionEssai(Fusionner()), refus);
    const std::set<std::string> apres = Lignes(Destination.Base());
    EXPECT_EQ(apres, (std::set<std::string>{"lien D1 Anglais", "lien D2 Anglais", "lien Anglais D2"}))
        << "D2 and Espagnol share a group";

    EXPECT_EQ(TexteFusionEssai(Fusionner()), refus);
    EXPECT_EQ(Lignes(Destination.Base()), apres) << "merged again: nothing added";
}

// Merged into weeks 10 to 19 of the destination: a new class takes the receiving calendar, and
// memberships of a part whose pupils change are cut to those weeks, or left out outside them.
TEST_F(FusionRelationRessourceEleve, UneFusionDansUnePeriodeCoupeLesInscriptionsAuxPartiesChangeantes) {
    TypeCalendrier calendrier{};
    Destination.Base()->XiCalendrier()->RemplirArticleDefaut(calendrier);
    calendrier.Libelle = u"Semestre 2";
    TypeParametreTlxFusion record;
    record.ContextesFusion = {cfDansPeriode};
    record.NumeroCalendrierFusion = Destination.Base()->XiCalendrier()->CreerArticle(calendrier);
    record.DomaineFusion = TypeDomaine::DepuisBits(TypeDomaine::BitsIntervalle(10, 19));
    TDateTime premiere, derniere;
    Destination.Base()->ParametresAnnee()->DatesDuDomaine(record.DomaineFusion, premiere, derniere);
    ASSERT_LT(Debut.Valeur, premiere.Valeur);
    ASSERT_LT(derniere.Valeur, Fin.Valeur);
    uint32_t options[2] = {};
    for (TBaseBrvFusionEssai* b : {&Source, &Destination}) {
        TParties& p = b == &Source ? Src : Dest;
        options[b == &Source ? 0 : 1] = Partie(*b, Partition(*b, p.TroisA, u"Options", true), u"Latin");
    }
    Classe(Source, u"4D");
    Inscrire(Source, Src.Ana, ::Classe, Src.TroisA, Debut, Fin);
    Inscrire(Source, Src.Bob, ::Classe, Src.TroisA, Debut, Fin);
    Inscrire(Source, Src.Ana, PartieDivision, options[0], Debut, Fin);
    Inscrire(Source, Src.Bob, PartieDivision, options[0], TDateTime(derniere.Valeur + 1), Fin);

    EXPECT_EQ(TexteFusionEssai(Fusionner(&record)), "");
    TXiClasse* classes = Destination.Base()->XiClasse();
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeClasse>(classes, classes->ChercherParNom(u"4D")).NumeroCalendrierPreferentiel,
              record.NumeroCalendrierFusion);
    TXiRelationRessourceEleve* liens = Destination.Base()->XiRelationRessourceEleve();
    const std::vector<uint32_t> ana = liens->NumerosRelationsEleveRessourceSurPeriode(
        Dest.Ana, PartieDivision, options[1], TDateTime(0), TDateTime(DateFinOuverte));
    ASSERT_EQ(ana.size(), 1u);
    const auto latin = TBaseBrvFusionEssai::Lire<TypeRelationRessourceEleve>(liens, ana[0]);
    EXPECT_EQ(latin.DateDebut.Valeur, premiere.Valeur);
    EXPECT_EQ(latin.DateFin.Valeur, derniere.Valeur);
    EXPECT_TRUE(liens->NumerosRelationsEleveRessourceSurPeriode(Dest.Bob, PartieDivision, options[1], TDateTime(0),
                                                                TDateTime(DateFinOuverte))
                    .empty())
        << "Bob joins Latin after the period";
}

} // namespace essai_fusion_relation_ressource_eleve
