#include "engine/complexcourses/AuxTlx_InstanciateurInfoGenerationSeances.h"

#include "declarations/ErreursServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/text/ChainesRessources.h"
#include "engine/meetings/UtilitaireExtraction.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

namespace {

TLX_RESOURCESTRING(AuxTlx_InstanciateurInfoGenerationSeances, RS_WinPeriodeAnneeComplete, u"  Année Complète")

TypeRelationCoursRessource RelationLue(TBaseXiBrv* ABase, uint32_t ARelation) {
    TypeRelationCoursRessource r{};
    ABase->XiRelationCoursRessource()->TryLireArticle(ARelation, r);
    return r;
}

void ServiceCoursComplexe(TBaseXiBrv* ABase, ComPtr<IServiceCoursComplexe>& AService) {
    GetServiceDeListe(ABase->ListeServices(), AService);
}

} // namespace

TypeInfoPartie InfoPartieDePartieGeneree(const TGroupeDePrecision::TypePartieGeneree& APartie) {
    TypeInfoPartie p{APartie.PrefixePartie, APartie.ClasseMere, APartie.Partition, GAPAutre, 0};
    switch (APartie.MatiereLiee) {
        case 0: break;
        case -1: p.GenreAuto = GAPDedoublement, p.ValeurAuto = 1; break;
        case -2: p.GenreAuto = GAPDedoublement, p.ValeurAuto = 2; break;
        case -3: p.GenreAuto = GAPFillesGarcons, p.ValeurAuto = 2; break;
        case -4: p.GenreAuto = GAPFillesGarcons, p.ValeurAuto = 1; break;
        default:
            if (APartie.MatiereLiee > 0) p.GenreAuto = GAPMatiere, p.ValeurAuto = uint32_t(APartie.MatiereLiee);
            break;
    }
    return p;
}

TInfoGenerationFromPrecisions::TInfoGenerationFromPrecisions(TBaseXiBrv* ABase, const TPrecisionsCoursComplexe& APrec,
                                                             TypeModeRepartitionCours AMode) {
    FVal.FNoCoursRacine = APrec.FCoursARepartir;
    FVal.FDomaine = APrec.FDomaine;
    FVal.FMode = AMode;

    const TAssociationCardinalString& partitions = *APrec.FPartitionsAGenerer;
    for (int32_t i = 0; i < partitions.NombreCles(); ++i) {
        const uint32_t rclasse = partitions.CleDePosition(i);
        const String nom = partitions.GetValeur(rclasse);
        FVal.FTabPartitionsACreer.push_back({RelationLue(ABase, rclasse).NumeroRessource,
                                             GenreGenerationDeNomPartition(ABase, nom), nom,
                                             APrec.FAvecGroupesVariables});
    }

    const uint32_t sansAlternance = ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    for (int32_t i = 0; i < APrec.FMatiereParRProf->NombreCles(); ++i) {
        const uint32_t rprof = APrec.FMatiereParRProf->CleDePosition(i);
        const TypeRelationCoursRessource r = RelationLue(ABase, rprof);
        FVal.FPrecisionsProf.push_back({r.NumeroRessource, APrec.MatiereDeRProf(rprof),
                                        r.NumeroAlternance == sansAlternance ? 0 : r.NumeroAlternance,
                                        r.NumeroPonderation, {}});
    }
    // A room that goes with a teacher who is not primary has no entry to go to: it is left out.
    for (int32_t i = 0; i < APrec.FRProfParRSalle->NombreCles(); ++i) {
        const uint32_t rsalle = APrec.FRProfParRSalle->CleDePosition(i);
        const uint32_t prof = RelationLue(ABase, APrec.FRProfParRSalle->GetValeur(rsalle)).NumeroRessource;
        for (TypePrecisionProf& p : FVal.FPrecisionsProf)
            if (p.NoProf == prof) {
                p.Salles.push_back(RelationLue(ABase, rsalle).NumeroRessource);
                break;
            }
    }

    for (int32_t i = 0; i < APrec.NbGroupesARepartir(); ++i) {
        const TGroupeDePrecision& g = *APrec.GetGroupeDePrecision(i);
        TypePrecisionGroupe pg{g.FNomGroupePrecise, g.FGroupeReutilise, {}};
        auto existante = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
            FVal.FTabRessEleves.push_back(InitGenreRessourceEtNumero(AGenre, ANumero));
            pg.LstEleves.push_back({true, int32_t(FVal.FTabRessEleves.size() - 1)});
        };
        for (uint32_t r : g.FRRessourcesExclusives) {
            const TypeRelationCoursRessource rel = RelationLue(ABase, r);
            existante(rel.GenreRessource, rel.NumeroRessource);
        }
        auto parSolution = [&](const TypeEnsembleCardinal& AClasses, const TAssociationCardinalCardinal& ASolution) {
            for (uint32_t r : AClasses) {
                const int32_t v = int32_t(ASolution.GetValeur(r));
                if (v > 0) {
                    existante(PartieDivision, uint32_t(v));
                } else if (v < 0 && size_t(-1 - int64_t(v)) < g.FPartiesGenerees.size()) {
                    FVal.FTabPartiesACreer.push_back(InfoPartieDePartieGeneree(g.FPartiesGenerees[size_t(-1 - int64_t(v))]));
                    pg.LstEleves.push_back({false, int32_t(FVal.FTabPartiesACreer.size() - 1)});
                }
            }
        };
        parSolution(g.FRClassesAPartager, *g.FSolutionPartage);
        parSolution(g.FRClassesADedoubler, *g.FSolutionDedoublement);
        FVal.FPrecisionsGroupe.push_back(std::move(pg));
    }
}

bool VerifierInfoGeneration(TBaseXiBrv* ABase, const TInfoGenerationSeances& AInfo) {
    if (AInfo.GetNbPrecisionsProf() == 0 || AInfo.GetNbGroupesDePrecisions() == 0)
        throw ERepartitionCoursComplexe(u"Les précisions de ce cours sont incohérentes.");
    TypeCours cours;
    if (!ABase->XiCours()->TryLireArticle(AInfo.FVal.FNoCoursRacine, cours))
        throw ERepartitionCoursComplexe(u"Le cours à répartir n'existe plus.");
    const int32_t groupes = AInfo.GetNbGroupesDePrecisions();
    auto quinzaine = [&] {
        if (cours.Periode != SemaineAB) throw ERepartitionCoursComplexe(RS_ModeQPourCoursQ);
        if (groupes != 2) throw ERepartitionCoursComplexe(RS_ModeQRequiert2Groupes);
    };
    switch (AInfo.FVal.FMode) {
        case rModeRepartitionQuelconque:
            return false;
        case rModeRepartitionStd:
        case rModeRepartitionStdPermutable:
            return true;
        case rModeRepartitionAlternance: {
            const uint32_t minimum = AInfo.GetNbPrecisionsProf() == 1 ? 2 : uint32_t(groupes);
            if (cours.Duree < minimum) throw ERepartitionCoursComplexe(RS_DureeInsuffisantePourAlternance);
            return true;
        }
        case rModeRepartitionQuinzaines:
        case rModeRepartitionQuinzainesClasses:
            quinzaine();
            return true;
        case rModeRepartitionAlternanceQuinzaines:
            quinzaine();
            if (cours.Duree < 2) throw ERepartitionCoursComplexe(RS_DureeInsuffisantePourAlternance);
            return true;
    }
    throw ERepartitionCoursComplexe(u"Mode de répartition incohérent");
}

bool GenererSeances(TBaseXiBrv* ABase, const TInfoGenerationSeances& AInfo, TPrecisionsCoursComplexe& APrecisions) {
    // The subject parts first, then the others; the references follow their part.
    TInfoGenerationSeances::TInfoPartieDynArray matieres, autres;
    std::vector<int32_t> nouvellePosition(AInfo.FVal.FTabPartiesACreer.size());
    for (const TypeInfoPartie& p : AInfo.FVal.FTabPartiesACreer) (p.GenreAuto == GAPMatiere ? matieres : autres).push_back(p);
    for (size_t i = 0, m = 0, a = 0; i < nouvellePosition.size(); ++i)
        nouvellePosition[i] = AInfo.FVal.FTabPartiesACreer[i].GenreAuto == GAPMatiere
                                  ? int32_t(m++)
                                  : int32_t(matieres.size() + a++);
    TInfoGenerationSeances::TPrecisionGroupeDynArray groupes = AInfo.FVal.FPrecisionsGroupe;
    for (TypePrecisionGroupe& g : groupes)
        for (TypeEntiteEleves& e : g.LstEleves)
            if (!e.Existe && e.Ref >= 0 && size_t(e.Ref) < nouvellePosition.size())
                e.Ref = nouvellePosition[size_t(e.Ref)];

    ComPtr<IServiceCoursComplexe> service;
    ServiceCoursComplexe(ABase, service);
    TCardinalDynArray groupesSeances, coursFils;
    if (!service->CreerSeancesCours(AInfo.FVal.FNoCoursRacine, AInfo.FVal.FDomaine, AInfo.FVal.FMode,
                                    AInfo.FVal.FTabPartitionsACreer, matieres, autres,
                                    TypeRecNumerosRessourcesParGenre(AInfo.FVal.FTabRessEleves),
                                    AInfo.FVal.FPrecisionsProf, groupes, groupesSeances, coursFils))
        return false;
    for (size_t i = 0; i < groupesSeances.size(); ++i) {
        ExtraireGroupe(groupesSeances[i], true);
        TypeGroupe g;
        if (int32_t(i) < APrecisions.NbTotalGroupesDePrecision() &&
            ABase->XiGroupe()->TryLireArticle(groupesSeances[i], g))
            APrecisions.GetGroupeDePrecision(int32_t(i))->FNomGroupeGenere = g.NomTlx;
    }
    return true;
}

uint32_t ChercherGroupeFinal(TBaseXiBrv* ABase, uint32_t ASeance, const String& APrefixe, uint32_t AMatiere) {
    ComPtr<IServiceCoursComplexe> service;
    ServiceCoursComplexe(ABase, service);
    const uint32_t groupe = service->ChercherGroupeFinalCours(ASeance, APrefixe, AMatiere);
    ExtraireGroupe(groupe, true);
    return groupe;
}

bool SeanceAGroupeFinal(TBaseXiBrv* ABase, uint32_t ASeance, const TypeDomaine& ADomaine) {
    TypeCours seance;
    if (!ABase->XiCours()->TryLireArticle(ASeance, seance) || seance.Parente == CoursPere) return false;
    TypeTableauDeRessources ressources = ABase->XiRelationCoursRessource()->RessourcesDuCoursParGenre(ASeance, ADomaine);
    int32_t groupes = 0;
    for (uint32_t g : ressources[Groupe]) {
        const std::vector<uint32_t> classes = ABase->XiRelationGroupeComposante()->NumerosClassesComposantesDuGroupe(g);
        const std::vector<uint32_t> parties = ABase->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(g);
        if (!classes.empty() || !parties.empty()) ++groupes;
        ressources[Classe].Remove(std::span<const uint32_t>(classes));
        ressources[PartieDivision].Remove(std::span<const uint32_t>(parties));
    }
    return groupes + ressources[Classe].Count() > 1 || ressources[PartieDivision].Count() > 0;
}

uint32_t GroupeFinalDeSeance(TBaseXiBrv* ABase, uint32_t ASeance, const TypeDomaine& ADomaine) {
    try {
        if (!SeanceAGroupeFinal(ABase, ASeance, ADomaine)) return 0;
        TypeCours seance;
        ABase->XiCours()->LireArticle(ASeance, seance);
        String prefixe;
        uint32_t matiere = 0;
        if (seance.Parente == CoursFils) {
            const uint32_t pere = seance.NumeroCoursPere;
            for (uint32_t n : ABase->RequetesSaisiePrecision()->PrecisionsDuCours(pere, ADomaine)) {
                TypeSaisiePrecision s;
                if (!ABase->XiSaisiePrecision()->TryLireArticle(n, s) || s.FormePrecision != fpRessourcePrimaire)
                    continue;
                const TypeRelationCoursRessource r = RelationLue(ABase, s.NumeroRelationCoursRessource);
                if (r.GenreRessource != Professeur || r.NumeroCours == 0) continue;
                if (ABase->XiRelationCoursRessource()
                        ->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(ASeance, Professeur, r.NumeroRessource, ADomaine)
                        .empty())
                    continue;
                prefixe = s.NomGroupePrecise;
                break;
            }
            matiere = seance.NumeroMatiere;
            for (uint32_t frere : ABase->XiCours()->NumerosCoursFils(pere)) {
                TypeCours autre;
                if (frere != ASeance && ABase->XiCours()->TryLireArticle(frere, autre) && autre.NumeroMatiere == matiere)
                    matiere = 0;
            }
        }
        return ChercherGroupeFinal(ABase, ASeance, prefixe, matiere);
    } catch (const std::exception&) {
        return 0;
    }
}

// Alternations and calendar periods ------------------------------------------------------------

bool ChercherAlternanceParCode(const String& ACode) {
    TXiAlternance* alternances = BaseXiMoteur()->XiAlternance();
    const uint32_t trouvee = alternances->ChercherAlternanceParCode(ACode);
    if (trouvee == 0) return false;
    alternances->GestionCourant()->Acceder(trouvee);
    return true;
}

int32_t NombreAlternances() {
    return int32_t(BaseXiMoteur()->XiAlternance()->NombreArticles());
}

String CodeAlternanceCourante() {
    return BaseXiMoteur()->XiAlternance()->Courant().Contenu.Code;
}

String CodeAlternance(uint32_t AAlternance) {
    TypeAlternance a{};
    return BaseXiMoteur()->XiAlternance()->TryLireArticle(AAlternance, a) ? a.Code : String();
}

bool AccederPeriodeParPremiereSemaine(uint32_t ACalendrier, uint32_t ASemaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = base->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiPeriodeCalendrier* periodes = base->XiPeriodeCalendrier();
    for (uint32_t lien : liens->NumerosRelationsDuCalendrier(ACalendrier)) {
        const uint32_t periode = liens->GetArticleExistant(lien)->Contenu().NumeroPeriodeCalendrier;
        TypePeriodeCalendrier p{};
        if (periodes->TryLireArticle(periode, p) && p.DomainePeriode.PremiereSemaine() == ASemaine)
            return periodes->GestionCourant()->Acceder(periode);
    }
    return false;
}

int32_t RangPeriodeDansCalendrier(uint32_t ACalendrier, uint32_t APeriode) {
    TBaseXiBrv* base = BaseXiMoteur();
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = base->XiRelationAlternancePeriodeCalendrierCalendrier();
    int32_t rang = 0;
    auto parcours = base->XiPeriodeCalendrier()->IndexDomaineLibelle->GetEnumerator();
    while (parcours.Suivant()) {
        if (liens->ExisteRelationPeriodeCalendrier(parcours.Numero(), ACalendrier)) ++rang;
        if (parcours.Numero() == APeriode) return rang;
    }
    return 0;
}

TypeDomaine DomainePeriodeCalendrier(uint32_t APeriode) {
    TypePeriodeCalendrier p{};
    return BaseXiMoteur()->XiPeriodeCalendrier()->TryLireArticle(APeriode, p) ? p.DomainePeriode : CDomaineVide;
}

int32_t NombrePeriodesCalendrier() {
    return int32_t(BaseXiMoteur()->XiPeriodeCalendrier()->NombreArticles());
}

String LibellePeriodeCalendrier(uint32_t APeriode) {
    TXiPeriodeCalendrier* periodes = BaseXiMoteur()->XiPeriodeCalendrier();
    TypePeriodeCalendrier p{};
    if (!periodes->TryLireArticle(APeriode, p)) return {};
    return periodes->EstPeriodeAnneeComplete(APeriode) ? String(RS_WinPeriodeAnneeComplete) : p.Libelle;
}
