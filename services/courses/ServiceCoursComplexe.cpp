#include "services/courses/ServiceCoursComplexe.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/ErreursLienParties.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "engine/complexcourses/GenerateurSeances.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuCours.h"
#include "services/courses/DroitCours.h"
#include "services/courses/InfosAbsences.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <map>

TLX_CLASS_IMPL(TServiceCoursComplexe)

namespace {

const char16_t* const RS_AnomalieBaseCoursComplexe =
    u"La base contient des anomalies qui empêchent de créer les séances de ce cours. "
    u"Veuillez contacter le service d'assistance.";
const char16_t* const RS_SuperpositionDepersonnalisation =
    u"La dépersonnalisation de ce cours engendre une superposition.\r\n"
    u"Vous devez dépositionner le cours avant de le dépersonnaliser.";
const char16_t* const RS_PrecisionsIncompatiblesGaev =
    u"Les précisions ne sont pas compatibles avec l'accompagnement personnalisé.";
const char16_t* const RS_ModeRepartitionImpossible =
    u"Ce mode de répartition n'est pas possible pour ce cours";

// The father cannot be placed back: the whole call is rolled back and answers False.
struct TPereNonReplace {};

// A refusal of a resource change on a session.
void VerifierRefusRessourcesSeance(const TypeRefusMultiple& ARefus) {
    const TypeRefus refus = EnsembleRefusDeRefusMultiple(ARefus);
    if (refus.Empty()) return;
    if (refus == TypeRefus{CODE_REFUS_GAEV_INCOMPATIBLE})
        throw ERepartitionCoursComplexe(RS_PrecisionsIncompatiblesGaev);
    throw ERepartitionCoursComplexe(RS_ModeRepartitionImpossible);
}

TCardinalDynArray CardinauxDe(const TypeEnsembleCardinal& AEnsemble) {
    TCardinalDynArray numeros;
    for (uint32_t n : AEnsemble) numeros.push_back(n);
    return numeros;
}

// Runs AFin however AAction ends.
template <class A, class F>
void AvecFin(A AAction, F AFin) {
    try {
        AAction();
    } catch (...) {
        AFin();
        throw;
    }
    AFin();
}

} // namespace

void TServiceCoursComplexe::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    constexpr int32_t typesDeClient = 2;
    const String creer = u"CreerSeancesCours";
    EnregistrerService(IServiceCoursComplexe::Declaration(), typesDeClient,
                       {{creer, u"ANoCoursRacine", b->XiCours()},
                        {creer, u"ANumerosCoursFils.Elements", b->XiCours()},
                        {creer, u"ATabPartitionsACreer.Elements.NoClasse", b->XiClasse()},
                        {creer, u"ATabPartiesACreerMat.Elements.NoClasseMere", b->XiClasse()},
                        {creer, u"ATabPartiesACreerSaufMat.Elements.NoClasseMere", b->XiClasse()},
                        {creer, u"ATabRessEleves.NumerosClasse.Elements", b->XiClasse()},
                        {creer, u"ATabPartiesACreerMat.Elements.NoPartition", b->XiPartition()},
                        {creer, u"ATabPartiesACreerSaufMat.Elements.NoPartition", b->XiPartition()},
                        {creer, u"ATabPartiesACreerMat.Elements.ValeurAuto", b->XiMatiere()},
                        {creer, u"APrecisionsProf.Elements.NoMatiere", b->XiMatiere()},
                        {creer, u"ATabRessEleves.NumerosProfesseur.Elements", b->XiProfesseur()},
                        {creer, u"APrecisionsProf.Elements.NoProf", b->XiProfesseur()},
                        {creer, u"ATabRessEleves.NumerosGroupe.Elements", b->XiGroupe()},
                        {creer, u"APrecisionsGroupe.Elements.GroupeReutilise", b->XiGroupe()},
                        {creer, u"ANumerosGroupesSeances.Elements", b->XiGroupe()},
                        {creer, u"ATabRessEleves.NumerosPartieDivision.Elements", b->XiPartieDeClasse()},
                        {creer, u"ATabRessEleves.NumerosSalle.Elements", b->XiSalle()},
                        {creer, u"APrecisionsProf.Elements.Salles.Elements", b->XiSalle()},
                        {creer, u"APrecisionsProf.Elements.NoAlternance", b->XiAlternance()},
                        {creer, u"APrecisionsProf.Elements.NoPonderation", b->XiPonderation()},
                        {u"ChercherGroupeFinalCours", u"ANoSeance", b->XiCours()},
                        {u"ChercherGroupeFinalCours", u"AMatiereCaracteristique", b->XiMatiere()},
                        {u"ChercherGroupeFinalCours", u"Result", b->XiGroupe()},
                        {u"CreerPartitionAutomatique", u"ANumeroClasse", b->XiClasse()},
                        {u"CreerPartitionAutomatique", u"Result", b->XiPartition()}});
}

bool TServiceCoursComplexe::CreerSeancesCours(
    uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
    const TInfoGenerationSeances::TInfoPartitionDynArray& ATabPartitionsACreer,
    const TInfoGenerationSeances::TInfoPartieDynArray& ATabPartiesACreerMat,
    const TInfoGenerationSeances::TInfoPartieDynArray& ATabPartiesACreerSaufMat,
    const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
    const TInfoGenerationSeances::TPrecisionProfDynArray& APrecisionsProf,
    const TInfoGenerationSeances::TPrecisionGroupeDynArray& APrecisionsGroupe,
    TCardinalDynArray& ANumerosGroupesSeances, TCardinalDynArray& ANumerosCoursFils) {
    ANumerosGroupesSeances.clear();
    ANumerosCoursFils.clear();
    TBaseXiBrv* b = Base();
    // Every number and position of the request against the base before anything is read.
    VerifierRequeteCreerSeancesCours(b, {ANoCoursRacine, ADomaine, AMode, ATabPartitionsACreer,
                                         ATabPartiesACreerMat, ATabPartiesACreerSaufMat, ATabRessEleves,
                                         APrecisionsProf, APrecisionsGroupe});
    VerifierDroitCours(b, ANoCoursRacine, true);

    TInfoGenerationSeances::TInfoPartieDynArray parties = ATabPartiesACreerMat;
    parties.insert(parties.end(), ATabPartiesACreerSaufMat.begin(), ATabPartiesACreerSaufMat.end());
    TInfos_GenerateurSeances info(ANoCoursRacine, ADomaine, AMode, ATabPartitionsACreer, std::move(parties),
                                  TGenreRessourceEtNumeroDynArray(ATabRessEleves), APrecisionsProf,
                                  APrecisionsGroupe);
    if (!VerifierRepartition(b, info)) return false;
    const TypeCours pere = b->XiCours()->GetArticle(ANoCoursRacine, 2)->Contenu();
    info.Seances = DisposerSeances(AMode, pere.Duree, pere.Periode, info.GetNbPrecisionsProf(),
                                   info.GetNbGroupesDePrecisions(), info.GetNbRessEleves());
    info.Valider();

    try {
        EnTransaction([&] {
            if (!CreerSeances(info)) throw TPereNonReplace{};
        });
    } catch (TPereNonReplace&) {
        return false;
    }
    ANumerosGroupesSeances = info.LstGroupesUtilises;
    ANumerosCoursFils = info.LstCoursFils;
    return true;
}

bool TServiceCoursComplexe::CreerSeances(TInfos_GenerateurSeances& AInfo) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = b->ListeServices();
    const TInfoGenerationSeances::TypeRawInfoGenerationSeances& v = AInfo.FVal;
    bool succes = false;

    // Closed weeks would refuse the changes of the sessions: opened for the creation, closed
    // again however it ends. With none closed, the settings are left alone.
    const TypeDomaine verrouillees =
        b->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage;
    ComPtr<IServiceParametresConfiguration> configuration;
    if (!verrouillees.EstVide()) {
        configuration = GetServiceParametresConfiguration(liste);
        configuration->ModifierDomaineVerrouillageSemaines(CDomaineVide.FSemaines);
    }
    AvecFin(
        [&] {
            AInfo.LstGroupesUtilises.assign(size_t(AInfo.GetNbGroupesDePrecisions()), 0);
            try {
                CreerPartitionsEtParties(AInfo);
            } catch (EResultat&) {
                throw ERepartitionCoursComplexe(RS_AnomalieBaseCoursComplexe);
            } catch (EErreurLienParties&) {
                // Parts that cannot be linked as their partitions ask: the base is damaged.
                throw ERepartitionCoursComplexe(RS_AnomalieBaseCoursComplexe);
            }

            const uint32_t noPere = v.FNoCoursRacine;
            const TypeCours pere = b->XiCours()->GetArticle(noPere, 2)->Contenu();
            const bool place = pere.Etat == Impose || pere.Etat == Pose;
            const bool verrouille = pere.Etat == Impose;
            ComPtr<IServiceCours> cours;
            GetServiceCours(liste, cours);
            if (place) {
                cours->DeposerCours(noPere, v.FDomaine,
                                    {cAutoriserDeposeVerrouilles, cConserverAnnulationsDepose});
            } else {
                TypeRefus refus;
                uint32_t cree = 0;
                cours->FractionnerSurDomaine(noPere, v.FDomaine.FSemaines, refus, cree);
            }

            cours->VerrouillerCompactage();
            AvecFin(
                [&] {
                    if (cours->CoursPereEnSimple(noPere, false).Contains(CODE_REFUS_SUPERPOSITION))
                        throw ERepartitionCoursComplexe(RS_SuperpositionDepersonnalisation);
                    for (const TypeSeanceGeneree& s : AInfo.Seances) {
                        const TypePrecisionProf& prof = v.FPrecisionsProf[size_t(s.IPrecProf)];
                        const uint32_t fils =
                            cours->CreerFils(noPere, s.Frequence, s.PlaceRelative, s.Duree, prof.NoMatiere,
                                             prof.NoAlternance, prof.NoPonderation);
                        AInfo.LstCoursFils.push_back(fils);
                        if (fils == 0) continue;
                        if (AInfo.LstCoursFils.size() > 1 && AInfo.LstCoursFils[0] != 0)
                            CopierAnnulationsDuCours(AInfo.LstCoursFils[0], fils);
                        DonnerRessourcesSeance(AInfo, fils, s.IPrecProf, s.IPrecGroupe);
                    }

                    succes = true;
                    if (place) {
                        TypeResultatPlacement resultat;
                        cours->Placer(noPere, pere.Place, pere.Periode, 0, v.FDomaine,
                                      {cReorganiserSiFilsVolatiles, cConserverAnnulationsPlace}, resultat);
                        succes = !resultat.EstUnRefus() &&
                                 cours
                                     ->ModifierVerrouCours(noPere,
                                                           verrouille ? VerrouilleMemePlace : NonVerrouille)
                                     .Empty();
                    }

                    if (b->XiCours()->GetArticle(noPere, 2)->Contenu().Parente != CoursPere) return;
                    for (uint32_t fils : AInfo.LstCoursFils)
                        if (fils != 0) AnnulerCoursSurAbsences(fils);
                    cours->ModifierModeRepartitionReelCours(noPere, ModeRepartitionCoursEnModeRepartition(v.FMode));
                    const bool regroupement =
                        (v.FMode == rModeRepartitionStd || v.FMode == rModeRepartitionStdPermutable) &&
                        ExistePartieNonAutomatiqueDansFils(b, noPere);
                    const uint32_t seulPere[] = {noPere};
                    cours->ModifierImpressionMonoBloc(
                        seulPere, regroupement ? TypeImpsMonoBloc{TISC_Regroupement} : TypeImpsMonoBloc{});
                    // The teachers' sessions print by the pupils the sessions divide.
                    cours->ModifierImpressionSeancesProfs(
                        seulPere, TypeImpSeancesProfs(b->RequetesVisuTlxCours()->GenreOccupationCours(noPere)));
                },
                [&] { cours->DeverrouillerCompactage(); });
        },
        [&] {
            if (configuration) configuration->ModifierDomaineVerrouillageSemaines(verrouillees.FSemaines);
        });
    return succes;
}

void TServiceCoursComplexe::CreerPartitionsEtParties(TInfos_GenerateurSeances& AInfo) {
    struct TPartitionCreee {
        uint32_t Partition, Classe;
        TypeGenreGenerationAutomatiquePartie Genre;
    };
    std::vector<TPartitionCreee> creees;
    std::map<uint32_t, uint32_t> partitionDeClasse;
    for (const TypeInfoPartition& p : AInfo.FVal.FTabPartitionsACreer) {
        const uint32_t partition = CreerPartitionNommee(p.NoClasse, p.NomTmp, p.Genre, p.GAEV);
        creees.push_back({partition, p.NoClasse, p.Genre});
        partitionDeClasse[p.NoClasse] = partition;
    }
    for (const TypeInfoPartie& p : AInfo.FVal.FTabPartiesACreer) {
        const uint32_t partition = p.NoPartition != 0 ? p.NoPartition : partitionDeClasse[p.NoClasseMere];
        AInfo.LstPartiesCreees.push_back(
            CreerPartie(p.PrefixePartie, p.NoClasseMere, partition, p.GenreAuto, p.ValeurAuto));
    }
    // A halving or girls/boys partition given one part gets the other.
    for (const TPartitionCreee& p : creees) {
        if (p.Genre != GAPDedoublement && p.Genre != GAPFillesGarcons) continue;
        if (Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(p.Partition).size() != 1) continue;
        CreerPartie(NommerPartition(Base(), p.Classe, p.Genre), p.Classe, p.Partition, p.Genre,
                    p.Genre == GAPDedoublement ? 2 : 1);
    }
}

void TServiceCoursComplexe::DonnerRessourcesSeance(TInfos_GenerateurSeances& AInfo, uint32_t AFils,
                                                   int32_t APrecProf, int32_t APrecGroupe) {
    TBaseXiBrv* b = Base();
    const TInfoGenerationSeances::TypeRawInfoGenerationSeances& v = AInfo.FVal;
    ComPtr<IServiceCours> cours;
    GetServiceCours(b->ListeServices(), cours);
    const uint32_t seance[] = {AFils};
    auto ajouter = [&](TypeGenreRessource AGenre, TCardinalDynArray ARessources) {
        if (ARessources.empty()) return;
        VerifierRefusRessourcesSeance(
            cours->ModifierRessources(seance, AGenre, {}, ARessources, CDomainePlein.FSemaines, {}));
    };
    const TypePrecisionProf& prof = v.FPrecisionsProf[size_t(APrecProf)];
    ajouter(Professeur, {prof.NoProf});
    for (uint32_t salle : prof.Salles) ajouter(Salle, {salle});

    const TypePrecisionGroupe& groupe = v.FPrecisionsGroupe[size_t(APrecGroupe)];
    TypeTableauDeRessources eleves;
    for (const TypeEntiteEleves& e : groupe.LstEleves) {
        if (e.Existe) {
            const TypeGenreRessourceEtNumero& r = v.FTabRessEleves[size_t(e.Ref)];
            eleves[r.Genre].Add(r.Numero);
        } else {
            eleves[PartieDivision].Add(AInfo.LstPartiesCreees[size_t(e.Ref)]);
        }
    }
    for (TypeGenreRessource genre : {Groupe, Classe, PartieDivision})
        ajouter(genre, CardinauxDe(eleves[genre]));

    // The characteristic subject names the group only where it tells the teachers apart.
    uint32_t matiere = 0;
    if ((v.FMode == rModeRepartitionQuelconque || v.FMode == rModeRepartitionStd ||
         v.FMode == rModeRepartitionQuinzainesClasses) &&
        v.FPrecisionsProf.size() > 1) {
        matiere = prof.NoMatiere;
        for (size_t i = 0; i < v.FPrecisionsProf.size(); ++i)
            if (int32_t(i) != APrecProf && v.FPrecisionsProf[i].NoMatiere == prof.NoMatiere) matiere = 0;
    }
    const uint32_t final = groupe.GroupeReutilise != 0 ? groupe.GroupeReutilise
                                                       : GroupeFinal(AFils, groupe.NomGroupePrecise, matiere);
    if (final == 0) return;
    AInfo.LstGroupesUtilises[size_t(APrecGroupe)] = final;
    VerifierRefusRessourcesSeance(cours->ModifierRessources(seance, Groupe, CardinauxDe(eleves[Groupe]),
                                                            {final}, CDomainePlein.FSemaines,
                                                            {cSansAjouterAuPere, cSansGererComposantes}));
}

uint32_t TServiceCoursComplexe::CreerPartitionNommee(uint32_t AClasse, const String& ANomBase,
                                                     TypeGenreGenerationAutomatiquePartie AGenre,
                                                     bool AGAEV) {
    constexpr int32_t longueur = 12;
    constexpr int32_t essaisNomMax = 1000;
    TXiPartition* partitions = Base()->XiPartition();
    ComPtr<IServicePartition> service;
    GetServicePartition(Base()->ListeServices(), service);
    String base = ANomBase;
    String nom = DesambiguiserNom(base, -1, true, longueur);
    int32_t compteur = 0, echecs = 0;
    for (;;) {
        while (partitions->ChercherParNom(AClasse, nom) != 0) {
            if (++compteur > essaisNomMax)
                throw ENommageRessource(u"Impossibilite répétée de créer des groupes");
            nom = DesambiguiserNom(base, compteur, true, longueur);
        }
        try {
            uint32_t cree = 0;
            service->Creer(nom, AClasse, AGenre, AGAEV, cree);
            return cree;
        } catch (Exception&) {
            // A name the look-up missed is worth another try under the next one; a creation that
            // keeps failing is reported rather than tried forever.
            if (++echecs >= CEssaisCreationPartition) throw;
            if (++compteur > essaisNomMax)
                throw ENommageRessource(u"Impossibilite répétée de créer des groupes");
            nom = DesambiguiserNom(base, compteur, true, longueur);
        }
    }
}

uint32_t TServiceCoursComplexe::CreerPartie(const String& APrefixe, uint32_t AClasse, uint32_t APartition,
                                            TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) {
    ComPtr<IServicePartieDeClasse> service;
    GetServicePartieDeClasse(Base()->ListeServices(), service);
    uint32_t cree = 0;
    service->CreerParGenerationAuto(NommerPartie(Base(), APrefixe, AClasse), AClasse, APartition, AGenre,
                                    AValeur, cree);
    return cree;
}

uint32_t TServiceCoursComplexe::CreerPartitionAutomatique(uint32_t ANumeroClasse,
                                                          TypeGenreGenerationAutomatiquePartie AGenre) {
    if (AGenre != GAPDedoublement && AGenre != GAPUnTiersDeuxTiers && AGenre != GAPFillesGarcons) return 0;
    if (!Base()->XiClasse()->Existe(ANumeroClasse)) LeverArticleInexistant(Base()->XiClasse());
    const TypeNommagePartie& nommage = Base()->ParametresRessources()->NommagePartie();
    const String& nomBase = AGenre == GAPDedoublement       ? nommage.FPartitionDedoublement
                            : AGenre == GAPUnTiersDeuxTiers ? nommage.FPartitionUnTiersDeuxTiers
                                                            : nommage.FPartitionGarconsFilles;
    // The second part of one third / two thirds carries the girls/boys kind.
    const TypeGenreGenerationAutomatiquePartie genre1 = AGenre;
    const TypeGenreGenerationAutomatiquePartie genre2 =
        AGenre == GAPDedoublement ? GAPDedoublement : GAPFillesGarcons;
    uint32_t partition = 0;
    EnTransaction([&] {
        const String prefixe = NommerPartition(Base(), ANumeroClasse, AGenre);
        partition = CreerPartitionNommee(ANumeroClasse, nomBase, AGenre, false);
        CreerPartie(prefixe, ANumeroClasse, partition, genre1, 1);
        CreerPartie(prefixe, ANumeroClasse, partition, genre2, 2);
    });
    return partition;
}

void TServiceCoursComplexe::CopierAnnulationsDuCours(uint32_t ASource, uint32_t ACible) {
    TXiAnnulationCours* annulations = Base()->XiAnnulationCours();
    const std::vector<uint32_t> deLaSource = annulations->NumerosAnnulationsDuCours(ASource);
    if (deLaSource.empty()) return;
    ComPtr<IServiceAnnulationCours> service;
    GetServiceAnnulationCours(Base()->ListeServices(), service);
    for (uint32_t n : deLaSource) {
        const TypeAnnulationCours a = annulations->GetArticle(n, 2)->Contenu();
        service->AjouterPourLeCours(ACible, a.GenreCauseAnnulation, a.NumeroCauseAnnulation,
                                    a.DomaineAnnulation);
    }
}

void TServiceCoursComplexe::AnnulerCoursSurAbsences(uint32_t ACours) {
    TBaseXiBrv* b = Base();
    const std::vector<uint32_t> absences = b->XiAbsenceRessource()->TousLesNumeros();
    if (absences.empty()) return;
    ComPtr<IServiceSubstitut> substitut;
    for (uint32_t absence : absences) {
        TypeDomaine semaines;
        TInfosAbsences infos(b, absence, false, TInfosAbsences::COptionsUsuelles);
        infos.ParcourirCours(
            [&](uint32_t AVu, const TInfosCoursSurAbsence& ATouche, uint32_t) {
                if (AVu == ACours) semaines.AjouterIntervalle(ATouche.Semaine(), ATouche.Semaine());
                return false;
            },
            TypeEnsembleStatut{EnseignementNormal}, 0, 0);
        if (semaines.EstVide()) continue;
        if (!substitut) GetServiceSubstitut(b->ListeServices(), substitut);
        substitut->AnnulerCours(ACours, semaines, cacAbsence, absence,
                                {cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere});
    }
}
