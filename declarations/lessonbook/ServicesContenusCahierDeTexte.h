#pragma once
// The declarations of the services of the lesson book's contents: categories, lesson contents,
// progressions, the ordered elements of entries and visas.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/GenreIndividu.h"
#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/homework/Type_OptionTitreContenu.h"

#include <span>

// The courses an element is placed in, each with its weeks: two parallel arrays.
struct TypeCoursDomaine {
    TCardinalDynArray Cours;
    TDomaineDynArray Domaines; // one per course
};
TLX_RECORD(TypeCoursDomaine, Cours, Domaines)

TLX_SERVICE(IServiceCategorieCahierDeTexte, "{910C0A09-8419-494C-8221-8D9FF0A58563}",
    (void, CreerSurModele, (Var, TypeCategorieCahierDeTexte, ACategorieCahierDeTexte),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroCategorieCahierDeTexte),
        (Var, TypeCategorieCahierDeTexte, ACategorieCahierDeTexte)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroCategorieCahierDeTexte), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCategorieCahierDeTexte)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCategoriesCahierDeTexte),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(CategorieCahierDeTexte)

TLX_SERVICE(IServiceContenuDeCours, "{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}",
    (void, CreerSurModele, (Var, TypeContenuDeCours, AContenuDeCours), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroCategorie), (Const, String, ATitre), (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeCahierDeTexte, (Entree, uint32_t, ANumeroCahierDeTexte), (Entree, uint32_t, ANumeroCategorie),
        (Const, String, ATitre), (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeDossierProgression, (Entree, uint32_t, ANumeroDossierProgression), (Const, String, ATitre),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CopierSurCahierDeTexte, (Entree, uint32_t, ANumeroContenu), (Entree, uint32_t, ANumeroCahier),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CopierSurDossierProgression, (Entree, uint32_t, ANumeroContenu),
        (Entree, uint32_t, ANumeroDossierProgression), (Sortie, uint32_t, ANumeroCree)),
    (void, AffecterAuCoursEtDomaine, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroElement),
        (Entree, TypeOptionTitreContenu, AOptionTitre), (Const, TypeCoursDomaine, ATableauCoursDomaine)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroContenuDeCours),
        (Const, TypeContenuDeCours, AContenuDeCours)),
    (void, ModifierTitre, (Entree, uint32_t, ANumeroContenuDeCours), (Const, String, ATitre)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroContenuDeCours), (Const, String, ALibelle)),
    (void, ModifierCategorie, (Entree, uint32_t, ANumeroContenuDeCours), (Entree, uint32_t, ANumeroCategorie)),
    (void, Supprimer, (Entree, uint32_t, ANumeroContenuDeCours), (Entree, bool, ASuppressionFichierExterne)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauContenusDeCours),
        (Entree, bool, ASuppressionFichierExterne), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ContenuDeCours)

TLX_SERVICE(IServiceProgression, "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}",
    (void, CreerSurModele, (Var, TypeProgression, AProgression), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ATitre), (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroMatiere),
        (Const, String, AReferenceBO), (Entree, bool, AArborescenceParDefaut), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeProfesseur, (Entree, uint32_t, ANumeroProfesseur), (Const, String, ATitre),
        (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroMatiere), (Const, String, AReferenceBO),
        (Entree, bool, AArborescenceParDefaut), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerParDefautDeService, (Entree, uint32_t, ANumeroService), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerParDefaut),
    (void, CopierProgressionSrceSurDest, (Entree, uint32_t, ANumeroProgressionSrce),
        (Entree, uint32_t, ANumeroProgressionDest)),
    (void, ModifierTitre, (Entree, uint32_t, ANumeroProgression), (Const, String, ATitre)),
    (void, ModifierReferenceBO, (Entree, uint32_t, ANumeroProgression), (Const, String, AReferenceBO)),
    (void, Supprimer, (Entree, uint32_t, ANumeroProgression), (Const, bool, ASuppressionFichierExterne)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauProgressions),
        (Const, bool, ASuppressionFichierExterne), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Progression)

TLX_SERVICE(IServiceRelationCahierDeTexteElement, "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}",
    (void, CreerSurModele, (Var, TypeRelationCahierDeTexteElement, ARelationCahierDeTexteElement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroCahierDeTexte), (Entree, TypeGenreElementCDT, AGenreElementCDT),
        (Entree, uint32_t, ANumeroElementCDT), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeProgression, (Entree, uint32_t, ANumeroCahierDeTexte),
        (Entree, TypeGenreElementCDT, AGenreElementCDT), (Entree, uint32_t, ANumeroElementCDT),
        (Entree, uint32_t, ANumeroRelationDossierProgressionElement), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroRelationCahierDeTexteElement), (Entree, int32_t, AOrdre)),
    (void, ModifierRelationDossierProgressionElement, (Entree, uint32_t, ANumeroRelationCahierDeTexteElement),
        (Entree, uint32_t, ANumeroRelationDossierProgressionElement)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationCahierDeTexteElement)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsCahierDeTexteElement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationCahierDeTexteElement)

TLX_SERVICE(IServiceVisaCahierDeTexte, "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}",
    (void, CreerSurModele, (Var, TypeVisaCahierDeTexte, AVisaCahierDeTexte), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroCahierDeTexte), (Entree, TypeGenreIndividu, AGenreIndividu),
        (Entree, uint32_t, ANumeroIndividu), (Entree, TDateTime, ADateVisa), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDateVisa, (Entree, uint32_t, ANumeroVisaCahierDeTexte), (Entree, TDateTime, ADateVisa)),
    (ComPtr<IResultat>, ModifierDateVisaTableau, (Const, std::span<const uint32_t>, ATableauVisasCahierDeTexte),
        (Entree, TDateTime, ADateVisa), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroVisaCahierDeTexte), (Const, String, ACommentaire)),
    (ComPtr<IResultat>, ModifierCommentaireTableau,
        (Const, std::span<const uint32_t>, ATableauVisasCahierDeTexte), (Const, String, ACommentaire),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroVisaCahierDeTexte)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauVisasCahierDeTexte),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(VisaCahierDeTexte)
