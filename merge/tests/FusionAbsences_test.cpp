// The mergers of absences, their reasons and accompanying teachers, cancellations with their
// replacement requests, weekly modifications and availabilities, on two small school bases
// (the teachers, rooms and courses they refer to stand in both bases, translated as their own
// mergers would): places moved onto the destination's grid and calendar, cut to the merge
// period and split around the destination's own absences.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionAbsenceRessource.h"
#include "merge/tables/FusionAnnulationCours.h"
#include "merge/tables/FusionDisponibilite.h"
#include "merge/tables/FusionInfosDemandeRemplacement.h"
#include "merge/tables/FusionModificationRessource.h"
#include "merge/tables/FusionMotifAbsenceRessource.h"
#include "merge/tables/FusionRelationAbsenceRessourceProf.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace fusion_absences_essai {

using Plages = std::vector<std::pair<uint32_t, uint32_t>>;

class TFusionAbsencesEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionMotifAbsenceRessource(modes));
        AjouterFusionTable(new TFusionAbsenceRessource(modes));
        AjouterFusionTable(new TFusionRelationAbsenceRessourceProf(modes));
        AjouterFusionTable(new TFusionAnnulationCours(modes));
        AjouterFusionTable(new TFusionInfosDemandeRemplacement(modes));
        AjouterFusionTable(new TFusionModificationRessource(modes));
        AjouterFusionTable(new TFusionDisponibilite(modes));
    }
    using TCustomFusionBasesTlx::SetParametresFusion;
};

// Monday-first, Monday to Friday worked.
void Grille(TBaseXiBrv* ABase, uint32_t ASequences, uint32_t APlacesParSequence) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerPremierJourSemaine(2);
    g->ChargerDecoupage(ASequences, APlacesParSequence);
    g->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
    g->ChargerJoursOuvres({true, true, true, true, true, false, false});
}

TypeDomaine Semaines(std::initializer_list<std::pair<uint32_t, uint32_t>> ARuns) {
    TypeDomaine d;
    for (auto [debut, fin] : ARuns) d.AjouterIntervalle(debut, fin);
    return d;
}

// A place of an 8-place day: week, day of the week (0 = Monday), place of the day.
constexpr uint32_t Place(uint32_t ASemaine, uint32_t AJour, uint32_t APlace) {
    return ((ASemaine - 1) * 7 + AJour) * 8 + APlace;
}

class FusionAbsences : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceDisponibilite>(Dest.Liste.get(), Dest.Base());
        // Both years from Monday 1 September 2025 to Friday 3 July 2026, 8 places of one hour.
        for (TBaseCoursEssai* b : {&Src, &Dest}) {
            Grille(b->Base(), 8, 1);
            b->Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                                    EncodeDate(2025, 9, 1));
        }
        // The destination's own rows come first, so that every number must be translated.
        Dest.NouveauProfesseur(u"Autre");
        Dest.NouveauCoursPlace(CoursEssaiSemaines());
        Motif(Dest, OCMAR_Utilisateur, u"Autre");
        Record.Initialiser();
        Parametres = std::make_unique<TNetParametresFusion>(MF_Fusion, &Record);
        Parametres->SetModeEnCours(MF_Fusion);
        Fusion = TFusionBases::Creer<TFusionAbsencesEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        Fusion->SetParametresFusion(Parametres.get());
    }
    void TearDown() override { Fusion->SetParametresFusion(nullptr); }

    static TypeDomaine CoursEssaiSemaines() { return TBaseCoursEssai::Semaines(1, 30); }

    // One pass of the merger of table X over the source.
    template <class X>
    void Fusionner() {
        TFusionTable_* m = Fusion->FusionTable(ClassOf<X>());
        m->InitialiserTables();
        ComPtr<IErreur> erreur;
        m->FusionnerArticles(erreur);
        EXPECT_EQ(erreur.get(), nullptr);
    }
    void FusionnerTout() {
        Fusionner<TXiMotifAbsenceRessource>();
        Fusionner<TXiAbsenceRessource>();
        Fusionner<TXiRelationAbsenceRessourceProf>();
        Fusionner<TXiAnnulationCours>();
        Fusionner<TXiInfosDemandeRemplacement>();
        Fusionner<TXiModificationRessource>();
        Fusionner<TXiDisponibilite>();
    }
    TFusionAbsenceRessource* FusionAbsence() {
        auto* m = static_cast<TFusionAbsenceRessource*>(Fusion->FusionTable(ClassOf<TXiAbsenceRessource>()));
        m->InitialiserTables();
        return m;
    }
    uint32_t Traduit(TClass AClasse, uint32_t ANumero) {
        return Fusion->TranslaterCle(AClasse, ANumero, true) ? ANumero : 0;
    }

    static uint32_t Motif(TBaseCoursEssai& ABase, TypeOrigineCreationMotifAbsenceRessource AOrigine,
                          const String& ALibelle) {
        TXiMotifAbsenceRessource* t = ABase.Base()->XiMotifAbsenceRessource();
        TypeMotifAbsenceRessource m{};
        t->RemplirArticleDefaut(m);
        m.OrigineCreation = AOrigine;
        m.Libelle = ALibelle;
        m.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(m);
    }
    // The base's predefined reason of that origin, given the label.
    static uint32_t Predefini(TBaseCoursEssai& ABase, const String& AStandard, const String& ALibelle) {
        TXiMotifAbsenceRessource* t = ABase.Base()->XiMotifAbsenceRessource();
        const uint32_t n = t->ChercherParLibelle(AStandard);
        TypeMotifAbsenceRessource m{};
        t->LireArticle(n, m);
        m.Libelle = ALibelle;
        t->ModifierArticle(n, m);
        return n;
    }
    // A teacher of that name in both bases, translated.
    uint32_t Prof(const String& ANom) {
        const uint32_t src = Src.NouveauProfesseur(ANom);
        Fusion->AjouterTranslation(ClassOf<TXiProfesseur>(), src, Dest.NouveauProfesseur(ANom));
        return src;
    }
    static uint32_t Absence(TBaseCoursEssai& ABase, uint32_t AProf, uint32_t AMotif, uint32_t ADebut,
                            uint32_t AFin) {
        TXiAbsenceRessource* t = ABase.Base()->XiAbsenceRessource();
        TypeAbsenceRessource a{};
        t->RemplirArticleDefaut(a);
        a.GenreRessource = Professeur;
        a.NumeroRessource = AProf;
        a.NumeroMotif = AMotif;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(a);
    }
    // The destination absences of a teacher, by first place.
    Plages AbsencesDest(uint32_t AProfDest) {
        Plages r;
        TXiAbsenceRessource* t = Dest.Base()->XiAbsenceRessource();
        for (uint32_t n : t->NumerosAbsencesDeLaRessourceParDebut(AProfDest, Professeur)) {
            TypeAbsenceRessource a{};
            t->LireArticle(n, a);
            r.emplace_back(a.PlaceDebut, a.PlaceFin);
        }
        return r;
    }

    TBaseCoursEssai Src;
    TBaseCoursEssai Dest;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TNetParametresFusion> Parametres;
    std::unique_ptr<TFusionAbsencesEssai> Fusion;
};

} // namespace fusion_absences_essai

using namespace fusion_absences_essai;

TEST_F(FusionAbsences, PlacesMoveOntoTheDestinationGridAndCalendar) {
    // A public holiday of the destination on Tuesday 2 September 2025.
    {
        TXiJourFerie* t = Dest.Base()->XiJourFerie();
        TypeJourFerie j{t->ProchainIdent(), EncodeDate(2025, 9, 2), EncodeDate(2025, 9, 2), u"Ferie"};
        t->CreerArticleSansControle(j);
    }
    struct {
        const char* Cas;
        uint32_t SrcSequences, SrcPlacesParSequence, DestSequences, DestPlacesParSequence;
        int32_t NbSequencesDebut;
        uint32_t Debut, Fin;
        bool Converti;
        uint32_t DebutAttendu, FinAttendu;
    } cas[] = {
        {"same grid", 8, 1, 8, 1, 0, Place(3, 0, 2), Place(3, 2, 5), true, Place(3, 0, 2), Place(3, 2, 5)},
        // 16 places a day in the source, 18 in the destination.
        {"one sequence more at the start", 8, 2, 9, 2, 1, 3, 4 * 16 + 15, true, 3 + 2, 4 * 18 + 17},
        {"a start on a holiday", 8, 1, 8, 1, 0, Place(1, 1, 2), Place(1, 2, 4), true, Place(1, 2, 0),
         Place(1, 2, 4)},
        {"an end on a Sunday", 8, 1, 8, 1, 0, Place(1, 4, 2), Place(1, 6, 5), true, Place(1, 4, 2),
         Place(1, 4, 7)},
        // 6 places a day in the destination: Monday's place 7 is past its day.
        {"a start past the destination day", 8, 1, 6, 1, 0, 7 * 8 + 7, 8 * 8 + 2, true, 8 * 6, 8 * 6 + 2},
        {"wholly after the destination year", 8, 1, 8, 1, 0, 320 * 8, 320 * 8 + 5, false, 0, 0},
        {"on days not worked only", 8, 1, 8, 1, 0, Place(2, 5, 0), Place(2, 6, 7), false, 0, 0},
    };
    TFusionAbsenceRessource* m = FusionAbsence();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Grille(Src.Base(), c.SrcSequences, c.SrcPlacesParSequence);
        Grille(Dest.Base(), c.DestSequences, c.DestPlacesParSequence);
        Record.NbSequencesDebut = c.NbSequencesDebut;
        uint32_t debut = c.Debut, fin = c.Fin;
        ASSERT_EQ(m->ConvertirPlaces(debut, fin), c.Converti);
        if (c.Converti) {
            EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(c.DebutAttendu, c.FinAttendu));
        }
    }
}

TEST_F(FusionAbsences, AbsencesAreCutToTheWeeksOfTheMergePeriod) {
    const uint32_t motifSrc = Motif(Src, OCMAR_Utilisateur, u"Conge");
    Fusion->AjouterTranslation(ClassOf<TXiMotifAbsenceRessource>(), motifSrc,
                               Motif(Dest, OCMAR_Utilisateur, u"Conge"));
    Record.ContextesFusion = contextes_fusion::DansPeriode(Record.ContextesFusion);
    const TypeDomaine dixVingt = Semaines({{10, 20}}), deuxRuns = Semaines({{10, 12}, {15, 20}});
    struct {
        const char* Cas;
        TypeDomaine Periode;
        uint32_t Debut, Fin;
        Plages Attendu;
    } cas[] = {
        {"begun before the period",
         dixVingt,
         Place(8, 0, 2),
         Place(12, 2, 5),
         {{Place(10, 0, 0), Place(12, 2, 5)}}},
        {"inside the period",
         dixVingt,
         Place(11, 0, 1),
         Place(11, 0, 5),
         {{Place(11, 0, 1), Place(11, 0, 5)}}},
        {"over both runs and beyond",
         deuxRuns,
         Place(9, 0, 0),
         Place(25, 4, 7),
         {{Place(10, 0, 0), Place(13, 0, 0) - 1}, {Place(15, 0, 0), Place(21, 0, 0) - 1}}},
        {"from the first run to the last",
         deuxRuns,
         Place(10, 1, 3),
         Place(20, 3, 4),
         {{Place(10, 1, 3), Place(13, 0, 0) - 1}, {Place(15, 0, 0), Place(20, 3, 4)}}},
        {"between the runs", deuxRuns, Place(13, 0, 0), Place(14, 4, 7), {}},
    };
    TFusionAbsenceRessource* m = FusionAbsence();
    char16_t nom[] = u"P0";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ++nom[1]; // a teacher of each case
        const uint32_t prof = Prof(nom);
        Record.DomaineFusion = c.Periode;
        TypeAbsenceRessource a{};
        Src.Base()->XiAbsenceRessource()->LireArticle(Absence(Src, prof, motifSrc, c.Debut, c.Fin), a);
        ComPtr<IErreur> erreur;
        m->FusionnerArticle(a.Ident, &a, erreur);
        EXPECT_EQ(erreur.get(), nullptr);
        EXPECT_EQ(AbsencesDest(Traduit(ClassOf<TXiProfesseur>(), prof)), c.Attendu);
    }
}

TEST_F(FusionAbsences, AnAbsenceMeetingTheDestinationsOwnIsSplitAndLeftUntranslated) {
    const uint32_t motifSrc = Motif(Src, OCMAR_Utilisateur, u"Conge");
    const uint32_t motifDest = Motif(Dest, OCMAR_Utilisateur, u"Conge");
    Fusion->AjouterTranslation(ClassOf<TXiMotifAbsenceRessource>(), motifSrc, motifDest);
    const uint32_t prof = Prof(u"Dupont"), accompagnateur = Prof(u"Martin");
    const uint32_t profDest = Traduit(ClassOf<TXiProfesseur>(), prof);
    // The destination already holds places 2-3 of the six, and the whole of another day.
    Absence(Dest, profDest, motifDest, Place(2, 0, 2), Place(2, 0, 3));
    Absence(Dest, profDest, motifDest, Place(3, 0, 0), Place(3, 0, 7));
    const uint32_t coupee = Absence(Src, prof, motifSrc, Place(2, 0, 0), Place(2, 0, 5));
    const uint32_t couverte = Absence(Src, prof, motifSrc, Place(3, 0, 1), Place(3, 0, 4));
    const uint32_t entiere = Absence(Src, prof, motifSrc, Place(4, 0, 0), Place(4, 0, 7));
    for (uint32_t absence : {coupee, entiere}) {
        TXiRelationAbsenceRessourceProf* t = Src.Base()->XiRelationAbsenceRessourceProf();
        TypeRelationAbsenceRessourceProf r{t->ProchainIdent(), absence, accompagnateur};
        t->CreerArticleSansControle(r);
    }

    Fusionner<TXiAbsenceRessource>();
    Fusionner<TXiRelationAbsenceRessourceProf>();

    EXPECT_EQ(AbsencesDest(profDest), (Plages{{Place(2, 0, 0), Place(2, 0, 0)},
                                              {Place(2, 0, 1), Place(2, 0, 1)},
                                              {Place(2, 0, 2), Place(2, 0, 3)},
                                              {Place(2, 0, 4), Place(2, 0, 4)},
                                              {Place(2, 0, 5), Place(2, 0, 5)},
                                              {Place(3, 0, 0), Place(3, 0, 7)},
                                              {Place(4, 0, 0), Place(4, 0, 7)}}));
    EXPECT_EQ(Traduit(ClassOf<TXiAbsenceRessource>(), coupee), 0u);
    EXPECT_EQ(Traduit(ClassOf<TXiAbsenceRessource>(), couverte), 0u);
    const uint32_t entiereDest = Traduit(ClassOf<TXiAbsenceRessource>(), entiere);
    ASSERT_NE(entiereDest, 0u);
    // Only the whole absence keeps its accompanying teacher.
    TXiRelationAbsenceRessourceProf* relations = Dest.Base()->XiRelationAbsenceRessourceProf();
    ASSERT_EQ(relations->NombreArticles(), 1u);
    EXPECT_NE(relations->ChercherRelationAccompagnateur(entiereDest,
                                                        Traduit(ClassOf<TXiProfesseur>(), accompagnateur)),
              0u);
}

TEST_F(FusionAbsences, EveryTableIsMergedWithItsReferencesTranslatedAndOnceOnly) {
    TBaseXiBrv* s = Src.Base();
    TBaseXiBrv* d = Dest.Base();
    // Reasons: a predefined one renamed in the destination, a user's one met by label, one new.
    const uint32_t maladieDest = Predefini(Dest, u"Maladie", u"Maladie (dest)");
    const uint32_t maladie = Predefini(Src, u"Maladie", u"Maladie (src)");
    const uint32_t stageDest = Motif(Dest, OCMAR_Utilisateur, u"Conge");
    const uint32_t stage = Motif(Src, OCMAR_Utilisateur, u"Conge");
    const uint32_t jury = Motif(Src, OCMAR_Utilisateur, u"Jury");
    const uint32_t prof = Prof(u"Dupont");
    const uint32_t profDest = Traduit(ClassOf<TXiProfesseur>(), prof);
    const uint32_t cours = Src.NouveauCoursPlace(CoursEssaiSemaines());
    const uint32_t coursDest = Dest.NouveauCoursPlace(CoursEssaiSemaines());
    Fusion->AjouterTranslation(ClassOf<TXiCours>(), cours, coursDest);
    // A room alone and a room inside a group of the destination.
    const auto nouvelleSalle = [](TBaseCoursEssai& ABase, const String& ANom) {
        const uint32_t n = ABase.NouvelleSalle(ANom, ABase.Base()->XiSalle()->ProchainIdent());
        EXPECT_NE(n, 0u);
        return n;
    };
    nouvelleSalle(Dest, u"Autre");
    const uint32_t salle = nouvelleSalle(Src, u"S1"), salleGroupee = nouvelleSalle(Src, u"S2");
    const uint32_t salleDest = nouvelleSalle(Dest, u"S1"), salleGroupeeDest = nouvelleSalle(Dest, u"S2");
    {
        TypeRelationSalles r{d->XiRelationSalles()->ProchainIdent(), nouvelleSalle(Dest, u"Groupe"),
                             salleGroupeeDest, 1};
        d->XiRelationSalles()->CreerArticleSansControle(r);
    }
    Fusion->AjouterTranslation(ClassOf<TXiSalle>(), salle, salleDest);
    Fusion->AjouterTranslation(ClassOf<TXiSalle>(), salleGroupee, salleGroupeeDest);

    const uint32_t absence = Absence(Src, prof, maladie, Place(5, 0, 0), Place(5, 0, 7));
    Absence(Src, prof, jury, Place(6, 1, 0), Place(6, 1, 3));
    Absence(Src, prof, stage, Place(7, 1, 0), Place(7, 1, 3));
    const auto annulation = [](TBaseXiBrv* ABase, uint32_t ACours, TypeCauseAnnulationCours ACause,
                               uint32_t ANumeroCause, const TypeDomaine& ASemaines) {
        TXiAnnulationCours* t = ABase->XiAnnulationCours();
        TypeAnnulationCours a{t->ProchainIdent(), ACours, ACause, ANumeroCause, ASemaines};
        return t->CreerArticleSansControle(a);
    };
    annulation(s, cours, cacAbsence, absence, Semaines({{5, 5}}));
    const uint32_t manuelle = annulation(s, cours, cacManuelle, 0, Semaines({{3, 4}}));
    const uint32_t manuelleDest = annulation(d, coursDest, cacManuelle, 0, Semaines({{8, 8}}));
    {
        TXiInfosDemandeRemplacement* t = s->XiInfosDemandeRemplacement();
        TypeInfosDemandeRemplacement r{t->ProchainIdent(), manuelle, 3, prof, false, 0};
        t->CreerArticleSansControle(r);
    }
    {
        TXiModificationRessource* t = s->XiModificationRessource();
        TypeModificationRessource m{};
        t->RemplirArticleDefaut(m);
        m.GenreRessourceEx = ProfesseurEx;
        m.NumeroRessource = prof;
        m.SetDateModification(3, EncodeDate(2025, 9, 15));
        m.Ident = t->ProchainIdent();
        t->CreerArticleSansControle(m);
        m.GenreRessourceEx = PersonnelEx; // not merged
        m.Ident = t->ProchainIdent();
        t->CreerArticleSansControle(m);
    }
    {
        TXiDisponibilite* t = s->XiDisponibilite();
        for (auto [genre, article] : {std::pair{GA_Professeur, prof}, std::pair{GA_Salle, salle},
                                      std::pair{GA_Salle, salleGroupee}, std::pair{GA_Cours, cours}}) {
            TypeDisponibilite dispo{t->ProchainIdent(),     genre,        article, 2, 5,
                                    GD_IndisponibiliteDure, CDomainePlein};
            t->CreerArticleSansControle(dispo);
        }
    }

    FusionnerTout();

    // Reasons: the predefined one met by origin and left as the destination has it.
    EXPECT_EQ(Traduit(ClassOf<TXiMotifAbsenceRessource>(), maladie), maladieDest);
    EXPECT_EQ(Traduit(ClassOf<TXiMotifAbsenceRessource>(), stage), stageDest);
    const uint32_t juryDest = Traduit(ClassOf<TXiMotifAbsenceRessource>(), jury);
    ASSERT_NE(juryDest, 0u);
    EXPECT_EQ(d->XiMotifAbsenceRessource()->ChercherParLibelle(u"Maladie (dest)"), maladieDest);
    EXPECT_EQ(d->XiMotifAbsenceRessource()->ChercherParLibelle(u"Jury"), juryDest);

    const uint32_t absenceDest = Traduit(ClassOf<TXiAbsenceRessource>(), absence);
    ASSERT_NE(absenceDest, 0u);
    const auto a = TBaseBrvFusionEssai::Lire<TypeAbsenceRessource>(d->XiAbsenceRessource(), absenceDest);
    EXPECT_EQ(std::make_tuple(a.GenreRessource, a.NumeroRessource, a.NumeroMotif),
              std::make_tuple(Professeur, profDest, maladieDest));
    EXPECT_EQ(AbsencesDest(profDest).size(), 3u);

    // Cancellations: the absence's made through the service, the manual one the destination
    // already held keeping its weeks.
    TXiAnnulationCours* annulations = d->XiAnnulationCours();
    const uint32_t parAbsence = annulations->ChercherAnnulation(coursDest, cacAbsence, absenceDest);
    ASSERT_NE(parAbsence, 0u);
    EXPECT_EQ(annulations->GetDomaineAnnulation(parAbsence), Semaines({{5, 5}}));
    EXPECT_EQ(Traduit(ClassOf<TXiAnnulationCours>(), manuelle), manuelleDest);
    EXPECT_EQ(annulations->GetDomaineAnnulation(manuelleDest), Semaines({{8, 8}}));
    EXPECT_EQ(annulations->NombreArticles(), 2u);
    const std::vector<uint32_t> demandes =
        d->XiInfosDemandeRemplacement()->DemandesDeLAnnulation(manuelleDest);
    ASSERT_EQ(demandes.size(), 1u);
    const auto demande =
        TBaseBrvFusionEssai::Lire<TypeInfosDemandeRemplacement>(d->XiInfosDemandeRemplacement(), demandes[0]);
    EXPECT_EQ(std::make_pair(demande.SemaineRemplacement, demande.NumeroProfesseur),
              std::make_pair(3u, profDest));

    ASSERT_EQ(d->XiModificationRessource()->NombreArticles(), 1u);
    const uint32_t modification =
        d->XiModificationRessource()->ChercherModification(ProfesseurEx, profDest, gmrTlx);
    ASSERT_NE(modification, 0u);
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeModificationRessource>(d->XiModificationRessource(), modification)
                  .DateModification(3),
              EncodeDate(2025, 9, 15));

    TXiDisponibilite* dispos = d->XiDisponibilite();
    EXPECT_EQ(dispos->NumerosDisponibilitesDeLArticle(profDest, GA_Professeur).size(), 1u);
    EXPECT_EQ(dispos->NumerosDisponibilitesDeLArticle(salleDest, GA_Salle).size(), 1u);
    EXPECT_EQ(dispos->NumerosDisponibilitesDeLArticle(salleGroupeeDest, GA_Salle).size(), 0u);
    EXPECT_EQ(dispos->NumerosDisponibilitesDeLArticle(coursDest, GA_Cours).size(), 1u);

    // Merged again: nothing is added.
    const auto compter = [&] {
        return std::vector<uint32_t>{d->XiMotifAbsenceRessource()->NombreArticles(),
                                     d->XiAbsenceRessource()->NombreArticles(),
                                     annulations->NombreArticles(),
                                     d->XiInfosDemandeRemplacement()->NombreArticles(),
                                     d->XiModificationRessource()->NombreArticles(),
                                     dispos->NombreArticles()};
    };
    const std::vector<uint32_t> avant = compter();
    FusionnerTout();
    EXPECT_EQ(compter(), avant);
}

TEST_F(FusionAbsences, AConversionWritesTheSourceReasonOverTheOneFound) {
    const uint32_t maladieDest = Predefini(Dest, u"Maladie", u"Maladie (dest)");
    Predefini(Src, u"Maladie", u"Maladie (src)");
    Parametres->SetModeEnCours(MF_Conversion);
    Fusionner<TXiMotifAbsenceRessource>();
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeMotifAbsenceRessource>(Dest.Base()->XiMotifAbsenceRessource(),
                                                                   maladieDest)
                  .Libelle,
              u"Maladie (src)");
}

TEST_F(FusionAbsences, WithoutAbsencesNeitherAbsencesNorCancellationsAreMerged) {
    Record.AvecAbsences = false;
    const uint32_t motif = Motif(Src, OCMAR_Utilisateur, u"Jury");
    const uint32_t prof = Prof(u"Dupont");
    const uint32_t cours = Src.NouveauCoursPlace(CoursEssaiSemaines());
    Fusion->AjouterTranslation(ClassOf<TXiCours>(), cours, Dest.NouveauCoursPlace(CoursEssaiSemaines()));
    Absence(Src, prof, motif, Place(5, 0, 0), Place(5, 0, 7));
    {
        TXiAnnulationCours* t = Src.Base()->XiAnnulationCours();
        TypeAnnulationCours a{t->ProchainIdent(), cours, cacManuelle, 0, Semaines({{3, 4}})};
        t->CreerArticleSansControle(a);
    }
    {
        TXiDisponibilite* t = Src.Base()->XiDisponibilite();
        TypeDisponibilite dispo{t->ProchainIdent(),     GA_Professeur, prof, 2, 5,
                                GD_IndisponibiliteDure, CDomainePlein};
        t->CreerArticleSansControle(dispo);
    }

    FusionnerTout();

    EXPECT_NE(Dest.Base()->XiMotifAbsenceRessource()->ChercherParLibelle(u"Jury"), 0u);
    EXPECT_EQ(Dest.Base()->XiAbsenceRessource()->NombreArticles(), 0u);
    EXPECT_EQ(Dest.Base()->XiAnnulationCours()->NombreArticles(), 0u);
    EXPECT_EQ(Dest.Base()->XiDisponibilite()->NombreArticles(), 1u);
}
