// The change of school year of a pupil: deleted (its history kept under a historical pupil, its
// photo's file kept for the former year's base), or carried into the new year, its schooling of
// the year just ended becoming its previous one.
//
// As elsewhere in this service, each dependant changes through its owner's service, nobody is
// called for a kind the pupil has none of, and an owner this server does not serve yet refuses
// the change whole.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCoefficients.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/people/ServiceEleve.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

namespace {

TTraitementAppartenancesSurChangementAnnee& TraitementAppartenances() {
    static TTraitementAppartenancesSurChangementAnnee traitement;
    return traitement;
}

} // namespace

TTraitementAppartenancesSurChangementAnnee
RecenserTraitementAppartenancesSurChangementAnnee(TTraitementAppartenancesSurChangementAnnee ATraitement) {
    return std::exchange(TraitementAppartenances(), std::move(ATraitement));
}

void TServiceEleve::ViderPartiesGaev() {
    // Reached through their partitions and the memberships of each part, not by reading every
    // membership of the base.
    TBaseXiBrv* b = Base();
    TXiRelationRessourceEleve* liens = b->XiRelationRessourceEleve();
    std::vector<TypeRelationRessourceEleve> gaev;
    for (auto it = b->XiPartition()->GetEnumerator(); it.Suivant();) {
        if (!it.Article().Gaev) continue;
        for (uint32_t partie : b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(it.Numero()))
            for (uint32_t n : liens->NumerosRelationsDeLaRessource(partie, PartieDivision)) {
                TypeRelationRessourceEleve l;
                if (liens->TryLireArticle(n, l)) gaev.push_back(l);
            }
    }
    if (gaev.empty()) return;
    ComPtr<IServiceGestionRessourcesDeleve> ressources;
    GetServiceGestionRessourcesDeleve(GetListeProxiesServices(), ressources);
    for (const TypeRelationRessourceEleve& l : gaev)
        ressources->EnleverLEleveDeLaPartieEntreLesDates(l.NumeroEleve, l.NumeroRessource, TDateTime(0),
                                                         TDateTime(DateFinOuverte), false, true);
}

void TServiceEleve::TtSurChangementAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves,
                                                 bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
                                                 bool AIgnorerElevesSortisDEtablissement,
                                                 bool ASupprimerResponsablesIsoles,
                                                 const TDateTime& AAnciennePremiereDate,
                                                 const TDateTime& AAncienneDerniereDate) {
    ChangerAnneeScolaire(ANumeroEleve, AConserverLesEleves, ATransfererInfosScolariteEleves, AReinitialiserOptionsEleves,
                         AIgnorerElevesSortisDEtablissement, ASupprimerResponsablesIsoles, AAnciennePremiereDate,
                         AAncienneDerniereDate, true);
}

bool TServiceEleve::ChangerAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves,
                                         bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
                                         bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
                                         const TDateTime& AAnciennePremiereDate,
                                         const TDateTime& AAncienneDerniereDate, bool AViderPartiesGaev) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    bool gaevVides = false;
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        const TDateTime reference = double(e.ScolariteActive.DateFinScolarite) != 0 ? e.ScolariteActive.DateFinScolarite
                                                                                    : AAncienneDerniereDate;
        TDateTime sortie;
        if (!AConserverLesEleves ||
            (AIgnorerElevesSortisDEtablissement && Eleves()->EstSorti(ANumeroEleve, sortie, reference))) {
            // The photo files lie outside the base file, where the former year's base, kept to
            // be looked at, still names them: the photo leaves this base, its file stays, as the
            // letters' and the lesson book's files do at the change of year.
            if (e.NumeroFichierExternePhoto != 0 && AvecFichiersExternes(*this)) {
                const uint32_t photo = e.NumeroFichierExternePhoto;
                e.NumeroFichierExternePhoto = 0;
                Eleves()->ModifierArticle(ANumeroEleve, e);
                ComPtr<IServiceFichierExterne> fichiers;
                GetServiceFichierExterne(liste, fichiers);
                fichiers->SupprimerArticle(photo);
            }
            Supprimer(ANumeroEleve, ASupprimerResponsablesIsoles);
            return;
        }
        TXiRelationRessourceEleve* liens = b->XiRelationRessourceEleve();
        const TParametresAnnee* annee = b->ParametresAnnee();
        if (ATransfererInfosScolariteEleves) {
            // The class whose membership starts latest in the year just ended.
            uint32_t classe = 0;
            double debut = -1;
            for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, AAnciennePremiereDate,
                                                                          AAncienneDerniereDate)) {
                TypeRelationRessourceEleve l;
                if (liens->TryLireArticle(n, l) && double(l.DateDebut) > debut) {
                    debut = l.DateDebut;
                    classe = l.NumeroRessource;
                }
            }
            TypeScolaritePrecedente& precedente = e.ScolaritePrecedente;
            precedente.NumeroMEF = e.ScolariteActive.NumeroMEF;
            precedente.NumeroStatutEleve = e.ScolariteActive.NumeroStatutEleve;
            precedente.DateDebutScolarite = e.ScolariteActive.DateDebutScolarite;
            precedente.DateFinScolarite = e.ScolariteActive.DateFinScolarite;
            precedente.NumeroEtablissement = 0;
            precedente.NomClasse = String();
            TypeClasse c;
            if (classe != 0 && b->XiClasse()->TryLireArticle(classe, c)) {
                TypeEtablissementBase etablissement;
                if (b->XiEtablissementBase()->TryLireArticle(c.NumeroEtablissementBase, etablissement))
                    precedente.NumeroEtablissement = etablissement.NumeroEtablissement;
                precedente.NomClasse = c.Nom;
            }
            e.ScolariteActive.NumeroMEF = 0;
            e.ScolariteActive.Redoublant = false;
            e.ScolariteActive.NumeroStatutEleve = 0;
            e.ScolariteActive.DateDebutScolarite = annee->PremiereDate();
            e.ScolariteActive.DateFinScolarite = annee->DerniereDate();
            ModifierSurModele(ANumeroEleve, e, false, false, false, false, false);

            // The options: last year's dropped, this year's becoming last year's (or copied).
            TXiRelationMatiereEleve* matieres = b->XiRelationMatiereEleve();
            std::vector<uint32_t> precedentes, enCours;
            for (uint32_t n : Dependants(ANumeroEleve, matieres)) {
                TypeRelationMatiereEleve r;
                if (matieres->TryLireArticle(n, r)) (r.GenreAnnee == IA_Precedente ? precedentes : enCours).push_back(n);
            }
            if (!precedentes.empty() || !enCours.empty()) {
                ComPtr<IServiceRelationMatiereEleve> s;
                GetServiceRelationMatiereEleve(liste, s);
                if (!precedentes.empty()) s->SupprimerTableau(precedentes, OOT_AnnulerSiErreur);
                if (AReinitialiserOptionsEleves) {
                    if (!enCours.empty()) s->ModifierGenreAnneeTableau(enCours, IA_Precedente, OOT_AnnulerSiErreur);
                } else {
                    for (uint32_t n : enCours) {
                        TypeRelationMatiereEleve r;
                        matieres->LireArticle(n, r);
                        uint32_t cree = 0;
                        s->AjouterMatiereALEleveTLX(r.NumeroMatiere, ANumeroEleve, r.Ordre, IA_Precedente,
                                                    r.ModaliteDElection, cree);
                    }
                }
            }
            if (!liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, TDateTime(0), TDateTime(DateFinOuverte)).empty()) {
                ComPtr<IServiceGestionRessourcesDeleve> ressources;
                GetServiceGestionRessourcesDeleve(liste, ressources);
                ressources->EnleverLEleveDeSesClassesEntreLesDates(ANumeroEleve, TDateTime(0), TDateTime(DateFinOuverte),
                                                                  false, true);
            }
            ChangerStatutDelegue(ANumeroEleve, false, false, TDateTime(1.0));
            if (const std::vector<uint32_t> jeux = Dependants(ANumeroEleve, b->XiRelationEleveJeuCoefficient()); !jeux.empty())
                Fournisseur<IServiceRelationEleveJeuCoefficient>()->SupprimerTableau(jeux, OOT_ContinuerSiErreur);
        } else {
            // Every GAEV part of the base is emptied, of this pupil's memberships and the others'.
            if (AViderPartiesGaev) ViderPartiesGaev();
            gaevVides = true;
            const bool membre =
                !liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, Classe, TDateTime(0), TDateTime(DateFinOuverte)).empty() ||
                !liens->NumerosRelationsDeLEleveSurPeriode(ANumeroEleve, PartieDivision, TDateTime(0), TDateTime(DateFinOuverte)).empty();
            if (membre) {
                if (!TraitementAppartenances())
                    throw EExceptionSerialisable(u"Erreur interne : aucun traitement des appartenances au changement d'année");
                TraitementAppartenances()(b, ANumeroEleve, AAnciennePremiereDate, annee->PremiereDate(),
                                          AAncienneDerniereDate, annee->DerniereDate());
            }
        }
        SupprimerParTableau<IServiceRencontre>(ANumeroEleve, b->XiRencontre());
        SupprimerParTableau<IServiceModificationRessource>(ANumeroEleve, b->XiModificationRessource());
        SupprimerParTableau<IServicePublication>(ANumeroEleve, b->XiPublication());
        const std::vector<uint32_t> lettres = b->XiLettreEnvoyee()->LettresDeLaCible(ANumeroEleve, GIM_Eleve);
        SupprimerParLeurService<IServiceLettreEnvoyee>(*this, lettres);
    });
    return gaevVides;
}

ComPtr<IResultat> TServiceEleve::TtTableauSurChangementAnneeScolaire(
    std::span<const uint32_t> ATableauEleves, bool AConserverLesEleves, bool ATransfererInfosScolariteEleves,
    bool AReinitialiserOptionsEleves, bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
    const TDateTime& AAnciennePremiereDate, const TDateTime& AAncienneDerniereDate, TypeOptionOperationTableau AOption) {
    // The GAEV parts are emptied by the first pupil whose change succeeds, not once more by each
    // pupil, whose cost would grow with the number of classes. Nothing in the change of year puts
    // a pupil back in a GAEV part, and a pupil whose change fails takes its emptying back with it,
    // so the next one empties them.
    bool gaevVides = false;
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        if (ChangerAnneeScolaire(n, AConserverLesEleves, ATransfererInfosScolariteEleves, AReinitialiserOptionsEleves,
                                 AIgnorerElevesSortisDEtablissement, ASupprimerResponsablesIsoles,
                                 AAnciennePremiereDate, AAncienneDerniereDate, !gaevVides))
            gaevVides = true;
    });
}
