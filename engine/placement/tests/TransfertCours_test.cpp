// The arrangements of a rebuilt course: labels, memos and class-log entry collected from the
// source and given to the target by status side; cancellations copied and the absence ones
// derived once on the target.

#include "engine/placement/TransfertCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Appels = std::vector<std::string>;

class TransfertCours : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        FServices.emplace(B);
        Source = UnCours();
        Cible = UnCours();
    }
    void TearDown() override {
        FServices.reset();
        BaseMoteurEssai::TearDown();
    }

    void Statut(uint32_t ACours, TypeStatutCours AStatut) {
        ModifierCours(ACours, [&](TypeCours& c) { c.StatutCours = AStatut; });
    }
    uint32_t UneEtiquette() {
        TypeEtiquetteCours e;
        B->XiEtiquetteCours()->InitialiserArticle(&e);
        e.Code = e.Raison = u"E" + IntToStr(++FCompteur);
        return Inserer(B->XiEtiquetteCours(), e);
    }
    void Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
        TypeRelationCoursEtiquette r{};
        r.NumeroCours = ACours;
        r.NumeroEtiquetteCours = AEtiquette;
        r.Semaine = ASemaine;
        Inserer(B->XiRelationCoursEtiquette(), r);
    }
    void Memo(uint32_t ACours, const String& ALibelle, const TypeDomaine& ADomaine) {
        TypeMemoCours m{};
        m.Libelle = ALibelle;
        m.NumeroCours = ACours;
        m.Domaine = ADomaine;
        Inserer(B->XiMemoCours(), m);
    }
    uint32_t Cahier(uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeCahierDeTexte c{};
        c.NumeroCours = ACours;
        c.Domaine = ADomaine;
        return Inserer(B->XiCahierDeTexte(), c);
    }
    uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause, const TypeDomaine& ADomaine) {
        TypeAnnulationCours a{};
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = AGenre;
        a.NumeroCauseAnnulation = ACause;
        a.DomaineAnnulation = ADomaine;
        return Inserer(B->XiAnnulationCours(), a);
    }
    // A teacher's absence on one place of a week.
    uint32_t Absence(uint32_t AProf, uint32_t ASemaine, uint32_t APlaceSemaine) {
        TypeMotifAbsenceRessource m;
        B->XiMotifAbsenceRessource()->InitialiserArticle(&m);
        m.Libelle = u"M" + IntToStr(++FCompteur);
        m.StatutMotif[Professeur] = Personnel;
        TypeAbsenceRessource a{};
        a.GenreRessource = Professeur;
        a.NumeroRessource = AProf;
        TypeInfoGrilleCalcul info;
        B->ParametresGrille()->GetInfoGrilleCalcul(info);
        a.PlaceDebut = a.PlaceFin = (ASemaine - 1) * 7 * info.PlacesParJour + APlaceSemaine;
        a.NumeroMotif = Inserer(B->XiMotifAbsenceRessource(), m);
        return Inserer(B->XiAbsenceRessource(), a);
    }
    std::string N(uint32_t ANumero) const { return std::to_string(ANumero); }
    Appels Pris() { return std::exchange(FServices->Appels, {}); }

    std::optional<TServicesAmenagementsEssai> FServices;
    TServicesPlacementEssai FPlacement;
    uint32_t Source = 0, Cible = 0;
};

// Source weeks 10-19, target weeks 30-39. The source carries labels in weeks 12 and 15 and one
// outside its weeks, memos that meet the source weeks ("a", "c"), one with an empty text and one
// that misses them, and a class-log entry.
TEST_F(TransfertCours, ArrangementsFollowTheStatusSidesOfSourceAndTarget) {
    struct Cas {
        const char* Nom;
        TypeStatutCours Source, Cible;
        bool EtiquettesDansSemaines; // else only the one outside the source weeks
        TypeDomaine DomaineCahier;
        Appels Collecte, Transfert; // with S, T, E1, E2 and K for the numbers
    };
    const TypeDomaine semainesSource = Semaines(10, 19), semainesCible = Semaines(30, 39);
    const Appels enleves = {"Memo.Enlever S 10-11", "Memo.Enlever S 18-19"};
    const Cas cas[] = {
        {"normal to normal: the labels only", EnseignementNormal, EnseignementNormal, true, semainesSource,
         {}, {"Etiquettes T 30-39 [12 15] [E1 E2]"}},
        {"class council to normal: the labels only", ConseilDeClasse, EnseignementNormal, true, semainesSource,
         {}, {"Etiquettes T 30-39 [12 15] [E1 E2]"}},
        {"no label on the source weeks: no label call", EnseignementNormal, EnseignementNormal, false,
         semainesSource, {}, {}},
        {"normal to replacement: memos written, no labels", EnseignementNormal, EnseignementRemplacement, true,
         semainesSource, {}, {"Memo.Remplacer T 30-39 a@10-11 c@18-24"}},
        {"replacement to replacement: everything", EnseignementRemplacement, EnseignementRemplacement, true,
         semainesSource, {"Memo.Enlever S 10-11", "Memo.Enlever S 18-19", "Cahier.Detacher K 10-19"},
         {"Etiquettes T 30-39 [12 15] [E1 E2]", "Memo.Remplacer T 30-39 a@10-11 c@18-24",
          "Cahier.Rattacher K T 30-39"}},
        {"cancelled to normal: the class-log entry only", EnseignementAnnule, EnseignementNormal, true,
         semainesSource, {"Memo.Enlever S 10-11", "Memo.Enlever S 18-19", "Cahier.Detacher K 10-19"},
         {"Cahier.Rattacher K T 30-39"}},
        {"standby to cancelled, class-log entry on other weeks", EnseignementPermanence, EnseignementAnnule, true,
         Semaines(10, 20), enleves, {"Etiquettes T 30-39 [12 15] [E1 E2]", "Memo.Remplacer T 30-39 a@10-11 c@18-24"}},
        {"replacement to normal, class-log entry on fewer weeks", EnseignementRemplacement, EnseignementNormal, true,
         Semaines(10, 18), enleves, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Statut(Source, c.Source);
        Statut(Cible, c.Cible);
        const uint32_t e1 = UneEtiquette(), e2 = UneEtiquette();
        if (c.EtiquettesDansSemaines) {
            Etiqueter(Source, e1, 12);
            Etiqueter(Source, e2, 15);
        }
        Etiqueter(Source, e2, 25);
        Memo(Source, u"c", Semaines(18, 24));
        Memo(Source, u"", Semaines(12, 12));
        Memo(Source, u"b", Semaines(20, 22));
        Memo(Source, u"a", Semaines(10, 11));
        const uint32_t cahier = Cahier(Source, c.DomaineCahier);
        const auto remplacer = [&](Appels AAppels) {
            for (std::string& a : AAppels)
                for (auto [de, par] : {std::pair<std::string, std::string>{" S ", " " + N(Source) + " "},
                                       {" T ", " " + N(Cible) + " "}, {" K ", " " + N(cahier) + " "},
                                       {"E1", N(e1)}, {"E2", N(e2)}})
                    if (const size_t i = a.find(de); i != std::string::npos) a.replace(i, de.size(), par);
            return AAppels;
        };

        TInfosTransfertCours infos(B);
        infos.AjouterInfos(Source, semainesSource);
        EXPECT_EQ(Pris(), remplacer(c.Collecte));
        const bool detache = !c.Collecte.empty() && c.Collecte.back().starts_with("Cahier");
        EXPECT_EQ(infos.CahierDetache(), detache ? cahier : 0u);
        infos.EffectuerTransfert(Cible, semainesCible);
        EXPECT_EQ(Pris(), remplacer(c.Transfert));
        EXPECT_EQ(infos.CahierDetache(), 0u);
        if (detache) {
            EXPECT_EQ(B->XiCahierDeTexte()->CahierDeTexteDuCoursSurDomaine(Cible, semainesCible), cahier);
        }

        // A second target gets the labels and memos again, but not the entry, already given.
        Appels encore = remplacer(c.Transfert);
        std::erase_if(encore, [](const std::string& a) { return a.starts_with("Cahier"); });
        infos.EffectuerTransfert(Cible, semainesCible);
        EXPECT_EQ(Pris(), encore);
    }
}

TEST_F(TransfertCours, CancellationsAreCopiedOnTheSharedWeeksAndAbsencesDerivedOnce) {
    struct Cas {
        const char* Nom;
        bool SupprimerSource;
        bool AnnulationsDAbsence; // the source has two
    };
    const Cas cas[] = {
        {"copy", false, true},
        {"copy and delete the source's", true, true},
        {"no absence cancellation: no derivation", true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        FPlacement.Annulations.clear();
        // The target, placed on Monday's slot 2, has a teacher absent then in week 7 only.
        const uint32_t prof = Prof();
        ModifierCours(Cible, [](TypeCours& t) {
            t.Etat = Pose;
            t.Place = 2;
        });
        Lien(Cible, Professeur, prof);
        const uint32_t absence = Absence(prof, 7, 2);

        std::vector<uint32_t> source = {Annulation(Source, cacSubstitut, 3, CDomainePlein),
                                        Annulation(Source, cacManuelle, 0, Semaines(5, 8)),
                                        Annulation(Source, cacTemporaire, 9, Semaines(20, 22))};
        if (c.AnnulationsDAbsence) {
            source.push_back(Annulation(Source, cacAbsence, Absence(Prof(), 3, 0), Semaines(3, 3)));
            source.push_back(Annulation(Source, cacAbsence, Absence(Prof(), 4, 0), Semaines(4, 4)));
        }

        // In the table's order on the course: cause kind, then cause.
        std::sort(source.begin(), source.end(), [&](uint32_t a, uint32_t b) {
            TypeAnnulationCours x, y;
            B->XiAnnulationCours()->LireArticle(a, x);
            B->XiAnnulationCours()->LireArticle(b, y);
            return std::pair(x.GenreCauseAnnulation, x.NumeroCauseAnnulation) <
                   std::pair(y.GenreCauseAnnulation, y.NumeroCauseAnnulation);
        });
        TransfererAnnulationsCours(B, Source, Cible, c.SupprimerSource, Semaines(6, 10));

        // By cause kind; the temporary one misses the weeks.
        Appels attendu = {"Annulation.Ajouter " + N(Cible) + " 1:0 6-8",
                          "Annulation.Ajouter " + N(Cible) + " 4:3 6-10"};
        if (c.SupprimerSource) {
            attendu.push_back("Annulation.Supprimer [" + TServicesAmenagementsEssai::Liste<uint32_t>(source) + "] 1");
        }
        EXPECT_EQ(Pris(), attendu);
        EXPECT_EQ(B->XiAnnulationCours()->NumerosAnnulationsDuCours(Source).empty(), c.SupprimerSource);

        if (c.AnnulationsDAbsence) {
            ASSERT_EQ(FPlacement.Annulations.size(), 1u);
            const auto& a = FPlacement.Annulations.front();
            EXPECT_EQ(a.Cours, Cible);
            EXPECT_EQ(a.Cause, cacAbsence);
            EXPECT_EQ(a.NumeroCause, absence);
            EXPECT_EQ(a.Domaine, SemainesEssai({7}));
        } else {
            EXPECT_TRUE(FPlacement.Annulations.empty());
        }
    }
}

TEST_F(TransfertCours, AMissingServiceRaises) {
    Statut(Source, EnseignementRemplacement);
    Memo(Source, u"a", Semaines(10, 11));
    FServices.reset();
    TInfosTransfertCours infos(B);
    EXPECT_THROW(infos.AjouterInfos(Source, Semaines(10, 19)), Exception);
}

} // namespace
