#include "services/courses/ServiceCoursDirect.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "engine/placement/TransfertCours.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "services/courses/FractionnementCours.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>

TLX_CLASS_IMPL(TServicePartielCoursDirect)
TLX_CLASS_IMPL(TServiceCoursDirect)

namespace {

constexpr int32_t TypesDeClientCorrectionCours = 10;
constexpr int32_t TypesDeClientCoursDirect = 2;

// The operations whose AListeCours names courses.
constexpr const char16_t* OperationsSurListeDeCours[] = {
    u"Supprimer", u"ModifierAvecInterClasse", u"ModifierCoEnseignement", u"ModifierStatutExportationSTS",
    u"ModifierChoixSemaine", u"ModifierModeRepartitionReel", u"ModifierStatutExportationVarenta",
    u"ModifierImpressionMonoBloc", u"ModifierImpressionSeancesProfs", u"ModifierSite", u"ModifierPonderation",
    u"ModifierAlternance", u"ModifierModalite", u"ModifierLibelle", u"ModifierCalendrier", u"ModifierMatiere",
    u"ModifierVerrou", u"ModifierVerrouSurDomaine", u"SetVerrouJaune", u"ModifierRaisonEchec",
    u"ModifierFractionnabilite"};

bool EstPlaceCoursDirect(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

TypeDomaine SemainesDeCreationCours() {
    return CDomainePlein;
}

// The pieces of a length, each at most the longest course a day holds (the last takes the rest).
std::vector<uint32_t> MorceauxDeDureeImport(uint32_t ADuree, uint32_t AMaximum) {
    std::vector<uint32_t> morceaux;
    if (AMaximum == 0) AMaximum = ADuree;
    for (uint32_t reste = ADuree; reste > 0;) {
        const uint32_t m = std::min(reste, AMaximum);
        morceaux.push_back(m);
        reste -= m;
    }
    return morceaux;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Registration

void TServiceCoursDirect::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* cours = b->XiCours();
    TXiClientServeur_* relations = b->XiRelationCoursRessource();
    EnregistrerService(IServiceCorrectionCoursDirect::Declaration(), TypesDeClientCorrectionCours,
                       {{u"DoCreerCours_Corr", u"AContenuCours", cours, true},
                        {u"DoModifierCours_Corr", u"AContenuCours", cours, true},
                        {u"DoCreerCours_Corr", u"Result", cours},
                        {u"DoModifierCours_Corr", u"ANumeroCours", cours},
                        {u"DoSupprimerCours_Corr", u"ANumeroCours", cours},
                        {u"DoCreerRelationCoursRessource_Corr", u"AContenuRelation", relations, true},
                        {u"DoModifierRelationCoursRessource_Corr", u"AContenuRelation", relations, true},
                        {u"DoCreerRelationCoursRessource_Corr", u"Result", relations},
                        {u"DoModifierRelationCoursRessource_Corr", u"ANumeroRelation", relations},
                        {u"DoSupprimerRelationCoursRessource_Corr", u"ANumeroRelation", relations}});

    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) ressources = *tables;
    TXiClientServeur_* calendriers = b->XiCalendrier();
    TXiClientServeur_* matieres = b->XiMatiere();
    TXiClientServeur_* classes = b->XiClasse();
    TXiClientServeur_* profs = b->XiProfesseur();
    TXiClientServeur_* modalites = b->XiModalite();
    std::vector<TParametreArticle> p = {
        {u"CreerCoursSimples", u"ANumerosRessources.Elements", nullptr, false, u"AGenreRessources", ressources},
        {u"CreerCoursSimples", u"Result.Elements", cours},
        {u"CreerCoursSimples", u"ACalendrier", calendriers},
        {u"CreerCoursSimples", u"AMatiere", matieres},
        {u"ModifierSite", u"ASite", b->XiSite()},
        {u"ModifierPonderation", u"APonderation", b->XiPonderation()},
        {u"ModifierAlternance", u"AAlternance", b->XiAlternance()},
        {u"ModifierModalite", u"AModalite", modalites},
        {u"ModifierLibelle", u"ALibelle", b->XiLibelleCours()},
        {u"ModifierCalendrier", u"ACalendrier", calendriers},
        {u"ModifierMatiere", u"AMatiere", matieres},
        {u"Dupliquer", u"AListeCoursModeles.Elements", cours},
        {u"Dupliquer", u"Result.Elements", cours},
        {u"CreerFils", u"ACoursPere", cours},
        {u"CreerFils", u"Result", cours},
        {u"CreerFils", u"AMatiere", matieres},
        {u"CreerFils", u"AAlternance", b->XiAlternance()},
        {u"CreerFils", u"APonderation", b->XiPonderation()},
        {u"DupliquerFils", u"ACoursFils", cours},
        {u"DupliquerFils", u"Result", cours},
        {u"CreerCoursImportCoenseignement", u"AMatiereGenerique", matieres},
        {u"CreerCoursImportCoenseignement", u"AMatieresPrecisees.Elements", matieres},
        {u"CreerCoursImportCoenseignement", u"AClasses.Elements", classes},
        {u"CreerCoursImportCoenseignement", u"AProfs.Elements", profs},
        {u"CreerCoursImportCoenseignement", u"AModalite", modalites},
        {u"CreerCoursImportCoenseignement", u"Result.Elements", cours},
        {u"CreerCoursImportNonCoenseignement", u"AMatiere", matieres},
        {u"CreerCoursImportNonCoenseignement", u"AClasses.Elements", classes},
        {u"CreerCoursImportNonCoenseignement", u"AProfs.Elements", profs},
        {u"CreerCoursImportNonCoenseignement", u"AModalite", modalites},
        {u"CreerCoursImportNonCoenseignement", u"Result.Elements", cours},
        {u"ModifierSurModele", u"ANumeroCours", cours},
        {u"ModifierSurModele", u"AModele", cours, true},
        {u"AncrerSeancesPere", u"ACours", cours},
        {u"DupliquerPermuter", u"ACours", cours},
        {u"DupliquerPermuter", u"Result.Elements", cours},
        {u"Fractionner", u"ACours", cours},
        {u"Fractionner", u"ANumeroCree", cours},
        {u"MajDomainesTousCoursSurModificationPeriode", u"ANumeroCalendrier", calendriers},
        {u"RemplacerCalendrier", u"ACalendrierInitial", calendriers},
        {u"RemplacerCalendrier", u"ACalendrierRemplacant", calendriers},
        {u"CoursFilsEnSimples", u"AListeCoursPeres.Elements", cours},
        {u"CoursFilsEnSimples", u"ACoursSimplesFinaux.Elements", cours},
        {u"CoursPeresEnSimples", u"AListeCoursPeres.Elements", cours},
        {u"FractionnerCoursDuTableau", u"ATableauCours.Elements", cours},
        {u"FractionnerCoursDuTableau", u"ANumeroPeriodeFraction", b->XiPeriodeCalendrier()},
        {u"ForcerCompactageCours", u"ACours1", cours},
        {u"ForcerCompactageCours", u"ACours2", cours},
        {u"VerrouillerCompactage", u"ACours.Elements", cours},
        {u"DesactiverRecompactageCoursNumero", u"ANumeroCours", cours},
    };
    for (const char16_t* operation : OperationsSurListeDeCours) p.push_back({operation, u"AListeCours.Elements", cours});
    // The compaction hold passes while another connection holds the exclusive mode.
    EnregistrerService(IServiceCoursDirect::Declaration(), TypesDeClientCoursDirect, p,
                       {{u"VerrouillerCompactage", AS_AutoriseAutresConnexions}});
}

// ---------------------------------------------------------------------------------------------
// Repair of bases: the low-level writes, each in a transaction of its own.

uint32_t TServicePartielCoursDirect::DoCreerCours_Corr(TypeCours& AContenuCours) {
    uint32_t numero = 0;
    EnTransaction([&] { numero = CreerCours(AContenuCours, false); });
    return numero;
}

void TServicePartielCoursDirect::DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) {
    EnTransaction([&] { ModifierCours(ANumeroCours, AContenuCours); });
}

void TServicePartielCoursDirect::DoSupprimerCours_Corr(uint32_t ANumeroCours) {
    EnTransaction([&] { SupprimerCours(ANumeroCours, false); });
}

uint32_t TServicePartielCoursDirect::DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource& AContenuRelation) {
    uint32_t numero = 0;
    EnTransaction([&] { numero = CreerRelation(AContenuRelation); });
    return numero;
}

void TServicePartielCoursDirect::DoModifierRelationCoursRessource_Corr(uint32_t ANumeroRelation,
                                                                       TypeRelationCoursRessource& AContenuRelation) {
    EnTransaction([&] { ModifierRelation(ANumeroRelation, AContenuRelation); });
}

void TServicePartielCoursDirect::DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) {
    EnTransaction([&] { SupprimerRelation(ANumeroRelation); });
}

// ---------------------------------------------------------------------------------------------
// Creation

uint32_t TServiceCoursDirect::CalendrierDeCreation(uint32_t ACalendrier, std::span<const uint32_t> ARessources,
                                                   TypeGenreRessource AGenre) const {
    TBaseXiBrv* b = Base();
    TXiCalendrier* calendriers = b->XiCalendrier();
    if (ACalendrier != 0 || !calendriers->ExisteCalendrier()) return ACalendrier;
    if (ARessources.empty() || AGenre == Professeur || AGenre == Salle) return calendriers->PremierCalendrier();
    for (uint32_t r : ARessources)
        if (const uint32_t c = b->RequetesRessource()->CalendrierPreferentielDeLaRessource(AGenre, r)) return c;
    throw EArgumentInvalide(u"Création de cours vide sans calendrier spécifique");
}

void TServiceCoursDirect::AjouterRessourcesCrees(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                                 std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine,
                                                 const char16_t* ARefus) {
    if (!AjouterRessourcesCoursNeufs(ACours, AGenre, ARessources, ADomaine)) throw ERessourceRefuseeDansCours(ARefus);
}

bool TServiceCoursDirect::AjouterRessourcesCoursNeufs(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                                      std::span<const uint32_t> ARessources,
                                                      const TypeDomaine& ADomaine) {
    if (const std::optional<bool> lies = LierRessourcesCoursNeufs(ACours, AGenre, ARessources, ADomaine)) return *lies;
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    return service
        ->ModifierRessources(ACours, AGenre, {}, TCardinalDynArray(ARessources.begin(), ARessources.end()),
                             ADomaine.FSemaines, {})
        .empty();
}

std::optional<bool> TServiceCoursDirect::LierRessourcesCoursNeufs(std::span<const uint32_t> ACours,
                                                                  TypeGenreRessource AGenre,
                                                                  std::span<const uint32_t> ARessources,
                                                                  const TypeDomaine& ADomaine) {
    // The resource change asks nothing of an empty list.
    if (ARessources.empty()) return true;
    if (AGenre != Classe && AGenre != Professeur) return std::nullopt;
    for (size_t i = 0; i < ARessources.size(); ++i)
        if (std::find(ARessources.begin(), ARessources.begin() + std::ptrdiff_t(i), ARessources[i]) !=
            ARessources.begin() + std::ptrdiff_t(i))
            return std::nullopt;
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    // The weeks the change works on for each course: its potential weeks not closed, on its
    // calendar's periods of ADomaine. A course of co-teaching not on all its weeks would be split
    // first.
    std::vector<TypeDomaine> semaines;
    for (uint32_t numero : ACours) {
        TypeCours c;
        if (!TryLireCours(numero, c) || c.StatutCours != EnseignementNormal || c.Parente != CoursSimple ||
            EstPlaceCoursDirect(c))
            return std::nullopt;
        const TypeDomaine d = (c.DomainePotentiel - DomaineClotureDuCours(numero)) *
                              b->RequetesDomaines()->DomainePeriodesCalendrier(ADomaine, c.NumeroCalendrier);
        if (!(c.DomainePotentiel - d).EstVide() && cours->EstCoEnseignementSimple(numero)) return std::nullopt;
        semaines.push_back(d);
    }
    // Substitute courses have cancellations to hold and make room in: the resource change's.
    if (!cours->NumerosCoursDesStatuts({EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence}).empty())
        return std::nullopt;

    // The rights, then the resources, before anything changes.
    for (uint32_t numero : ACours)
        if (cours->Existe(numero)) VerifierDroitCours(b, numero, true);
    TXiClientServeur_* table = b->GetTableRessource(AGenre);
    for (uint32_t r : ARessources)
        if (r == 0 || !table->Existe(r)) throw EExceptionArticleInexistant(table, r);

    ComPtr<IServiceIntegriteGAEV> gaev;
    for (size_t k = 0; k < ACours.size(); ++k) {
        const uint32_t numero = ACours[k];
        const TypeDomaine& d = semaines[k];
        // The course's links of the kind: those made here.
        std::vector<uint32_t> liens;
        for (uint32_t r : ARessources) {
            try {
                TypeCours c;
                LireCours(numero, c);
                // The course holds no link of the kind: all of d is new to the resource.
                TypeDomaine nouveau = d;
                if (nouveau.EstVide() && b->RequetesRessource()->NombreDOccurences(AGenre, r) < 2)
                    throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION_MEME_COURS);
                if (nouveau != CDomainePlein) {
                    nouveau = nouveau * b->ParametresAnnee()->DomaineAnnee();
                    if (nouveau.EstVide()) throw ETransmetteurRefus(CODE_REFUS_COURS_CLOTURE);
                }
                if (AGenre == Classe) {
                    // As the change asks it: of the first of the resources it adds.
                    if (!gaev) GetServiceIntegriteGAEV(GetListeProxiesServices(), gaev);
                    if (!gaev->RessourceCompatibleDansCours(AGenre, ARessources.front(), numero, 0, nouveau))
                        throw ETransmetteurRefus(CODE_REFUS_GAEV_INCOMPATIBLE);
                }
                TypeRelationCoursRessource l;
                relations->RemplirArticleDefaut(l);
                l.NumeroCours = numero;
                l.GenreRessource = AGenre;
                l.NumeroRessource = r;
                l.DomaineRelation = b->RequetesDomaines()->DomainePeriodesCalendrier(nouveau, c.NumeroCalendrier);
                const uint32_t lien = CreerRelationDansNiveau(l);
                liens.push_back(lien);
                if (AGenre != Professeur) continue;
                // The course's only teacher on those weeks carries the name of its administration
                // group.
                relations->LireArticle(lien, l);
                bool seul = true;
                for (uint32_t autre : liens) {
                    if (autre == lien) continue;
                    TypeRelationCoursRessource a;
                    relations->LireArticle(autre, a);
                    if (!a.DomaineRelation.EstDisjoint(l.DomaineRelation)) seul = false;
                }
                const String nom = seul ? b->RequetesServiceGEP()->NomGroupeGEPDuCours(numero) : String();
                if (!nom.empty() && nom != l.NomGroupe) {
                    l.NomGroupe = nom;
                    ModifierRelation(lien, l);
                }
            } catch (ETransmetteurRefus& e) {
                // Without a code the addition is dropped.
                if (!e.Codes.Empty()) return false;
            } catch (EExceptionSerialisable&) {
                return false;
            }
        }
    }
    return true;
}

void TServiceCoursDirect::LierRessourcesCreesEnSimulation(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                                          std::span<const uint32_t> ARessources,
                                                          const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    auto lier = [&](uint32_t ACoursCree, TypeGenreRessource AGenreLien, uint32_t ARessource) {
        TypeRelationCoursRessource r;
        b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACoursCree;
        r.GenreRessource = AGenreLien;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        CreerRelation(r);
    };
    try {
        for (uint32_t c : ACours)
            for (uint32_t ressource : ARessources) {
                lier(c, AGenre, ressource);
                if (AGenre != Groupe) continue;
                for (const TypeGenreRessourceEtNumero& composante :
                     b->XiRelationGroupeComposante()->ComposantesDuGroupe(ressource))
                    lier(c, composante.Genre, composante.Numero);
            }
    } catch (EExceptionSerialisable&) {
        throw ERessourceRefuseeDansCours(u"Création de cours en simulation refusée car ressource refusée");
    }
}

TCardinalDynArray TServiceCoursDirect::CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                         const TypeDomaineHebdomadaire& ADomainePotentiel,
                                                         uint32_t ADuree, uint32_t AMatiere,
                                                         std::span<const uint32_t> ANumerosRessources,
                                                         TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                                         bool AAutoriserCreationVide, uint32_t AIdentifiantCours) {
    bool modaliteEcrite = false;
    return CreerCoursSimplesAvecModalite(ANombreCours, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                         ANumerosRessources, AGenreRessources, ACalendrier, AAutoriserCreationVide,
                                         AIdentifiantCours, 0, modaliteEcrite, false);
}

TCardinalDynArray TServiceCoursDirect::CreerCoursSimplesAvecModalite(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaineHebdomadaire& ADomainePotentiel,
    uint32_t ADuree, uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
    TypeGenreRessource AGenreRessources, uint32_t ACalendrier, bool AAutoriserCreationVide,
    uint32_t AIdentifiantCours, uint32_t AModalite, bool& AModaliteEcrite, bool ADansNiveauAppelant) {
    AModaliteEcrite = false;
    TCardinalDynArray crees;
    if (ANombreCours <= 0) return crees;
    TBaseXiBrv* b = Base();
    const TypeDomaine potentiel = TypeDomaine(ADomainePotentiel) * SemainesDeCreationCours();
    if (potentiel.EstVide()) throw EDomaineRefusePourCours(u"Création cours domaine potentiel vide");
    if (ADuree == 0) throw EArgumentInvalide(u"Création cours durée 0");
    if (uint8_t(AQuinzainesPotentielles) > uint8_t(SemaineQ))
        throw EArgumentInvalide(u"Création cours avec un genre de période inconnu");
    const TypeDomaine frequence =
        b->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(AQuinzainesPotentielles)];
    if ((frequence * potentiel).EstVide())
        throw EDomaineRefusePourCours(u"Création cours sur fréquence incompatible avec son domaine potentiel");
    if (ANumerosRessources.empty() && !AAutoriserCreationVide)
        throw EArgumentInvalide(u"Création cours sans ressource sans autorisation");
    if (!ANumerosRessources.empty() && uint8_t(AGenreRessources) > uint8_t(Salle))
        throw EArgumentInvalide(u"Création cours avec un genre de ressource inconnu");
    VerifierDroitCours(b, 0, true);
    const uint32_t calendrier = CalendrierDeCreation(ACalendrier, ANumerosRessources, AGenreRessources);
    TXi::VerifierArticle(b->XiCalendrier(), calendrier, true);
    TXi::VerifierArticle(b->XiMatiere(), AMatiere, false);

    TypeCours c;
    b->XiCours()->RemplirArticleDefaut(c);
    c.StatutCours = EnseignementNormal;
    c.Parente = CoursSimple;
    switch (AQuinzainesPotentielles) {
    case SemaineA: c.Periode = SemaineQ; c.ChoixSemaine = {S1}; break;
    case SemaineB: c.Periode = SemaineQ; c.ChoixSemaine = {S2}; break;
    case SemaineAB: c.Periode = SemaineAB; c.ChoixSemaine = {S1, S2}; break;
    case SemaineQ: c.Periode = SemaineQ; c.ChoixSemaine = {S1, S2}; break;
    }
    c.DomainePotentiel = potentiel;
    // Not placed: on no week yet.
    c.DomaineCours = TypeDomaine();
    c.Place = b->ParametresGrille()->PlacesParSemaine();
    c.Duree = ADuree;
    c.Etat = APoser;
    c.NumeroMatiere = AMatiere;
    c.NumeroCalendrier = calendrier;
    c.StatusExportationVarenta = TypeStatusExportationVarenta(0);
    c.StatutExportationSTSWEB = TypeStatutExportationSTSWEB(0);
    c.ImpressionSeancesProfs = TypeImpSeancesProfs(0);
    c.CoEnseignement = false;
    c.PersonnaliseForce = false;
    c.ImpressionMonoBloc = {};
    c.IdentifiantCours = AIdentifiantCours;
    // The alternation the course's weeks give it, as ModifierAlternance would set it just after
    // the creation, and the modality, are written with the record when no period of the
    // calendar stops short of those weeks (the change would split the course there first) and
    // the course takes an identifier of its own. The record then stands as those changes would
    // have left it, and the compaction they ask for finds no piece to merge with it.
    const bool ecritAvecAlternance =
        AIdentifiantCours == 0 &&
        (potentiel - b->RequetesDomaines()->DomainePeriodesCalendrier(potentiel, calendrier)).EstVide();
    std::optional<uint32_t> alternanceDuCours;
    if (ecritAvecAlternance) {
        const uint32_t alternance = b->RequetesAlternance()->AlternanceDuCours(c);
        // The record's own: the creation needs not reckon it again.
        alternanceDuCours = alternance;
        if (alternance != c.NumeroAlternance) {
            c.NumeroAlternance = alternance;
            c.DerniereModif = Now();
        }
        if (AModalite != 0) c.NumeroModalite = AModalite;
    }

    const auto creer = [&] {
        // In this call's level, which a failure takes back whole.
        for (int32_t k = 0; k < ANombreCours; ++k) {
            TypeCours nouveau = c;
            crees.push_back(CreerCoursDansNiveau(nouveau, false, alternanceDuCours));
        }
        if (ecritAvecAlternance) {
            // The rights over the new courses, as the change of alternation asked them.
            for (uint32_t cree : crees) VerifierDroitCours(b, cree, true);
        } else {
            ModifierAlternance(crees, potentiel.FSemaines, 0);
        }
        if (ANumerosRessources.empty()) return;
        IBaseTrans* transactions = b->GestionnaireTransactions();
        if (transactions && transactions->EstEnSimulation())
            LierRessourcesCreesEnSimulation(crees, AGenreRessources, ANumerosRessources, potentiel);
        else
            AjouterRessourcesCrees(crees, AGenreRessources, ANumerosRessources, potentiel,
                                   u"Création de cours refusée car ressource refusée");
    };
    if (ADansNiveauAppelant) creer();
    else EnTransaction(creer);
    AModaliteEcrite = ecritAvecAlternance && AModalite != 0;
    return crees;
}

uint32_t TServiceCoursDirect::CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                        uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                        uint32_t APonderation) {
    TBaseXiBrv* b = Base();
    TypeCours pere;
    LireCours(ACoursPere, pere);
    TXi::VerifierArticle(b->XiMatiere(), AMatiere, true);
    TXi::VerifierArticle(b->XiAlternance(), AAlternance, true);
    TXi::VerifierArticle(b->XiPonderation(), APonderation, true);
    if (uint8_t(AQuinzaine) > uint8_t(SemaineQ))
        throw EArgumentInvalide(u"Création de cours fils avec un genre de période inconnu");
    if (pere.Parente == CoursFils) throw EArgumentInvalide(u"Création de cours fils d'un cours déjà fils");
    if (APlaceRelative >= pere.Duree)
        throw EArgumentInvalide(u"Création de cours fils commençant après la fin du père");
    uint32_t duree = ADuree;
    if (duree == 0) duree = pere.Duree - APlaceRelative;
    else if (uint64_t(APlaceRelative) + ADuree > pere.Duree)
        throw EArgumentInvalide(u"Création de cours fils finissant après son père");
    if (pere.Periode == SemaineAB && AQuinzaine == SemaineQ)
        throw EArgumentInvalide(u"Création de cours fils semaineQ dans père AB");
    VerifierDroitCours(b, ACoursPere, true);

    uint32_t fils = 0;
    EnTransaction([&] {
        const bool converti = pere.Parente == CoursSimple;
        if (converti) {
            pere.Parente = CoursPere;
            pere.ModeRepartition = TypeModeRepartition::Personnalise;
            pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
            ModifierCours(ACoursPere, pere);
            // A father's sessions, not the father, stand in the way of class councils.
            const std::vector<uint32_t> genants = b->XiCoursGenantSession()->LiensDuCours(ACoursPere);
            if (!genants.empty()) {
                ComPtr<IServiceCoursGenantSession> sessions;
                GetServiceCoursGenantSession(GetListeProxiesServices(), sessions);
                sessions->SupprimerTableau(genants, OOT_AnnulerSiErreur);
            }
            LireCours(ACoursPere, pere);
        }
        TypeCours c = pere;
        c.Place = APlaceRelative;
        c.Duree = duree;
        c.Periode = AQuinzaine == SemaineQ ? SemaineA : AQuinzaine;
        c.ModeRepartition = TypeModeRepartition::Aucun;
        c.ModeRepartitionReel = TypeModeRepartition::Aucun;
        c.Parente = CoursFils;
        c.InfosCours.Exclude(0);
        c.EstExtrait = false;
        if (AMatiere) c.NumeroMatiere = AMatiere;
        if (AAlternance) c.NumeroAlternance = AAlternance;
        if (APonderation) c.NumeroPonderation = APonderation;
        c.IdentifiantCours = 0;
        c.NumeroCoursPere = ACoursPere;
        if (AAlternance == 0 && c.Periode != pere.Periode) c.NumeroAlternance = b->RequetesAlternance()->AlternanceDuCours(c);
        fils = CreerCours(c, false);
        if (converti) {
            const std::vector<std::pair<uint32_t, uint32_t>> etiquettes =
                EtiquettesDesSemaines(b, ACoursPere, SemainesDeCreationCours());
            TransfererAnnulationsCours(b, ACoursPere, fils, true, SemainesDeCreationCours());
            TransfererSubstitutionsCours(b, ACoursPere, fils);
            DonnerEtiquettesDesSemaines(this, fils, etiquettes);
        }
    });
    return fils;
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImport(uint32_t ADuree, uint32_t AMatiere,
                                                        std::span<const uint32_t> AClasses, uint32_t AModalite,
                                                        const char16_t* ARefus, TCardinalDynArray& AModaliteADonner) {
    TCardinalDynArray crees;
    for (uint32_t morceau : MorceauxDeDureeImport(ADuree, Base()->ParametresGrille()->PlacesParJour())) {
        bool modaliteEcrite = false;
        const TCardinalDynArray c =
            CreerCoursSimplesAvecModalite(1, SemaineAB, SemainesDeCreationCours().FSemaines, morceau, AMatiere,
                                          AClasses, Classe, 0, true, 0, AModalite, modaliteEcrite, true);
        if (c.empty()) throw EEtapeRefusee(ARefus);
        crees.insert(crees.end(), c.begin(), c.end());
        if (!modaliteEcrite) AModaliteADonner.insert(AModaliteADonner.end(), c.begin(), c.end());
    }
    if (crees.empty()) throw EEtapeRefusee(ARefus);
    return crees;
}

void TServiceCoursDirect::NommerGroupeDuProfesseur(std::span<const uint32_t> ACours, uint32_t AProf,
                                                   const String& ANomGroupe) {
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    TXiRelationCoursRessource* relations = Base()->XiRelationCoursRessource();
    for (uint32_t c : ACours)
        if (const uint32_t lien = relations->ChercherRelation(c, Professeur, AProf))
            service->ModifierPrecisionDeRelation(lien, {cccNomGroupeRelation}, 0, 0, 0, ANomGroupe);
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                                      std::span<const uint32_t> AClasses,
                                                                      std::span<const uint32_t> AProfs,
                                                                      std::span<const uint32_t> AMatieresPrecisees,
                                                                      uint32_t AModalite, const String& ANomGroupeGEP) {
    if (AClasses.empty() && AProfs.empty())
        throw EArgumentInvalide(u"Import cours coenseignement: vide de ressources");
    // Checked before anything is made, as the modality change after the creation checked it.
    TXi::VerifierArticle(Base()->XiModalite(), AModalite, false);
    TCardinalDynArray crees;
    EnTransaction([&] {
        TCardinalDynArray modaliteADonner;
        crees = CreerCoursImport(ADureeAGenerer, AMatiereGenerique, AClasses, AModalite,
                                 u"Import cours coenseignement: création refusée", modaliteADonner);
        if (!AProfs.empty()) {
            if (!AjouterRessourcesCoursNeufs(crees, Professeur, AProfs, SemainesDeCreationCours()))
                throw EEtapeRefusee(u"Import cours coenseignement: ajout professeurs refusé");
        }
        if (!ModifierModalite(modaliteADonner, SemainesDeCreationCours().FSemaines, AModalite).empty())
            throw EEtapeRefusee(u"Import cours coenseignement: modalité refusée");
        if (!ANomGroupeGEP.empty() && !AProfs.empty()) NommerGroupeDuProfesseur(crees, AProfs.front(), ANomGroupeGEP);
        if (AMatieresPrecisees.empty()) ModifierCoEnseignement(crees, SemainesDeCreationCours().FSemaines, true);
    });
    return crees;
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportNonCoenseignement(uint32_t AMatiere,
                                                                         std::span<const uint32_t> AClasses,
                                                                         std::span<const uint32_t> AProfs,
                                                                         std::span<const uint32_t> ADurees,
                                                                         uint32_t AModalite,
                                                                         const String& ANomGroupeGEP) {
    if (AProfs.size() > ADurees.size())
        throw EArgumentInvalide(u"Import cours non coenseignement: plus de profs que de cours");
    if (AClasses.empty() && AProfs.empty())
        throw EArgumentInvalide(u"Import cours non coenseignement: vide de ressources");
    if (ADurees.empty()) throw EArgumentInvalide(u"Import cours non coenseignement: aucune durée");
    // Checked before anything is made, as the modality change after the creation checked it.
    TXi::VerifierArticle(Base()->XiModalite(), AModalite, false);
    TCardinalDynArray crees;
    EnTransaction([&] {
        TCardinalDynArray modaliteADonner;
        const size_t series = std::max<size_t>(AProfs.size(), 1);
        for (size_t k = 0; k < series; ++k) {
            const TCardinalDynArray serie =
                CreerCoursImport(ADurees[k], AMatiere, AClasses, AModalite,
                                 u"Import cours non coenseignement: création refusée", modaliteADonner);
            if (!AProfs.empty()) {
                const uint32_t professeur[] = {AProfs[k]};
                if (!AjouterRessourcesCoursNeufs(serie, Professeur, professeur, SemainesDeCreationCours()))
                    throw EEtapeRefusee(u"Import cours non coenseignement: ajout professeur refusé");
                if (!ANomGroupeGEP.empty()) NommerGroupeDuProfesseur(serie, AProfs[k], ANomGroupeGEP);
            }
            crees.insert(crees.end(), serie.begin(), serie.end());
        }
        if (!ModifierModalite(modaliteADonner, SemainesDeCreationCours().FSemaines, AModalite).empty())
            throw EEtapeRefusee(u"Import cours non coenseignement: modalité refusée");
    });
    return crees;
}
