// The course mergers on two small school bases: courses rewritten for the destination grid and
// taken out of the timetable with their places kept for the driver, children cut to their
// father, links, substitutes, tags and memos carried onto the merged courses. The destination
// holds rows of its own, so every reference must be translated to land on the right row; the
// subjects, teachers and predefined rows the courses refer to are paired by the fixture, as
// their own mergers would.

#include "data/settings/ParametresBrv_Grille.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionCours.h"
#include "merge/tables/FusionMemoCours.h"
#include "merge/tables/FusionRelationCours.h"
#include "merge/tables/FusionRelationCoursEtiquette.h"
#include "merge/tables/FusionRelationCoursRessource.h"
#include "merge/tables/FusionRelationCoursSubstitut.h"
#include "merge/tables/FusionSaisiePrecision.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <gtest/gtest.h>

namespace fusion_cours_test {

class TFusionBasesCoursEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionCours(modes));
        AjouterFusionTable(new TFusionRelationCours(modes));
        AjouterFusionTable(new TFusionRelationCoursRessource(modes));
        AjouterFusionTable(new TFusionSaisiePrecision(modes));
        AjouterFusionTable(new TFusionRelationCoursSubstitut(modes));
        AjouterFusionTable(new TFusionRelationCoursEtiquette(modes));
        AjouterFusionTable(new TFusionMemoCours(modes));
    }
};

// Eight one-hour places a day, Monday to Friday.
void Grille(TBaseXiBrv* ABase) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerDecoupage(8, 1);
    g->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
    g->ChargerJoursOuvres({true, true, true, true, true, false, false});
}

class FusionCours : public ::testing::Test {
protected:
    void SetUp() override {
        Grille(Src.Base());
        Grille(Dest.Base());
        Record.Initialiser();
        Fusion = TFusionBases::Creer<TFusionBasesCoursEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        // The destination's own rows come first, so that no number agrees by chance.
        TypeMatiere anglais = MatiereDe(Dest, u"Anglais");
        Dest.Base()->XiMatiere()->CreerArticle(anglais);
        TypeProfesseur bernard = ProfesseurDe(Dest, u"Bernard");
        Dest.Base()->XiProfesseur()->CreerArticleSansControle(bernard);
        TypeCours propre = ModeleCours(Dest);
        propre.Ident = Dest.Base()->XiCours()->ProchainIdent();
        propre.IdentifiantCours = 500;
        propre.NumeroCoursPere = Dest.Base()->XiCours()->CreerArticleSansControle(propre);
        Dest.Base()->XiCours()->ModifierArticleSansControle(propre.NumeroCoursPere, propre);
        Fusion->AjouterTranslation(ClassOf<TXiPonderation>(),
                                   Src.Base()->XiPonderation()->NumeroPonderationStandard(),
                                   Dest.Base()->XiPonderation()->NumeroPonderationStandard());
        Fusion->AjouterTranslation(ClassOf<TXiAlternance>(),
                                   Src.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide),
                                   Dest.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
        Fusion->AjouterTranslation(ClassOf<TXiModalite>(), Src.Base()->XiModalite()->NumeroModaliteCG(),
                                   Dest.Base()->XiModalite()->NumeroModaliteCG());
        Maths = Paire<TXiMatiere>([](TBaseBrvFusionEssai& B) -> uint32_t {
            TypeMatiere m = MatiereDe(B, u"Mathématiques");
            return B.Base()->XiMatiere()->CreerArticle(m);
        });
        Durand = Paire<TXiProfesseur>([](TBaseBrvFusionEssai& B) -> uint32_t {
            TypeProfesseur p = ProfesseurDe(B, u"Durand");
            return B.Base()->XiProfesseur()->CreerArticleSansControle(p);
        });
    }

    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
    static TypeMatiere MatiereDe(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TypeMatiere m{};
        m.Ident = B.Base()->XiMatiere()->ProchainIdent();
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.substr(0, 3);
        return m;
    }
    static TypeProfesseur ProfesseurDe(TBaseBrvFusionEssai& B, const String& ANom) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Ident = B.Base()->XiProfesseur()->ProchainIdent();
        return p;
    }
    template <class X>
    uint32_t Paire(const std::function<uint32_t(TBaseBrvFusionEssai&)>& ACreer) {
        const uint32_t s = ACreer(Src);
        Fusion->AjouterTranslation(ClassOf<X>(), s, ACreer(Dest));
        return s;
    }
    static TypeCours ModeleCours(TBaseBrvFusionEssai& B) {
        TypeCours c;
        B.Base()->XiCours()->RemplirArticleDefaut(c);
        c.DomainePotentiel = Semaines(1, 52);
        c.Duree = 1;
        c.Place = B.Base()->ParametresGrille()->PlacesParSemaine();
        return c;
    }
    // A source course on the subject Maths; a course that is not a child is its own father.
    uint32_t Cours(const std::function<void(TypeCours&)>& ARemplir) {
        TypeCours c = ModeleCours(Src);
        c.NumeroMatiere = Maths;
        c.IdentifiantCours = Src.Base()->XiCours()->NouvelIdentifiantCours();
        c.Ident = Src.Base()->XiCours()->ProchainIdent();
        ARemplir(c);
        const uint32_t n = Src.Base()->XiCours()->CreerArticleSansControle(c);
        if (c.Parente != CoursFils) {
            c.NumeroCoursPere = n;
            Src.Base()->XiCours()->ModifierArticleSansControle(n, c);
        } else {
            TypeRelationCours lien{Src.Base()->XiRelationCours()->ProchainIdent(), c.NumeroCoursPere, n};
            Src.Base()->XiRelationCours()->CreerArticleSansControle(lien);
        }
        return n;
    }
    uint32_t Place(uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut = EnseignementNormal,
                   TypeGenrePeriode APeriode = SemaineAB) {
        return Cours([&](TypeCours& c) {
            c.StatutCours = AStatut;
            c.Etat = Pose;
            c.Place = APlace;
            c.Duree = ADuree;
            c.Periode = APeriode;
            c.DomaineCours = c.DomainePotentiel;
        });
    }
    uint32_t Fils(uint32_t APere, uint32_t ADecalage, uint32_t ADuree,
                  TypeStatutCours AStatut = EnseignementNormal) {
        return Cours([&](TypeCours& c) {
            c.StatutCours = AStatut;
            c.Parente = CoursFils;
            c.NumeroCoursPere = APere;
            c.Etat = Pose;
            c.Place = ADecalage;
            c.Duree = ADuree;
        });
    }
    uint32_t LienProf(uint32_t ACours) { return Lien(ACours, Professeur, Durand); }
    uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource r{};
        Src.Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = Semaines(1, 52);
        r.NumeroMatiere = Maths;
        r.Ident = Src.Base()->XiRelationCoursRessource()->ProchainIdent();
        return Src.Base()->XiRelationCoursRessource()->CreerArticleSansControle(r);
    }

    // One run over the source, in one transaction of the destination; its errors, one a line.
    void Fusionner(const std::string& AErreurs = "") {
        TOutilDuree::Installer();
        TNetParametresFusion parametres(MF_Fusion, &Record);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        Dest.Base()->DebuterTransaction(false, transaction);
        Fusion->Fusionner(&parametres, resultat);
        transaction->Valider();
        EXPECT_EQ(TexteFusionEssai(resultat), AErreurs);
    }
    // The destination number of a source article; 0 when it was not merged.
    template <class X>
    uint32_t Dans(uint32_t ANumeroSrc) const {
        return Fusion->TranslaterCle(ClassOf<X>(), ANumeroSrc, true) ? ANumeroSrc : 0;
    }
    TypeCours CoursDest(uint32_t ANumeroSrc) const {
        const uint32_t n = Dans<TXiCours>(ANumeroSrc);
        EXPECT_NE(n, 0u);
        return TBaseBrvFusionEssai::Lire<TypeCours>(Dest.Base()->XiCours(), n);
    }
    TypeInfosPositionCours Position(uint32_t ANumeroSrc) const {
        TypeInfosPositionCours p{};
        EXPECT_TRUE(Record.MappingInfosCours.TryGetValue(ANumeroSrc, p));
        return p;
    }
    uint32_t SansPlace() const { return Dest.Base()->ParametresGrille()->PlacesParSemaine(); }

    TBaseBrvFusionEssai Src;
    TBaseBrvFusionEssai Dest;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TFusionBasesCoursEssai> Fusion;
    uint32_t Maths = 0;
    uint32_t Durand = 0;
};

} // namespace fusion_cours_test

using fusion_cours_test::FusionCours;

TEST_F(FusionCours, PlacedCoursesAreMergedUnplacedWithTheirPlacesKeptForTheDriver) {
    const uint32_t tient = Place(10, 2, EnseignementNormal, SemaineA);
    const uint32_t deborde = Place(7, 2);
    const uint32_t remplacementDeborde = Place(7, 2, EnseignementRemplacement);
    const uint32_t remplacement = Place(11, 1, EnseignementRemplacement);
    const uint32_t nonPlace = Cours([](TypeCours& c) { c.Etat = EnEchec; });
    Fusionner();

    const TypeCours t = CoursDest(tient);
    EXPECT_EQ(t.Etat, APoser);
    EXPECT_EQ(t.Place, SansPlace());
    EXPECT_EQ(t.Duree, 2u);
    EXPECT_TRUE(t.DomaineCours.EstVide());
    EXPECT_TRUE(t.EstExtrait);
    EXPECT_EQ(t.Periode, SemaineQ);
    EXPECT_EQ(t.NumeroMatiere, Dans<TXiMatiere>(Maths));
    EXPECT_EQ(t.NumeroCoursPere, Dans<TXiCours>(tient)) << "a simple course is its own father";
    EXPECT_EQ(Position(tient).Place, 10u);
    EXPECT_EQ(Position(tient).Etat, Pose);
    EXPECT_EQ(Position(tient).Semaine, SemaineA);

    const TypeCours d = CoursDest(deborde);
    EXPECT_EQ(d.Etat, EnEchec);
    EXPECT_EQ(d.Place, SansPlace());
    EXPECT_EQ(Position(deborde).Place, 7u);
    EXPECT_EQ(Position(deborde).Etat, Pose);

    EXPECT_EQ(Dans<TXiCours>(remplacementDeborde), 0u) << "an absence course that no longer fits";
    EXPECT_EQ(CoursDest(remplacement).Etat, APoser);
    EXPECT_EQ(CoursDest(nonPlace).Place, SansPlace());
    EXPECT_EQ(Position(nonPlace).Place, SansPlace());
}

TEST_F(FusionCours, ChildrenAreCutToTheirFatherAndGetExactlyOneFatherLink) {
    // Converted durations equal the source's: the grids agree.
    const uint32_t pere = Cours([](TypeCours& c) {
        c.Parente = CoursPere;
        c.Duree = 5;
    });
    struct {
        const char* Cas;
        uint32_t Decalage, Duree;
        TypeStatutCours Statut;
        bool AvecPere;
        uint32_t DureeAttendue; // 0: left out
    } cas[] = {
        {"fits inside its father", 1, 4, EnseignementNormal, true, 4},
        {"overruns its father: cut", 3, 4, EnseignementNormal, true, 2},
        {"starts where its father ends", 5, 1, EnseignementNormal, true, 0},
        {"an absence child has no father length", 0, 1, EnseignementAnnule, true, 0},
        {"its father is missing from the source", 0, 1, EnseignementNormal, false, 0},
    };
    std::vector<uint32_t> fils;
    for (const auto& c : cas) fils.push_back(Fils(c.AvecPere ? pere : 9999, c.Decalage, c.Duree, c.Statut));
    Fusionner();

    TXiRelationCours* liens = Dest.Base()->XiRelationCours();
    for (size_t i = 0; i < fils.size(); ++i) {
        SCOPED_TRACE(cas[i].Cas);
        if (cas[i].DureeAttendue == 0) {
            EXPECT_EQ(Dans<TXiCours>(fils[i]), 0u);
            continue;
        }
        const TypeCours f = CoursDest(fils[i]);
        EXPECT_EQ(f.Duree, cas[i].DureeAttendue);
        EXPECT_EQ(f.Place, cas[i].Decalage);
        EXPECT_EQ(f.Etat, APoser);
        EXPECT_EQ(f.NumeroCoursPere, Dans<TXiCours>(pere));
        const std::vector<uint32_t> lien = liens->LiensDeCoursFils(Dans<TXiCours>(fils[i]));
        ASSERT_EQ(lien.size(), 1u);
        EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeRelationCours>(liens, lien[0]).NumeroCoursPere,
                  Dans<TXiCours>(pere));
    }
    EXPECT_EQ(liens->CoursFils(Dans<TXiCours>(pere)).size(), 2u);
}

TEST_F(FusionCours, LinksSubstitutesTagsAndMemosFollowTheirCourses) {
    const uint32_t normal = Place(2, 1);
    const uint32_t substitut = Place(3, 1);
    const uint32_t annule = Place(4, 1, EnseignementAnnule);
    const uint32_t lien = LienProf(normal);
    const uint32_t lienAnnule = LienProf(annule);
    TypeRelationCoursSubstitut s{1, normal, substitut, Semaines(3, 4)};
    Src.Base()->XiRelationCoursSubstitut()->CreerArticleSansControle(s);
    TypeEtiquetteCours e{};
    Src.Base()->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Code = u"DS";
    e.Ident = Src.Base()->XiEtiquetteCours()->ProchainIdent();
    const uint32_t etiquette = Src.Base()->XiEtiquetteCours()->CreerArticleSansControle(e);
    e.Ident = Dest.Base()->XiEtiquetteCours()->ProchainIdent();
    Dest.Base()->XiEtiquetteCours()->CreerArticleSansControle(e);
    e.Code = u"TP";
    e.Ident = Dest.Base()->XiEtiquetteCours()->ProchainIdent();
    const uint32_t etiquetteDest = Dest.Base()->XiEtiquetteCours()->CreerArticleSansControle(e);
    Fusion->AjouterTranslation(ClassOf<TXiEtiquetteCours>(), etiquette, etiquetteDest);
    TypeRelationCoursEtiquette t{1, normal, etiquette, 12};
    Src.Base()->XiRelationCoursEtiquette()->CreerArticleSansControle(t);
    TypeMemoCours m{1, u"Salle informatique", normal, Semaines(5, 6)};
    Src.Base()->XiMemoCours()->CreerArticleSansControle(m);
    Record.AvecAbsences = false;
    Fusionner();

    EXPECT_EQ(Dans<TXiCours>(annule), 0u) << "no absence course without absences";
    EXPECT_EQ(Dans<TXiRelationCoursRessource>(lienAnnule), 0u);
    const auto r = TBaseBrvFusionEssai::Lire<TypeRelationCoursRessource>(
        Dest.Base()->XiRelationCoursRessource(), Dans<TXiRelationCoursRessource>(lien));
    EXPECT_EQ(r.NumeroCours, Dans<TXiCours>(normal));
    EXPECT_EQ(r.NumeroRessource, Dans<TXiProfesseur>(Durand));
    EXPECT_EQ(r.NumeroMatiere, Dans<TXiMatiere>(Maths));

    TXiRelationCoursSubstitut* substituts = Dest.Base()->XiRelationCoursSubstitut();
    const uint32_t ns =
        substituts->ChercherRelationSubstitut(Dans<TXiCours>(normal), Dans<TXiCours>(substitut));
    ASSERT_NE(ns, 0u);
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeRelationCoursSubstitut>(substituts, ns).Domaine, Semaines(3, 4));
    EXPECT_EQ(Dest.Base()->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(Dans<TXiCours>(normal), 12),
              etiquetteDest);
    const std::vector<uint32_t> memos =
        Dest.Base()->XiMemoCours()->MemosDeCoursSurDomaine(Dans<TXiCours>(normal), Semaines(1, 52));
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeMemoCours>(Dest.Base()->XiMemoCours(), memos[0]).Libelle,
              u"Salle informatique");
}

TEST_F(FusionCours, EachRunGivesIdentifiersAboveTheDestinationsHighest) {
    const uint32_t c = Place(2, 1);
    const uint32_t identSrc = TBaseBrvFusionEssai::Lire<TypeCours>(Src.Base()->XiCours(), c).IdentifiantCours;
    Fusionner();
    const uint32_t premier = CoursDest(c).IdentifiantCours;
    EXPECT_EQ(premier, 500 + identSrc);
    Fusionner();
    EXPECT_EQ(CoursDest(c).IdentifiantCours, premier + identSrc);
}

TEST_F(FusionCours, AMergeIntoOnePeriodTakesItsWeeksCalendarAndAlternation) {
    TypeCalendrier k{};
    Dest.Base()->XiCalendrier()->RemplirArticleDefaut(k);
    k.Libelle = u"Trimestre 1";
    k.Rang = 7;
    k.Ident = Dest.Base()->XiCalendrier()->ProchainIdent();
    const uint32_t calendrier = Dest.Base()->XiCalendrier()->CreerArticleSansControle(k);
    Record.ContextesFusion = contextes_fusion::DansPeriode(Record.ContextesFusion);
    Record.DomaineFusion = Semaines(10, 20);
    Record.NumeroCalendrierFusion = calendrier;
    const uint32_t alternanceSansTraduction =
        Src.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    const uint32_t c = Cours([&](TypeCours& x) { x.NumeroAlternance = alternanceSansTraduction; });
    const uint32_t lien = LienProf(c);
    Fusionner();

    const TypeCours merged = CoursDest(c);
    EXPECT_EQ(merged.DomainePotentiel, Semaines(10, 20));
    EXPECT_EQ(merged.NumeroCalendrier, calendrier);
    EXPECT_EQ(merged.NumeroAlternance, Dest.Base()->RequetesAlternance()->AlternanceDuCours(merged));
    const auto r = TBaseBrvFusionEssai::Lire<TypeRelationCoursRessource>(
        Dest.Base()->XiRelationCoursRessource(), Dans<TXiRelationCoursRessource>(lien));
    EXPECT_EQ(r.DomaineRelation, Semaines(10, 20));
    EXPECT_EQ(r.NumeroAlternance, Dest.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
}

TEST_F(FusionCours, CouncilCoursesFollowTheChosenSessionsAndTheirPlaces) {
    // Source sessions count one-hour places, the destination's half-hour ones.
    auto session = [](TBaseBrvFusionEssai& B, const String& ALibelle, uint32_t APlacesParSequence) {
        TypeSessionConseil s{};
        B.Base()->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Ident = B.Base()->XiSessionConseil()->ProchainIdent();
        s.Libelle = ALibelle;
        s.DateDebut = TDateTime();
        s.PlacesParSequence = APlacesParSequence;
        s.DureeParJour = 8;
        return B.Base()->XiSessionConseil()->CreerArticleSansControle(s);
    };
    auto conseil = [&](uint32_t ASession) {
        const uint32_t c = Cours([](TypeCours& x) {
            x.StatutCours = ConseilDeClasse;
            x.Etat = Pose;
            x.Place = 3;
            x.Duree = 2;
        });
        TypeConseilDeClasse k{};
        Src.Base()->XiConseilDeClasse()->RemplirArticleDefaut(k);
        k.Ident = Src.Base()->XiConseilDeClasse()->ProchainIdent();
        k.NumeroSession = ASession;
        k.NumeroCours = c;
        Src.Base()->XiConseilDeClasse()->CreerArticleSansControle(k);
        return c;
    };
    session(Dest, u"Autre", 2);
    const uint32_t choisie = session(Src, u"Trimestre 1", 1);
    Fusion->AjouterTranslation(ClassOf<TXiSessionConseil>(), choisie, session(Dest, u"Trimestre 1", 2));
    const uint32_t ecartee = session(Src, u"Trimestre 2", 1);
    const uint32_t sansDate = conseil(choisie);
    const uint32_t horsSession = conseil(ecartee);
    Record.TableauSessionsConseils.Add({choisie});
    Fusionner();

    EXPECT_EQ(Dans<TXiCours>(horsSession), 0u) << "its session was not chosen";
    const TypeCours c = CoursDest(sansDate);
    EXPECT_EQ(c.Place, TCustomFusionBasesTlx::cPlaceSessionHorsGrille)
        << "a session with no start date has no place";
    EXPECT_EQ(c.Etat, EnEchec);
    EXPECT_EQ(c.Duree, 4u);
    EXPECT_FALSE(c.EstExtrait);
}

TEST_F(FusionCours, ALinkTheDestinationsIntegrityCheckRefusesIsLeftOutWithItsPrecisions) {
    // In the destination the class's part belongs to a partition whose pupils change during
    // the year: a course that already has the whole class may not take it too.
    const uint32_t classe = Paire<TXiClasse>([](TBaseBrvFusionEssai& B) -> uint32_t {
        TypeClasse k{};
        B.Base()->XiClasse()->RemplirArticleDefaut(k);
        k.Ident = B.Base()->XiClasse()->ProchainIdent();
        k.Nom = u"3A";
        return B.Base()->XiClasse()->CreerArticleSansControle(k);
    });
    const uint32_t partie = Paire<TXiPartieDeClasse>([&](TBaseBrvFusionEssai& B) -> uint32_t {
        uint32_t numeroClasse = classe;
        if (&B == &Dest) Fusion->TranslaterCle(ClassOf<TXiClasse>(), numeroClasse, true);
        TypePartition t{};
        B.Base()->XiPartition()->RemplirArticleDefaut(t);
        t.Ident = B.Base()->XiPartition()->ProchainIdent();
        t.Nom = u"Langues";
        t.NumeroClasse = numeroClasse;
        t.Gaev = &B == &Dest;
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Ident = B.Base()->XiPartieDeClasse()->ProchainIdent();
        p.Nom = u"Allemand";
        p.NumeroClasse = numeroClasse;
        p.NumeroPartition = B.Base()->XiPartition()->CreerArticleSansControle(t);
        return B.Base()->XiPartieDeClasse()->CreerArticleSansControle(p);
    });
    const uint32_t c = Place(2, 1);
    const uint32_t lienClasse = Lien(c, Classe, classe);
    const uint32_t lienPartie = Lien(c, PartieDivision, partie);
    auto precision = [&](uint32_t ALien) {
        TypeSaisiePrecision p{};
        Src.Base()->XiSaisiePrecision()->RemplirArticleDefaut(p);
        p.Ident = Src.Base()->XiSaisiePrecision()->ProchainIdent();
        p.NumeroRelationCoursRessource = ALien;
        p.NumeroMatierePrecisee = Maths;
        p.NumeroAlternancePrecisee = Src.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        p.NumeroPonderationPrecisee = Src.Base()->XiPonderation()->NumeroPonderationStandard();
        return Src.Base()->XiSaisiePrecision()->CreerArticleSansControle(p);
    };
    const uint32_t precisionClasse = precision(lienClasse);
    const uint32_t precisionPartie = precision(lienPartie);
    // The refused link is named, with why, among the run's errors.
    Fusionner("Erreur pendant la fusion\nArticle non fusionné, la ressource <3A> <Langues> Allemand du cours 501 : "
              "la ressource ne peut pas suivre ce cours dans la base");

    EXPECT_NE(Dans<TXiRelationCoursRessource>(lienClasse), 0u);
    EXPECT_EQ(Dans<TXiRelationCoursRessource>(lienPartie), 0u);
    EXPECT_EQ(Dans<TXiSaisiePrecision>(precisionPartie), 0u);
    const auto p = TBaseBrvFusionEssai::Lire<TypeSaisiePrecision>(Dest.Base()->XiSaisiePrecision(),
                                                                  Dans<TXiSaisiePrecision>(precisionClasse));
    EXPECT_EQ(p.NumeroRelationCoursRessource, Dans<TXiRelationCoursRessource>(lienClasse));
    EXPECT_EQ(p.NumeroMatierePrecisee, Dans<TXiMatiere>(Maths));
}
