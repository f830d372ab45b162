#pragma once
// The declarations of the services of the companies that host internships: the companies, their
// internship offers, and the trades and professional domains companies refer to.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).
//
// The getters of the companies and offers answer nil when the base serves no such service.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <span>

TLX_SERVICE(IServiceEntreprise, "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}",
    (void, CreerSurModele, (Var, TypeEntreprise, AEntreprise), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ARaisonSociale), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroEntreprise), (Var, TypeEntreprise, AEntreprise)),
    (void, ModifierAdresse1, (Entree, uint32_t, ANumeroEntreprise), (Const, String, AAdresse1)),
    (void, ModifierAdresse2, (Entree, uint32_t, ANumeroEntreprise), (Const, String, AAdresse2)),
    (void, ModifierAdresse3, (Entree, uint32_t, ANumeroEntreprise), (Const, String, AAdresse3)),
    (void, ModifierAdresse4, (Entree, uint32_t, ANumeroEntreprise), (Const, String, AAdresse4)),
    (void, ModifierCodePostal, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ACodePostal)),
    (void, ModifierVille, (Entree, uint32_t, ANumeroEntreprise), (Entree, uint32_t, ANumeroVille)),
    (void, ModifierPays, (Entree, uint32_t, ANumeroEntreprise), (Entree, uint32_t, ANumeroPays)),
    (void, ModifierTelFixe, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ATelFixe)),
    (void, ModifierTelMobile, (Entree, uint32_t, ANumeroEntreprise), (Const, TypeTelephonePortable, ATelMobile)),
    (void, ModifierFax, (Entree, uint32_t, ANumeroEntreprise), (Const, String, AFax)),
    (void, ModifierEMail, (Entree, uint32_t, ANumeroEntreprise), (Const, String, AEMail)),
    (void, ModifierDomaineProfessionnel, (Entree, uint32_t, ANumeroEntreprise),
        (Entree, uint32_t, ANumeroDomaineProfessionnel)),
    (ComPtr<IResultat>, ModifierDomaineProfessionnelTableau, (Const, std::span<const uint32_t>, ATableauEntreprise),
        (Entree, uint32_t, ANumeroDomaineProfessionnel), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierRaisonSociale, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ARaisonSociale)),
    (void, ModifierNoSIRET, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ANoSIRET)),
    (void, ModifierNoAPE, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ANoAPE)),
    (void, ModifierNoURSSAF, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ANoURSSAF)),
    (void, ModifierCompagnieAssurance, (Entree, uint32_t, ANumeroEntreprise),
        (Const, uint32_t, ANumeroCompagnieAssurance)),
    (void, ModifierPoliceAssurance, (Entree, uint32_t, ANumeroEntreprise), (Const, String, APoliceAssurance)),
    (void, ModifierHebergement, (Entree, uint32_t, ANumeroEntreprise), (Const, bool, AHebergement)),
    (void, InverserHebergement, (Entree, uint32_t, ANumeroEntreprise)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ACommentaire)),
    (void, ModifierMetiers, (Entree, uint32_t, ANumeroEntreprise), (Const, std::span<const uint32_t>, ATableauMetier)),
    (ComPtr<IResultat>, ModifierMetiersTableau, (Const, std::span<const uint32_t>, ATableauEntreprise),
        (Const, std::span<const uint32_t>, ATableauMetier), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierSiegeSocial, (Entree, uint32_t, ANumeroEntreprise), (Const, uint32_t, ASiegeSocial)),
    (void, ModifierCoordonneesSiegeSocial, (Entree, uint32_t, ANumeroEntreprise),
        (Const, TypeCoordonnees, ACoordonnees)),
    (void, ModifierSiegeSocialSurModele, (Entree, uint32_t, ANumeroEntreprise),
        (Const, TypeSiegeSocial, ASiegeSocial)),
    (void, Supprimer, (Entree, uint32_t, ANumeroEntreprise)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauEntreprises),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(Entreprise)

TLX_SERVICE(IServiceOffreDeStage, "{9FAE295B-341A-41B3-8470-1271532F83DE}",
    (void, CreerSurModele, (Var, TypeOffreDeStage, AOffreDeStage), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEntreprise), (Entree, uint32_t, ANumeroTypeDeStage),
        (Entree, uint32_t, ANumeroSujetDeStage), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSujetDeStage, (Entree, uint32_t, ANumeroOffreDeStage), (Entree, uint32_t, ANumeroSujetDeStage)),
    (void, ModifierSujetDetaille, (Entree, uint32_t, ANumeroOffreDeStage), (Const, String, ASujetDetaille)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroOffreDeStage), (Const, String, ACommentaire)),
    (void, ModifierTypeDeStage, (Entree, uint32_t, ANumeroOffreDeStage), (Entree, uint32_t, ANumeroTypeDeStage)),
    (void, ModifierNombre, (Entree, uint32_t, ANumeroOffreDeStage), (Entree, int32_t, ANombre)),
    (void, Supprimer, (Entree, uint32_t, ANumeroOffreDeStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauOffresDeStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(OffreDeStage)

TLX_SERVICE(IServiceMetier, "{BC540842-AFF1-468F-B9F9-30B5C23E90DD}",
    (void, CreerSurModele, (Var, TypeMetier, AMetier), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroMetier), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroMetier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauMetier),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Metier)

TLX_SERVICE(IServiceDomaineProfessionnel, "{608266F8-98EC-4894-BE7B-BEE2C102B749}",
    (void, CreerSurModele, (Var, TypeDomaineProfessionnel, ADomaineProfessionnel), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroDomaineProfessionnel), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDomaineProfessionnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDomainesProfessionnel),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(DomaineProfessionnel)
