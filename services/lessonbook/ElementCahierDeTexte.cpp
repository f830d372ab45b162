#include "services/lessonbook/ElementCahierDeTexte.h"

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ServiceBrivel.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"

#include <algorithm>
#include <vector>

void TElementCahierDeTexte::CopierDocuments(const TServicesBase& AService, TBaseXiBrv* ABase,
                                            TypeGenreElementCDT AGenre, uint32_t ASource, uint32_t ACopie) {
    TXiRelationDocumentJointTAF* liens = ABase->XiRelationDocumentJointTAF();
    const std::vector<uint32_t> aCopier = liens->RelationsDeLElement(ASource, AGenre);
    if (aCopier.empty()) return;
    ComPtr<IServiceRelationDocumentJointTAF> service;
    GetServiceRelationDocumentJointTAF(AService.GetListeProxiesServices(), service);
    for (uint32_t n : aCopier) {
        TypeRelationDocumentJointTAF l{};
        if (!liens->TryLireArticle(n, l)) continue;
        uint32_t cree = 0;
        service->Creer(l.NumeroDocumentJoint, AGenre, ACopie, cree);
    }
}

void TElementCahierDeTexte::SupprimerDocuments(const TServicesBase& AService, TBaseXiBrv* ABase,
                                               TypeGenreElementCDT AGenre, uint32_t AElement,
                                               bool ASuppressionFichierExterne) {
    TXiRelationDocumentJointTAF* liens = ABase->XiRelationDocumentJointTAF();
    for (uint32_t n : liens->RelationsDeLElement(AElement, AGenre)) {
        TypeRelationDocumentJointTAF l{};
        if (!liens->TryLireArticle(n, l) || l.NumeroDocumentJoint == 0) continue;
        // Another teacher's document, which this connection may not delete, stays in his
        // documents: only its link goes, so that a course's co-teacher, or the teacher of a
        // progression copied from a colleague's, can delete what he holds.
        TypeDocumentJoint d{};
        const bool autrui = ABase->XiDocumentJoint()->TryLireArticle(l.NumeroDocumentJoint, d) &&
                            !TDroitProgression::PeutAgirPour(ABase, d.NumeroProfesseur);
        if (autrui || liens->RelationsDuDocument(l.NumeroDocumentJoint).size() > 1) {
            ComPtr<IServiceRelationDocumentJointTAF> service;
            GetServiceRelationDocumentJointTAF(AService.GetListeProxiesServices(), service);
            service->Supprimer(n, false);
        } else {
            // The document goes with its last holder, through the documents' service; the
            // element itself is being deleted by the caller.
            ComPtr<IServiceDocumentJoint> documents;
            GetServiceDocumentJoint(AService.GetListeProxiesServices(), documents);
            documents->Supprimer(l.NumeroDocumentJoint, ASuppressionFichierExterne, false);
        }
    }
}

void TElementCahierDeTexte::RetirerDuCahierEtDesDossiers(const TServicesBase& AService, TBaseXiBrv* ABase,
                                                         TypeGenreElementCDT AGenre, uint32_t AElement,
                                                         bool ASuppressionFichierExterne) {
    TXiRelationCahierDeTexteElement* liens = ABase->XiRelationCahierDeTexteElement();
    const std::vector<uint32_t> relations = liens->RelationsDeLElement(AGenre, AElement);
    std::vector<uint32_t> cahiersVides;
    for (uint32_t n : relations) {
        TypeRelationCahierDeTexteElement l{};
        if (!liens->TryLireArticle(n, l)) continue;
        if (liens->NombreElements(l.NumeroCahierDeTexte) == 1 &&
            std::find(cahiersVides.begin(), cahiersVides.end(), l.NumeroCahierDeTexte) == cahiersVides.end())
            cahiersVides.push_back(l.NumeroCahierDeTexte);
    }
    SupprimerParLeurService<IServiceRelationCahierDeTexteElement>(AService, relations);
    if (!cahiersVides.empty()) {
        ComPtr<IServiceCahierDeTexte> cahiers;
        GetServiceCahierDeTexte(AService.GetListeProxiesServices(), cahiers);
        cahiers->SupprimerTableau(cahiersVides, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    }
    const std::vector<uint32_t> dossiers = ABase->XiRelationDossierProgressionElement()->RelationsDeLElement(AElement, AGenre);
    if (!dossiers.empty()) {
        ComPtr<IServiceRelationDossierProgressionElement> service;
        GetServiceRelationDossierProgressionElement(AService.GetListeProxiesServices(), service);
        service->SupprimerTableau(dossiers, OOT_AnnulerSiErreur);
    }
}

void TElementCahierDeTexte::PlacerDansDossier(const TServicesBase& AService, uint32_t ADossier,
                                              TypeGenreElementCDT AGenre, uint32_t AElement) {
    ComPtr<IServiceRelationDossierProgressionElement> service;
    GetServiceRelationDossierProgressionElement(AService.GetListeProxiesServices(), service);
    uint32_t lien = 0;
    service->Creer(ADossier, AGenre, AElement, lien);
}

uint32_t TElementCahierDeTexte::CahierDuCoursSurDomaine(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
    const TypeDomaine annee = SemainesAnnee();
    TXiCahierDeTexte* cahiers = ABase->XiCahierDeTexte();
    for (uint32_t n : cahiers->CahiersDeTexteDuCours(ACours)) {
        TypeCahierDeTexte c;
        if (cahiers->TryLireArticle(n, c) && c.Domaine * annee == ADomaine * annee) return n;
    }
    return 0;
}

void TElementCahierDeTexte::AffecterAuCoursEtDomaine(
    const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreElementCDT AGenre, uint32_t AElement,
    const TypeCoursDomaine& ATableauCoursDomaine,
    const std::function<uint32_t(uint32_t, uint32_t, uint32_t)>& ACreerCopie) {
    if (ATableauCoursDomaine.Cours.size() != ATableauCoursDomaine.Domaines.size())
        TServiceBrivel::LeverContexteIncorrect();
    const uint32_t dossier = ABase->XiRelationDossierProgressionElement()->PremiereRelationDeLElement(AElement, AGenre);
    if (dossier == 0) TServiceBrivel::LeverContexteIncorrect();
    IListeServicesInvocables* liste = AService.GetListeProxiesServices();
    TXiRelationCahierDeTexteElement* liens = ABase->XiRelationCahierDeTexteElement();
    ComPtr<IServiceCahierDeTexte> cahiers;
    GetServiceCahierDeTexte(liste, cahiers);
    ComPtr<IServiceRelationCahierDeTexteElement> elements;
    GetServiceRelationCahierDeTexteElement(liste, elements);
    const std::vector<uint32_t> documents =
        ABase->XiRelationDocumentJointTAF()->DocumentsDeLElement(AElement, AGenre);
    for (size_t i = 0; i < ATableauCoursDomaine.Cours.size(); ++i) {
        const uint32_t cours = ATableauCoursDomaine.Cours[i];
        for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
            if (!ATableauCoursDomaine.Domaines[i].Contient(semaine)) continue;
            TypeDomaine domaine;
            domaine.AjouterSemaine(semaine);
            // An earlier placement of the same element in that week is replaced. The copy leaves
            // the entry before it goes, so that an entry it alone filled stays, with its
            // publication, its private comment and its visas, for the new copy.
            if (const uint32_t cahier = CahierDuCoursSurDomaine(ABase, cours, domaine)) {
                TypeRelationCahierDeTexteElement l{};
                const uint32_t lien = liens->RelationDuCahierDeTexteIssueDe(cahier, dossier);
                if (lien != 0 && liens->TryLireArticle(lien, l) && l.NumeroElementCDT != 0) {
                    elements->Supprimer(lien);
                    if (l.GenreElementCDT == tGECDT_ContenuDeCours) {
                        ComPtr<IServiceContenuDeCours> contenus;
                        GetServiceContenuDeCours(liste, contenus);
                        contenus->Supprimer(l.NumeroElementCDT, true);
                    } else {
                        ComPtr<IServiceTravailAFaire> travaux;
                        GetServiceTravailAFaire(liste, travaux);
                        travaux->Supprimer(l.NumeroElementCDT, true);
                    }
                }
            }
            uint32_t cahier = CahierDuCoursSurDomaine(ABase, cours, domaine);
            if (cahier == 0) cahiers->Creer(cours, domaine, cahier);
            const uint32_t copie = ACreerCopie(cahier, cours, semaine);
            if (const uint32_t lien = liens->NumeroDeRelation(cahier, AGenre, copie)) {
                elements->ModifierRelationDossierProgressionElement(lien, dossier);
                if (!documents.empty()) {
                    ComPtr<IServiceRelationDocumentJointTAF> joints;
                    GetServiceRelationDocumentJointTAF(liste, joints);
                    for (uint32_t d : documents) {
                        uint32_t cree = 0;
                        joints->Creer(d, AGenre, copie, cree);
                    }
                }
            }
        }
    }
}

TypeDomaine TElementCahierDeTexte::SemainesAnnee() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}
