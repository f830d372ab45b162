#include "services/schoollife/ServicePunition.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesObservations.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/viescolaire/RequetesPunition.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/schoollife/SaisieGrilleAbsenceEleve.h"
#include "services/schoollife/ServicesConvocationVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TServicePunition)

namespace {

// A schedule's duration is the punishment's in days of 1440 minutes.
TypeDuree DureeExecutionDePunition(uint32_t ADureePunition) {
    return TypeDuree(double(ADureePunition) / 1440.0);
}

// The searches of the grid take signed places: a place beyond them has no lesson and no exclusion.
bool PlaceDePunitionCherchable(uint32_t APlace) {
    return APlace <= uint32_t(INT32_MAX);
}

} // namespace

void TServicePunition::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPunition* t = b->XiPunition();
    const TDeclarationService& d = IServicePunition::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPunition", t},
                                                 {u"ATableauPunitions", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroMotif", b->XiObjetDossier()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroNaturePunition", b->XiNaturePunition()},
                                                 {u"ANumeroObjetDossier", b->XiObjetDossier()},
                                                 {u"ANumeroLettreType", b->XiLettreType()},
                                                 {u"ANumeroSMSType", b->XiSMSType()},
                                                 {u"ANumeroPersonnelDemandeur", b->XiPersonnel()},
                                                 {u"ANumeroProfesseurDemandeur", b->XiProfesseur()}},
                                                {{u"APunition", t}}));
}

template <class F>
void TServicePunition::ModifierPunition(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypePunition>(Base()->XiPunition(), ANumero, std::forward<F>(AChangement));
}

template <class F>
void TServicePunition::ModifierPunitionAutorisee(uint32_t ANumero, F&& AChangement) {
    VerifierModificationAutorisee(Base()->XiPunition(), ANumero);
    ModifierPunition(ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServicePunition::Tableau(std::span<const uint32_t> ANumeros,
                                            TypeOptionOperationTableau AOption,
                                            const std::function<void(uint32_t)>& AOperation,
                                            bool ASuppression) {
    return ExecuterTableauDeLiens(*this, Base()->XiPunition(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServicePunition::AppliquerDureeSelonCours(TypePunition& APunition) {
    TBaseXiBrv* b = Base();
    if (APunition.NumeroNaturePunition != b->XiNaturePunition()->NatureExclusionCours()) return;
    uint32_t matiere = 0, professeur = 0, cours = 0;
    int32_t duree = 1;
    if (PlaceDePunitionCherchable(APunition.PlaceDemandee))
        duree = b->RequetesPunition()->PlacesRestantesDuCoursDeLEleve(
            APunition.NumeroEleve, int32_t(APunition.PlaceDemandee), matiere, professeur, cours);
    APunition.DureePunition = uint32_t(std::max(duree, 1));
    APunition.NumeroMatiere = matiere;
    APunition.NumeroProfesseurDemandeur = professeur;
    APunition.NumeroPersonnelDemandeur = 0;
}

// Creation ----------------------------------------------------------------------------------------

void TServicePunition::CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours,
                                      uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TXiPunition* t = b->XiPunition();
        t->VerifierReferences(&APunition);
        TypePunition p = APunition;
        if (AAffecterDureeSelonCours) AppliquerDureeSelonCours(p);
        TXiNaturePunition* natures = b->XiNaturePunition();
        if (p.NumeroLettreType == 0) p.NumeroLettreType = natures->LettreTypeDeNature(p.NumeroNaturePunition);
        if (p.NumeroSMSType == 0) p.NumeroSMSType = natures->SMSTypeDeNature(p.NumeroNaturePunition);
        ANumeroCree = t->CreerArticle(p);
        if (p.NumeroObjetDossier != 0 && b->XiObjetDossier()->ObjetExigeDossier(p.NumeroObjetDossier)) {
            ComPtr<IServiceDossier> dossiers;
            GetServiceDossier(GetListeProxiesServices(), dossiers);
            uint32_t dossier = 0;
            dossiers->CreerPourElementDeGenre(GE_Punition, ANumeroCree, p.NumeroObjetDossier,
                                              ANumeroProfesseur, dossier);
        }
        TypeProgrammationPunition s{};
        b->XiProgrammationPunition()->RemplirArticleDefaut(s);
        s.NumeroPunition = ANumeroCree;
        s.DureeExecution = DureeExecutionDePunition(p.DureePunition);
        ComPtr<IServiceProgrammationPunition> programmations;
        GetServiceProgrammationPunition(GetListeProxiesServices(), programmations);
        uint32_t programmation = 0;
        programmations->CreerSurModele(s, programmation);
    });
}

// Grid clicks on exclusions -----------------------------------------------------------------------

void TServicePunition::GererExclusionDeCoursPourLesEleves(std::span<const uint32_t> ATableauEleves,
                                                          uint32_t APlaceDebut, uint32_t APlaceFinTheorique,
                                                          uint32_t ANumeroMotif, uint32_t ANumeroProfesseur,
                                                          bool APourTouteLExclusion) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
        b->XiObjetDossier()->VerifierArticle(ANumeroMotif, true);
        // The grid's searches take signed places: a click beyond them is no place of the year.
        if (!PlaceDePunitionCherchable(APlaceDebut)) LeverContexteIncorrect();
        const uint32_t fin =
            APlaceFinTheorique != 0 && APlaceFinTheorique >= APlaceDebut ? APlaceFinTheorique : APlaceDebut;
        if (!PlaceDePunitionCherchable(fin)) LeverContexteIncorrect();
        TUtilitaireBrvSaisieGrilleAbsenceEleve analyse(b, ATableauEleves, TR_Exclusion, APlaceDebut, fin);
        analyse.Analyse();
        if (!analyse.DesElevesPeuventEtreTraites()) return;
        std::vector<uint32_t> eleves;
        analyse.ElevesATraiter(eleves);
        TRequetesPunition* requetes = b->RequetesPunition();
        const int32_t place = int32_t(APlaceDebut);

        if (requetes->UnEleveExcluDeCoursALaPlace(eleves, place, false)) {
            for (uint32_t e : eleves) {
                b->XiEleve()->VerifierArticle(e, false);
                bool exacte = false;
                const uint32_t x = requetes->ExclusionDeCoursALaPlace(e, place, exacte);
                if (x != 0)
                    BasculerExclusion(x, APlaceDebut, ANumeroMotif, ANumeroProfesseur, APourTouteLExclusion);
            }
            return;
        }

        // The theoretical end only serves a base without a timetable.
        uint32_t finTheorique = APlaceFinTheorique;
        for (uint32_t e : eleves) {
            b->XiEleve()->VerifierArticle(e, false);
            const uint32_t cours = b->RequetesCoursDEleve()->CoursDeLEleveALaPlace(e, place);
            if (finTheorique != 0 && b->XiCours()->NombreArticles() > 0) finTheorique = 0;
            if (finTheorique != 0 || cours == 0) {
                // A span entered without a timetable meets its neighbours at both its ends: the
                // one before its first place and the one after its last.
                const uint32_t derniere = finTheorique != 0 ? fin : APlaceDebut;
                const auto rangDansLaSemaine = [&](uint32_t APlace) {
                    uint32_t semaine;
                    bool ouvre;
                    return b->RequetesPlaces()->PlaceCoursDeLaPlaceAnnee(int32_t(APlace), semaine, ouvre);
                };
                uint32_t avant = 0, apres = 0;
                const uint32_t parJour = b->ParametresGrille()->PlacesParJour();
                const bool premiereDuJour = parJour == 0 || rangDansLaSemaine(APlaceDebut) % parJour == 0;
                if (APlaceDebut != 0 &&
                    (!premiereDuJour || b->RequetesPlaces()->EstPlaceAnneeApresMidi(place)))
                    avant = ExclusionVoisine(e, APlaceDebut - 1);
                if (parJour != 0 && (rangDansLaSemaine(derniere) + 1) % parJour != 0)
                    apres = ExclusionVoisine(e, derniere + 1);
                if (avant != 0 || apres != 0) {
                    FusionnerExclusions(avant, apres, APlaceDebut, derniere - APlaceDebut + 1, ANumeroMotif,
                                        ANumeroProfesseur);
                    continue;
                }
            }
            TypePunition p{};
            b->XiPunition()->RemplirArticleDefaut(p);
            p.NumeroEleve = e;
            p.NumeroObjetDossier = ANumeroMotif;
            p.PlaceDemandee = APlaceDebut;
            p.DateDemande = b->RequetesPlaces()->DateDeLaPlace(place);
            p.NumeroNaturePunition = b->XiNaturePunition()->NatureExclusionCours();
            // The theoretical end is the entry's last place, as the analyser took it.
            if (finTheorique != 0) p.DureePunition = fin - APlaceDebut + 1;
            uint32_t cree = 0;
            CreerSurModele(p, finTheorique == 0, ANumeroProfesseur, cree);
        }
    });
}

uint32_t TServicePunition::ExclusionVoisine(uint32_t AEleve, uint32_t APlace) {
    if (!PlaceDePunitionCherchable(APlace)) return 0;
    TBaseXiBrv* b = Base();
    if (b->RequetesCoursDEleve()->CoursDeLEleveALaPlace(AEleve, int32_t(APlace)) != 0) return 0;
    bool exacte = false;
    return b->RequetesPunition()->ExclusionDeCoursALaPlace(AEleve, int32_t(APlace), exacte);
}

void TServicePunition::FusionnerExclusions(uint32_t AAvant, uint32_t AApres, uint32_t APlace, uint32_t APlaces,
                                           uint32_t ANumeroMotif, uint32_t ANumeroProfesseur) {
    TXiPunition* t = Base()->XiPunition();
    TypePunition avant{}, apres{};
    const bool lueAvant = AAvant != 0 && t->TryLireArticle(AAvant, avant);
    const bool lueApres = AApres != 0 && t->TryLireArticle(AApres, apres);
    if (lueAvant) {
        // The one before now spans its own places, the clicked ones and those of the one after.
        ModifierDuree(AAvant, avant.DureePunition + APlaces + (lueApres ? apres.DureePunition : 0));
        if (avant.NumeroObjetDossier != ANumeroMotif)
            ModifierObjetDossier(AAvant, ANumeroMotif, ANumeroProfesseur);
        if (lueApres) Supprimer(AApres);
    } else if (lueApres) {
        ModifierPlaceEtDureeExclusion(AApres, APlace, apres.DureePunition + APlaces);
        if (apres.NumeroObjetDossier != ANumeroMotif)
            ModifierObjetDossier(AApres, ANumeroMotif, ANumeroProfesseur);
    }
}

void TServicePunition::BasculerExclusion(uint32_t AExclusion, uint32_t APlace, uint32_t ANumeroMotif,
                                         uint32_t ANumeroProfesseur, bool APourTouteLExclusion) {
    TypePunition x{};
    Base()->XiPunition()->LireArticle(AExclusion, x);
    // Places as 64-bit numbers: a start and length near the top of the range do not wrap.
    const uint64_t p = APlace, s = x.PlaceDemandee, d = x.DureePunition;
    if (x.NumeroObjetDossier != ANumeroMotif)
        ModifierObjetDossier(AExclusion, ANumeroMotif, ANumeroProfesseur);
    else if (APourTouteLExclusion)
        Supprimer(AExclusion);
    else if (p < s)
        ModifierPlaceEtDureeExclusion(AExclusion, APlace, uint32_t(s - p + d));
    else if (s + 1 <= p && p + 1 <= s + d)
        ModifierPlaceEtDureeExclusion(AExclusion, x.PlaceDemandee, uint32_t(p - s));
    else if (p >= s + d)
        ModifierPlaceEtDureeExclusion(AExclusion, x.PlaceDemandee, uint32_t(p - s + 1));
    else
        Supprimer(AExclusion);
}

// Setters -----------------------------------------------------------------------------------------

void TServicePunition::Modifier(uint32_t N, TypePunition& APunition) {
    TXiPunition* t = Base()->XiPunition();
    TypePunition stockee{};
    t->LireArticle(N, stockee);
    APunition.Ident = stockee.Ident;
    t->ModifierArticle(N, APunition);
}

void TServicePunition::ModifierNature(uint32_t N, uint32_t ANumeroNaturePunition) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.NumeroNaturePunition = ANumeroNaturePunition; });
}

void TServicePunition::ModifierObjetDossier(uint32_t N, uint32_t ANumeroObjetDossier,
                                            uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiObjetDossier()->VerifierArticle(ANumeroObjetDossier, true);
        TypePunition p{};
        b->XiPunition()->LireArticle(N, p);
        const uint32_t ancien = p.NumeroObjetDossier;
        p.NumeroObjetDossier = ANumeroObjetDossier;
        b->XiPunition()->ModifierArticle(N, p);

        TXiElementDossier* elements = b->XiElementDossier();
        const std::vector<uint32_t> siens = elements->ElementsVersEnregistrement(GE_Punition, N);
        const bool exige = b->XiObjetDossier()->ObjetExigeDossier(ANumeroObjetDossier);
        if (siens.empty()) {
            if (!exige) return;
            ComPtr<IServiceDossier> dossiers;
            GetServiceDossier(GetListeProxiesServices(), dossiers);
            uint32_t dossier = 0;
            dossiers->CreerPourElementDeGenre(GE_Punition, N, ANumeroObjetDossier, ANumeroProfesseur,
                                              dossier);
            return;
        }
        if (exige) {
            // The files it was in for its old object follow it to the new one.
            const std::vector<uint32_t> fichiers =
                elements->DossiersDEnregistrementAvecObjet(GE_Punition, N, ancien);
            if (fichiers.empty()) return;
            ComPtr<IServiceDossier> dossiers;
            GetServiceDossier(GetListeProxiesServices(), dossiers);
            dossiers->ModifierObjetDossierTableau(fichiers, ANumeroObjetDossier, OOT_AnnulerSiErreur);
            return;
        }
        // No file asked for any more: a file of this punishment alone goes, else only its element.
        for (uint32_t e : siens) {
            TypeElementDossier element{};
            if (!elements->TryLireArticle(e, element) || !b->XiDossier()->Existe(element.NumeroDossier))
                continue;
            if (elements->ElementsDeDossier(element.NumeroDossier).size() == 1) {
                ComPtr<IServiceDossier> dossiers;
                GetServiceDossier(GetListeProxiesServices(), dossiers);
                dossiers->Supprimer(element.NumeroDossier);
            } else {
                SupprimerParLeurService<IServiceElementDossier>(*this, std::span<const uint32_t>(&e, 1));
            }
        }
    });
}

void TServicePunition::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.NumeroLettreType = ANumeroLettreType; });
}
ComPtr<IResultat> TServicePunition::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                              uint32_t ANumeroLettreType,
                                                              TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}
void TServicePunition::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.NumeroSMSType = ANumeroSMSType; });
}
ComPtr<IResultat> TServicePunition::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                           uint32_t ANumeroSMSType,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServicePunition::ModifierPlaceDemandee(uint32_t N, uint32_t APlace) {
    ModifierPunition(N, [&](TypePunition& p) {
        p.PlaceDemandee = APlace;
        AppliquerDureeSelonCours(p);
    });
}

void TServicePunition::ModifierDuree(uint32_t N, uint32_t ADuree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypePunition p{};
        b->XiPunition()->LireArticle(N, p);
        p.DureePunition = ADuree;
        b->XiPunition()->ModifierArticle(N, p);
        const TypeGenrePunition genre = b->XiNaturePunition()->GenreDeNature(p.NumeroNaturePunition);
        if (genre != GP_Retenues && genre != GP_TIG) return;
        // Only a punishment executed once has its execution follow its length.
        TXiProgrammationPunition* programmations = b->XiProgrammationPunition();
        uint32_t unique = 0;
        if (!p.RetenueMultiple) {
            bool plusieurs = false;
            unique = programmations->ProgrammationUniqueDePunition(N, plusieurs);
        } else {
            std::vector<uint32_t> siennes = programmations->ProgrammationsDePunition(N);
            std::sort(siennes.begin(), siennes.end());
            siennes.erase(std::unique(siennes.begin(), siennes.end()), siennes.end());
            if (siennes.size() == 1) unique = siennes.front();
        }
        if (unique == 0) return;
        ComPtr<IServiceProgrammationPunition> service;
        GetServiceProgrammationPunition(GetListeProxiesServices(), service);
        service->ModifierDureeExecution(unique, DureeExecutionDePunition(ADuree));
    });
}

void TServicePunition::ModifierPlaceEtDureeExclusion(uint32_t N, uint32_t APlace, uint32_t ADuree) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) {
        p.PlaceDemandee = APlace;
        p.DureePunition = ADuree;
    });
}

void TServicePunition::ModifierDateDemande(uint32_t N, const TDateTime& ADate) {
    TBaseXiBrv* b = Base();
    // A date outside the year has no place of its grid (before its first week the place would
    // wrap round), and the next change of the year's dates would delete the punishment.
    const TParametresAnnee* annee = b->ParametresAnnee();
    const double jour = std::floor(double(ADate));
    const int32_t premiere = b->RequetesPlaces()->PremierePlaceDuJour(ADate);
    if (premiere < 0 || jour < std::floor(double(annee->PremiereDate())) ||
        jour > std::floor(double(annee->DerniereDate())))
        LeverContexteIncorrect();
    const uint32_t parJour = b->ParametresGrille()->PlacesParJour();
    ModifierPunition(N, [&](TypePunition& p) {
        p.DateDemande = ADate;
        p.PlaceDemandee = (parJour == 0 ? 0 : p.PlaceDemandee % parJour) + uint32_t(premiere);
        AppliquerDureeSelonCours(p);
    });
}

void TServicePunition::ModifierCommentaireDemande(uint32_t N, const String& ACommentaire) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.CommentaireDemande = ACommentaire; });
}
void TServicePunition::ModifierCirconstance(uint32_t N, const String& ACirconstance) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.Circonstance = ACirconstance; });
}
void TServicePunition::ModifierRetenueMultiple(uint32_t N, bool ARetenueMultiple) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.RetenueMultiple = ARetenueMultiple; });
}
void TServicePunition::ModifierDemandeurs(uint32_t N, uint32_t ANumeroPersonnelDemandeur,
                                          uint32_t ANumeroProfesseurDemandeur) {
    Base()->XiPersonnel()->VerifierArticle(ANumeroPersonnelDemandeur, true);
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseurDemandeur, true);
    ModifierPunition(N, [&](TypePunition& p) {
        p.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
        p.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
    });
}
void TServicePunition::ModifierEtatLettreEnvoyee(uint32_t N, bool ALettreEnvoyee) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.LettreEnvoyee = ALettreEnvoyee; });
}
ComPtr<IResultat> TServicePunition::ModifierEtatLettreEnvoyeeDuTableau(std::span<const uint32_t> N,
                                                                       bool ALettreEnvoyee,
                                                                       TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEtatLettreEnvoyee(n, ALettreEnvoyee); });
}
void TServicePunition::ModifierEtatSMSEnvoye(uint32_t N, bool ASMSEnvoye) {
    ModifierPunitionAutorisee(N, [&](TypePunition& p) { p.SMSEnvoye = ASMSEnvoye; });
}
ComPtr<IResultat> TServicePunition::ModifierEtatSMSEnvoyeDuTableau(std::span<const uint32_t> N,
                                                                   bool ASMSEnvoye,
                                                                   TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEtatSMSEnvoye(n, ASMSEnvoye); });
}

// Anonymity and deletion --------------------------------------------------------------------------

void TServicePunition::RetirerDesDossiers(uint32_t N) {
    ::RetirerDesDossiers(*this, Base(), GE_Punition, N);
}

void TServicePunition::DepersonnaliserTableau(std::span<const uint32_t> N, TypeOptionOperationTableau) {
    EnTransaction([&] {
        for (uint32_t n : N) {
            TypePunition p{};
            Base()->XiPunition()->LireArticle(n, p);
            RetirerDesDossiers(n);
            p.NumeroEleve = 0;
            Modifier(n, p);
        }
    });
}

void TServicePunition::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiPunition()->VerifierArticle(N, false);
        SupprimerParLeurService<IServiceProgrammationPunition>(
            *this, b->XiProgrammationPunition()->ProgrammationsDePunition(N));
        // A lateness or an observation that refuses to let go does not stop the deletion.
        const std::vector<uint32_t> retards = b->XiRetard()->RetardsDePunition(N);
        AppelerSiReferencants<IServiceRetard>(*this, retards, [&](IServiceRetard* s) {
            s->ModifierTableauPunitions(retards, 0, OOT_ContinuerSiErreur);
        });
        const std::vector<uint32_t> observations = b->XiObservationProfesseurEleve()->ObservationsDePunition(N);
        AppelerSiReferencants<IServiceObservationProfesseurEleve>(
            *this, observations, [&](IServiceObservationProfesseurEleve* s) {
                s->ModifierTableauObsProfElevePunitions(observations, 0, OOT_ContinuerSiErreur);
            });
        RetirerDesDossiers(N);
        SupprimerEvenementsConvocationDeLEnregistrement(*this, b, CVS_Punition, N);
        b->XiPunition()->Supprimer(N);
    });
}

ComPtr<IResultat> TServicePunition::SupprimerTableau(std::span<const uint32_t> N,
                                                     TypeOptionOperationTableau AOption) {
    return Tableau(
        N, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}

ComPtr<IResultat> TServicePunition::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> toutes = Base()->XiPunition()->TousLesNumeros();
    std::sort(toutes.begin(), toutes.end());
    return SupprimerTableau(toutes, AOption);
}
