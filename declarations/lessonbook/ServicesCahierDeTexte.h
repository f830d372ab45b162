#pragma once
// The declarations of the services of the lesson book, documents, letters and internships.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/settings/FluxSerialisable.h"
#include "data/valuetypes/EnumerationsMessages.h"
#include "declarations/ServiceBrv.h"
#include "declarations/family/ServicesFamille.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Resultat.h"
#include "storage/Type_OptionVisibiliteMessage.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/pedagogy/TypeCahierDeTexte.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <span>

TLX_SERVICE(IServiceCompagnieAssurance, "{3DEBB60E-B3A4-4381-9D31-72F7050BD248}",
    (void, CreerSurModele, (Var, TypeCompagnieAssurance, ACompagnieAssurance),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroCompagnieAssurance),
        (Const, String, ANom)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroCompagnieAssurance)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauCompagnie), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(CompagnieAssurance)

TLX_SERVICE(IServiceFonctionEntreprise, "{E59B2996-35B5-4788-846C-D563985E6AEA}",
    (void, Creer, (Const, String, ANom), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom,
        (Entree, uint32_t, ANumeroFonctionEntreprise), (Const, String, ANom)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroFonctionEntreprise)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauFonctionsEntreprise),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(FonctionEntreprise)

TLX_SERVICE(IServiceInternetCategorieServeur, "{75320013-4E5E-4F36-BE48-93EEA57B1E09}",
    (ComPtr<IResultat>, LireImage, (Entree, uint32_t, ANumeroInternetCategorie),
        (Sortie, TFluxSerialisable*, AStream)))

TLX_SERVICE_DERIVE(IServiceEntete, IServiceEnteteCP, "{D6749427-FB29-404F-9346-9D4A3154AC87}",
    (void, Supprimer, (Entree, uint32_t, ANumeroEntete)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauEntetes), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Entete)

TLX_SERVICE_DERIVE(IServiceLettreType, IServiceLettreTypeCP, "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}",
    (ComPtr<IResultat>, Creer, (Const, String, ANomFichier), (Const, TFluxSerialisable*, AStreamFichier),
        (Entree, TypeOrigineCreationLettreType, AOrigineCreation), (Const, String, ALibelle),
        (Entree, TypeCategorieMessage, ACategorie), (Entree, uint32_t, AIdentLettreTypeSuivante),
        (Entree, uint32_t, ADelaiLettreTypeSuivante), (Entree, TDateTime, ADateCreation),
        (Entree, TypeGenreIndividuMessage, AGenreDestinataire), (Entree, TypeGenreIndividuMessage, AGenreCible),
        (Entree, bool, AProposeeParDefaut), (Entree, TypeProduitsMessage, AProduitsUtilisateurs),
        (Entree, TypeOptionsVisibiliteMessage, AOptionsVisibilite),
        (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, ModifierCategorie,
        (Entree, uint32_t, ANumeroLettreType), (Entree, TypeCategorieMessage, ACategorie)))
TLX_GETTER_SERVICE(LettreType)

TLX_SERVICE(IServiceCahierDeTexte, "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}",
    (void, CreerSurModele, (Var, TypeCahierDeTexte, ACahierDeTexte), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaine),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerAvecContenu, (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaine),
        (Entree, uint32_t, ANumeroCategorie), (Const, String, ATitre), (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroContenuCree), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerAvecTravailAFaire, (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaine),
        (Entree, TDateTime, ADate), (Const, String, ALibelle), (Entree, TypeGenreTravailAFaire, AGenreTAF),
        (Sortie, uint32_t, ANumeroTAFCree), (Sortie, uint32_t, ANumeroCree)),
    (void, CopierSurCoursEtDomaine, (Entree, uint32_t, ANumeroCahier), (Entree, uint32_t, ANumeroCours),
        (Const, TypeDomaine, ADomaine), (Entree, bool, AAvecVisa), (Entree, bool, AActualiserDateTAF),
        (Entree, bool, ACopierRelationTAFEleve), (Sortie, uint32_t, ANumeroCree)),
    (void, Fusionner, (Entree, uint32_t, ANumeroCahierSrce), (Entree, uint32_t, ANumeroCahierDest),
        (Entree, bool, AAvecVisa), (Entree, bool, AActualiserDateTAF), (Entree, bool, ACopierRelationTAFEleve)),
    (void, Modifier, (Entree, uint32_t, ANumeroCahierDeTexte), (Var, TypeCahierDeTexte, ACahierDeTexte)),
    (void, ModifierCours, (Entree, uint32_t, ANumeroCahierDeTexte), (Entree, uint32_t, ANumeroCours)),
    (void, DetacherCoursTemporairement, (Entree, uint32_t, ANumeroCahier), (Const, TypeDomaine, ADomaine),
        (Sortie, uint32_t, ACahierDetache)),
    (void, RattacherCours, (Entree, uint32_t, ANumeroCahier), (Entree, uint32_t, ANumeroCours),
        (Const, TypeDomaine, ADomaine)),
    (void, ModifierPublication, (Entree, uint32_t, ANumeroCahierDeTexte), (Entree, bool, APublie)),
    (void, ModifierCommentairePrive, (Entree, uint32_t, ANumeroCahierDeTexte),
        (Const, String, ACommentairePrive)),
    (void, ModifierDomaineSurModificationPremierLundi, (Entree, uint32_t, ANumeroCahierDeTexte),
        (Const, int32_t, ADecalageDomaine), (Const, TypeDomaine, ADomaineAnnee)),
    (ComPtr<IResultat>, VerifierTableauSurModificationDerniereDate,
        (Const, std::span<const uint32_t>, ATableauCahierDeTexte), (Const, TypeDomaine, ADomaineAnnee),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCahierDeTexte), (Const, bool, ASuppressionFichierExterne)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCahierDeTexte),
        (Const, bool, ASuppressionFichierExterne), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(CahierDeTexte)
